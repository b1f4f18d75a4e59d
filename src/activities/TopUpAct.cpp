/*
 * Fills the shared reward cards with the figures of the top-up activity and turns a press into a
 * claim message. The tier is set to waiting before the message goes out; no diamonds are credited
 * here, and the Claim sent along keeps the tier for the answer.
 */
#include "activities/TopUpAct.h"

#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/StatiHelper.h"
#include "lobby/ClassicalMode.h"
#include "play/SceneManager.h"

using namespace engine;

CTopUpAct* CTopUpAct::create() {
    return engine::create<CTopUpAct>();
}

void CTopUpAct::createTopUp() {
    const RewardTiers standing = topUpTiers();
    // An amount starts at 0.35 of the card's width and may reach 0.9, so it is narrowed to fit
    // 0.55; on the small cards it starts at 0.38 and has 0.52.
    const Size half = openTiers(standing, {.picture = "dimond2.png",
                                           .pictureScale = 1.2f,
                                           .icon = "DataIcon1.png",
                                           .iconX = 0.25f,
                                           .amountX = 0.35f,
                                           .smallCardAmountX = 0.38f});
    addSprite(m_pBoard, "act_title.png").at(half.point(0, 0.45f));
    addSprite(m_pBoard, "ui_topup_Tit.png").at(half.point(-0.8f, -0.4f));
    addNumber(m_pBoard, standing.progress, font::kShopNumber).at(half.point(-0.6f, -0.38f));
    addText(m_pBoard, activityPeriodText(kActivityTopUp), "Arial", 30)
        .at(half.point(0.5f, -0.4f))
        .scale(0.7f)
        .color(kYellow);
}

void CTopUpAct::addThreshold(Node* card, int threshold) {
    const bool small = edition.isMo();
    auto plate = addSprite(card, "act_text.png").atFraction(0.5f, small ? 0.88f : 0.92f).scale(small ? 1.2f : 0.95f);
    addNumber(plate, threshold, font::kShopNumber).atFraction(0.45f, 0.7f).scale(small ? 0.8f : 1);
}

void CTopUpAct::claim(int tier) {
    const CGlobal& global = CGlobal::getSingleton();
    CDataMgr::player().nTopUpSwitch[tier] = kTierWaiting;
    const int activity = CSceneManager::getSingletonPtr()->setActivityID(kActivityTopUp, false);
    // A2 counts tiers from 1 and A3 joins the tier's money and diamonds: the first card sends 1,
    // while its Claim holds 0.
    CJniMgr::sendNetMsg(kMsgTopUpClaim,
                        format(R"({"A1":"%d","A2":"%d","A3":"%d,%d"})", activity, tier + 1,
                               global.m_TopUpYuan[tier].value(), global.m_TopUpDiamonds[tier].value()),
                        0, Claim{tier});
    StatiHelper::isStatFunc(kStatMessage, kMsgTopUpClaim);
}

void CTopUpAct::refreshBadge() {
    ClassicalMode::getSingletonPtr()->actTUBtnState(true);
}

/*
 * Plays a red packet from the fanned cards to the granted prize. show turns off play touches and
 * starts the fan, and animationEnd lays the buttons over it. menuCallBack then draws the prize,
 * stores it in the save file and starts two timed paths side by side, the flip of the chosen card
 * and the grant. Both endings, the timed one and the call from outside, meet in close, which acts
 * once, restores the flags shared through CGlobal and the player data, and grants a prize that was
 * picked.
 */
#include "activities/RedPacketLayer.h"

#include "activities/CardSprite.h"
#include "activities/Prizes.h"
#include "dialogs/DialogUi.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SoundManager.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kCardMenuTag = 8;
constexpr float kFanStepSeconds = 0.04f;
constexpr int kSkillIconZ = 101;  // over the flipped card
constexpr float kSkillShownSeconds = 0.8f;
constexpr float kGrantSeconds = 1.4f;

CUIManager& hud() {
    return *CUIManager::getSingletonPtr();
}

// Places 0 to 5 stand 100 apart around the centre, from -250 to 250. The height factor runs 0, 1,
// 2, 2, 1, 0, so the middle pair is raised by about 47 before scaling.
Vec2 fanPosition(int place) {
    const int height = std::min(place, 5 - place);
    return Convertor::m_curSize.center() + Vec2{100 * place - 250, height * 70.0f / 3} * Convertor::m_fEqualRatio;
}

// Turns evenly from -30 at place 0 to 30 at place 5, so that the fan is symmetrical.
float fanAngle(int place) {
    return 12.0f * place - 30;
}

void startWaiting() {
    // Besides the pick, removeRedLayer comes here too, so a packet closed without a pick leaves
    // the same button state.
    CDataMgr::player().bisRand = true;
    hud().selectRPBtnState(true);
    if (CGlobal::getSingleton().m_bLobbyReady) ClassicalMode::getSingletonPtr()->selectRPBtnState(true);
}

void followUpWithOffer() {
    if (hud().canAutoOpenMoneyDialog() &&
        isAnyOf(CGlobal::getSingleton().m_nPayPromptMode, kPayPromptAutoOffer, kPayPromptDisguised)) {
        CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->popNoMoney();
    } else {
        hud().randomCallCancelPay();
    }
}

}  // namespace

RedPacketLayer::RedPacketLayer() = default;
RedPacketLayer::~RedPacketLayer() = default;

RedPacketLayer* RedPacketLayer::create() {
    return engine::create<RedPacketLayer>();
}

bool RedPacketLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    auto& player = CDataMgr::player();
    if (player.nEnterUiNum < 1) player.bisRand = true;
    if (CUIButton* button = ClassicalMode::getSingletonPtr()->m_pRPButton) button->setEnabled(false);
    // Counted and saved when the layer is created, so a packet closed without a pick has still
    // been counted.
    money::increase(player.nGetRPNum);
    hud().saveLastTime();
    CDataMgr::instance().saveData();

    // In a room the HUD has loaded the cards' frames already.
    if (!CSceneManager::getSingletonPtr()->m_bInGame) sheet::kActCorona.load();
    for (auto& card : m_cards) card = std::make_unique<CardSprite>(this);
    m_pTouchTarget = addMenu(this).tag(kCardMenuTag);
    return true;
}

void RedPacketLayer::show() {
    auto& global = CGlobal::getSingleton();
    m_bShow = global.m_bRedPacketOpen = true;
    global.m_nBackKeyLayer = kBackKeyRedPacket;
    hud().setAutoFire(true);
    CDataMgr::player().m_bPlayTouch = false;
    addTouchDispatcher();
    showAnimation();
}

void RedPacketLayer::showAnimation() {
    CSoundManager::getSingleton().playEffect(kSoundCardFan);
    // All the cards start stacked on place 0, and showCardMoveEffect deals them out from there.
    for (const auto& card : m_cards) place(card->back()).at(fanPosition(0)).rotation(fanAngle(0));
    showCardMoveEffect(1);
}

/// The pack slides on to the fan's next place, and leaves a card behind.
void RedPacketLayer::showCardMoveEffect(int step) {
    if (step == std::ssize(m_cards)) return animationEnd();
    // Step 1 moves cards 1 to 5 to place 1 and leaves card 0 where it is; step 5 moves card 5
    // alone, and step 6 ends the fan after about 0.2 seconds.
    for (int card = step; card < std::ssize(m_cards); ++card) {
        Sprite* back = m_cards[card]->back();
        // The wait between steps is as long as the move, so the last move may not have finished;
        // left running, it would pull against the new one.
        back->stopAllActions();
        back->run(together(moveTo(kFanStepSeconds, fanPosition(step)), rotateTo(kFanStepSeconds, fanAngle(step))));
    }
    run(sequence(delay(kFanStepSeconds), call([this, step] { showCardMoveEffect(step + 1); })));
}

/// Lays an unseen button over every card.
void RedPacketLayer::animationEnd() {
    for (int card = 0; card < std::ssize(m_cards); ++card) {
        addItem(m_pTouchTarget, "Open_card.png", [this, card](Node*) { menuCallBack(card); })
            .tag(card + 1)
            .at(fanPosition(card))
            .rotation(fanAngle(card))
            .scale(Convertor::m_fEqualRatio)
            .opacity(0);
    }
}

void RedPacketLayer::menuCallBack(int picked) {
    // The drawn prize doubles as the mark that a card was picked. It is set below without any
    // delay, so a second tap on any card ends here.
    if (m_prize.type != kRedPacketNone) return;
    CSoundManager::getSingleton().playEffect(kSoundClaim);
    // The prize does not depend on the card picked. The day's diamonds are read for the draw
    // before setRedPrice adds the new ones. This must come before the prize is held, which is
    // built from m_prize.
    setRedPrice(RedPacketRandNum(CDataMgr::player().nGetDiamond));
    hud().setAutoFire(true);
    startWaiting();
    // The file keeps the prize until the flip has shown it, so that quitting meanwhile does not lose it.
    auto& data = CDataMgr::instance();
    m_nHeldPrize =
        data.m_heldGrants.holdOnShow(stHeldPrize{m_prize.awardItem(), m_prize.amount.value(), kRecordRedPacket});
    data.saveData();
    m_pTouchTarget->setVisible(false);

    CardSprite* chosen = m_cards[picked].get();
    for (const auto& card : m_cards) {
        if (card.get() != chosen) card->setNoSelect();
    }
    chosen->back()->run(sequence(together(rotateTo(0.2f, 0), scaleTo(0.2f, 1.5f * Convertor::m_fEqualRatio)),
                                 call([this, chosen] { clickCallBack(*chosen); })));
    // Timed on the layer and not chained to the flip, so the grant does not depend on the card's
    // animation.
    run(sequence(delay(kGrantSeconds), call([this] { endCallBack(); })));
}

void RedPacketLayer::setRedPrice(const stRedPacketPrize& prize) {
    auto& player = CDataMgr::player();
    m_prize = prize;
    if (prize.type == kRedPacketCoins) player.randMoney = prize.amount.value();
    // Diamonds count towards the daily limit from the draw on, though they are paid out only in
    // grantPrize.
    if (prize.type == kRedPacketDiamonds) {
        player.randDiamond = prize.amount.value();
        money::increase(player.nGetDiamond, prize.amount.value());
    }
}

void RedPacketLayer::clickCallBack(CardSprite& card) {
    card.setType(m_prize);
    card.openCard();
    if (!m_prize.isSkill()) return;
    createSkillEff();
    // The card needs 0.2 seconds to turn upright before this wait begins, so the icon sets off
    // about 1 second after the pick, ahead of the grant at 1.4.
    run(sequence(delay(kSkillShownSeconds), call([this, &card] { SkillEff(card); })));
}

void RedPacketLayer::createSkillEff() {
    const enSkillType skill = m_prize.skill();
    // The voices follow the skill's number: kRedPacketFreeze is 5, so its skill is 1 and plays the
    // effect after kVoiceSkillAim.
    CSoundManager::getSingleton().playEffect(kVoiceSkillAim + int{skill});
    m_pSkillIcon = addSprite(this, kSkillIcons[skill]).scale(1.1f * Convertor::m_fEqualRatio).z(kSkillIconZ).hidden();
}

/// The skill's icon flies from the card to its button.
void RedPacketLayer::SkillEff(const CardSprite& card) {
    const Vec2 button = hud().getSkillPoint(m_prize.skill());
    place(m_pSkillIcon).at(card.position()).visible(true).run(sequence(moveTo(0.5f, button), vanish()));
}

void RedPacketLayer::endCallBack() {
    close();
    // close has paid the prize by now, so the follow-up runs on the player's new balance.
    followUpWithOffer();
}

void RedPacketLayer::removeRedLayer() {
    startWaiting();
    // A card already picked is granted as its flip would have, so that closing from outside loses no prize.
    close();
}

void RedPacketLayer::close() {
    // The timer and a call from outside can both arrive here; the flag lets the first through and
    // keeps the prize from being granted twice.
    if (std::exchange(m_bEnded, true)) return;
    auto& global = CGlobal::getSingleton();
    m_bShow = global.m_bRedPacketOpen = false;
    global.m_nBackKeyLayer = kBackKeyPlay;
    CDataMgr::player().m_bPlayTouch = true;
    removeFromParent();
    sheet::kActCorona.unload();
    // Without a pick the type is still kRedPacketNone, and there is nothing to grant.
    if (m_prize.type != kRedPacketNone) grantPrize();
}

void RedPacketLayer::grantPrize() {
    // The prize leaves the file in the save that records it, or a kill between the two loses it.
    const CDataMgr::SaveScope oneSave;

    auto& data = CDataMgr::instance();
    data.m_heldGrants.release(std::exchange(m_nHeldPrize, 0));
    // Created before the payment and sent after it. The payment between them needs its leading ::
    // to reach the free function, as the plain name would find this method.
    const ConsumRecord record;
    CSceneManager::getSingletonPtr()->resume();
    ::grantPrize(m_prize.awardItem(), m_prize.amount.value());
    record.send(kRecordRedPacket);
    data.saveData();
}

/*
 * Shows the rebate tiers with the player's progress and a way to the shop, and pays out a tier's
 * coins. One reading of rebateTiers() feeds both the cards and the progress text, so the two
 * agree. claim() marks the tier, grants its coins and saves, then has the lobby update its button.
 */
#include "activities/ActRebateDiamond.h"

#include "activities/Prizes.h"
#include "dialogs/ShopLayer.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/UIButton.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

constexpr double kPrincipalShare = 0.1;

}  // namespace

ActRebateDiamond* ActRebateDiamond::create() {
    return engine::create<ActRebateDiamond>();
}

void ActRebateDiamond::createRebateDiamond() {
    const RewardTiers standing = rebateTiers();
    // Opened first, because the title, the text and the shop button are placed by the size that it
    // returns.
    const Size half = openTiers(standing, {.picture = "uishop_money1.png",
                                           .pictureScale = 0.8f,
                                           .icon = "DataIcon0.png",
                                           .iconX = 0.23f,
                                           .amountX = 0.3f,
                                           .smallCardAmountX = 0.33f});
    addSprite(m_pBoard, "act_Rebatetitle.png").at(half.point(0, 0.5f));
    addText(m_pBoard, format(localText("ActRebateDiamondNum"), standing.progress), "Arial", 25)
        .anchor(0, 0.5f)
        .at(half.point(-0.9f, -0.4f))
        .color(kYellow)
        .stroke(kWhite);

    const auto goShopping = [this](Node*) {
        closeInputBox();
        CShopLayer::open(CShopLayer::kDiamondList);
    };
    addButton(m_pMenu, "OkButton.png", "act_rebatebtn.png", goShopping)
        .at(half.point(0.8f, -0.4f))
        .scale(0.6f)
        .tag(kShopButton);
}

void ActRebateDiamond::addThreshold(Node* card, int threshold) {
    const bool small = edition.isMo();
    addText(card, format(localText("ActRebateDiamond"), threshold), "Arial", small ? 20 : 16)
        .atFraction(0.5f, small ? 0.88f : 0.92f)
        .color(kYellow)
        .stroke(kWhite);
}

void ActRebateDiamond::claim(int tier) {
    // The same index picks the tier's mark and its coins. Both are set before the save below, so
    // that one save holds the two together.
    CDataMgr::player().nActDiamondSwitch[tier] = 1;
    grantCoins(CGlobal::getSingleton().m_RebateCoins[tier].value(), kPrincipalShare);
    CDataMgr::instance().saveData();  // the tier and its coins on the disk at once, not at whatever saves next
    ClassicalMode::getSingletonPtr()->actDBtnState(false);
}

void ActRebateDiamond::refreshBadge() {
    ClassicalMode::getSingletonPtr()->actDBtnState(true);
}

/*
 * Lays out the five cards and keeps the card, button and stamp of each tier, so that a claim can
 * change them in place. A press marks its card as claimed and then hands the tier to the subclass.
 * The standing is read only while the cards are built, so a later change to it does not reach an
 * open panel by itself.
 */
#include "activities/TierRewardPanel.h"

#include "foundation/Edition.h"
#include "foundation/UIButton.h"

using namespace engine;

namespace {

constexpr Color kInactive = grey(120);

void setClaimable(CUIButton* button, bool claimable) {
    button->setEnabled(claimable);
    button->setColor(claimable ? kWhite : kInactive);
}

}  // namespace

Size TierRewardPanel::openTiers(const RewardTiers& standing, const RewardLook& look) {
    openPanel();
    m_pBoard = addBoard();
    const Size half = addHalves(m_pBoard, "ui_topup_case.png").size;
    addPanelMenu(m_pBoard).z(1);

    for (int tier = 0; tier < kRewardTierCount; ++tier) {
        // Centres the row on tier 2: the outer cards stand 0.4 * 2 = 0.8 of the half width to
        // either side.
        addCard(tier, {0.4f * (tier - 2) * half.width, edition.isMo() ? 10 : 0}, standing, look);
    }
    addButton(m_pMenu, "X.png", "", [this](Node*) { closeInputBox(); })
        .anchor(1, 1)
        .at(half.point(1, 0.55f))
        .scale(0.6f)
        .tag(kCloseButton);
    return half;
}

void TierRewardPanel::addCard(int tier, Vec2 position, const RewardTiers& standing, const RewardLook& look) {
    const RewardTiers::Tier& row = standing.tiers[tier];
    const bool small = edition.isMo();

    auto card = addSprite(m_pBoard, "uishop_dia.png").at(position).scale(small ? 0.8f : 1);
    card->setCascading(true);
    const auto [w, h] = card->size();
    if (edition.isTeVi()) addSprite(card, "ui_topup_Titcase.png").atFraction(0.5f, 0.92f);
    addThreshold(card, row.threshold);
    addSprite(card, look.picture).at(w / 2, h / 2 + (small ? 0 : 10)).scale(look.pictureScale);
    addSprite(card, "act_boardtext.png").anchor(0.5f, 1).at(w / 2, h - (small ? 70 : 45));
    const float amountY = small ? 0.2f : 0.33f;
    addSprite(card, look.icon).atFraction(small ? 0.25f : look.iconX, amountY).scale(0.7f);
    const float amountX = small ? look.smallCardAmountX : look.amountX;
    // The largest rewards are narrowed to end inside the card.
    addNumber(card, row.reward, font::kShopNumber)
        .anchor(0, 0)
        .atFraction(amountX, amountY)
        .fitWidth((0.9f - amountX) * w);

    auto button = addButton(m_pMenu, "button2.png", "ui_btn_get.png", [this, tier](Node*) {
        // The button goes dead before the claim is made, so that a second press cannot claim the
        // same tier again.
        showClaimed(tier);
        claim(tier);
    });
    button.anchor(0.5f, 1).at(position - Vec2(0, (small ? 0.3f : 0.35f) * h)).scale(0.8f).tag(tier).z(100);
    setClaimable(button, standing.isClaimable(row));

    m_pTierCards[tier] = card;
    m_pClaimBtns[tier] = button;
    m_pClaimedStamps[tier] = addSprite(m_pBoard, "ui_yilingqu.png").at(position).rotation(45).z(1).hidden();
    // Comes last, because it needs the three entries just filled and overrides the state that the
    // button got above.
    if (row.claimed) showClaimed(tier);
}

void TierRewardPanel::showClaimed(int tier) {
    m_pTierCards[tier]->setColor(kInactive);
    setClaimable(m_pClaimBtns[tier], false);
    m_pClaimedStamps[tier]->setVisible(true);
}

void TierRewardPanel::closeInputBox() {
    closePanel();
    refreshBadge();
}

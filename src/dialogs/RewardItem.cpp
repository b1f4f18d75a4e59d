/*
 * Builds one day's login card and lets its owner fill and tint it later. The day given to
 * createItem() decides for good which labels exist; they start empty, and the setters write into
 * them. setLight() then colours the card and its parts and shows or hides the stamp.
 */
#include "dialogs/RewardItem.h"

#include "dialogs/LoginReward.h"
#include "foundation/Edition.h"
#include "foundation/Ui.h"

using namespace engine;

namespace {

constexpr float kBaseScale = 0.63f;
constexpr Color kUnlit = grey(120);

}  // namespace

CRewardItem* CRewardItem::createItem(int day) {
    auto* item = make<CRewardItem>();
    item->initItem(day);
    return item;
}

void CRewardItem::initItem(int day) {
    const bool te = edition.isTeVi();
    auto card = addSprite(this, "DailyDialog.png").scale(kBaseScale * 1.4f).at(0, te ? -30 : 0);
    const Vec2 mid = card->center();
    const auto addAmount = [&](float y) { return addLabel(card, "", font::kSf001).scale(0.7f).at(mid + Vec2{15, y}); };
    m_pCard = card;
    m_pDayLabel = addLabel(card, "", font::kLoginNumber).scale(0.5f / kBaseScale).at(mid + Vec2{0, te ? 80.0f : 90.0f});

    // A card shows coins and at most one extra. Coupons are tested before diamonds, so only one of
    // the two labels is ever made.
    const bool coinsOnly = !login::CallShow(day) && !login::DiamondShow(day);
    const Vec2 pictureAt = mid + Vec2{0, te ? 10 : 20};
    if (coinsOnly) {
        addSprite(card, "money0.png").at(mid + Vec2{0, te ? -10 : 10});
    } else if (login::CallShow(day)) {
        addSprite(card, "callIcon1.png").at(pictureAt);
        addSprite(card, "callIcon1.png").scale(te ? 0.5f : 0.6f).at(35, mid.y - 30);
        m_pCallLabel = addAmount(-22);
    } else {
        addSprite(card, "dimond1.png").scale(te ? 1 : 0.7f).at(pictureAt);
        addSprite(card, "DataIcon1.png").scale(0.8f).at(35, mid.y - 30);
        m_pDiamondLabel = addAmount(-22);
    }
    addSprite(card, "MoneyIcon.png").at(30, mid.y - (coinsOnly ? 55 : 65));
    m_pMoneyLabel = addAmount(coinsOnly ? -48 : -55);

    m_pStamp = addSprite(card, "ui_yilingqu.png").centered().rotation(-45).scale(1 / kBaseScale).hidden();
}

void CRewardItem::setDay(const std::string& text) {
    m_pDayLabel->setText(text);
}

void CRewardItem::setMoney(const std::string& text) {
    m_pMoneyLabel->setText(text);
}

void CRewardItem::setDiamond(const std::string& text) {
    // The label is null on a card without diamonds, so the owner can call this for every day.
    if (m_pDiamondLabel) m_pDiamondLabel->setText(text);
}

void CRewardItem::setCall(const std::string& text) {
    if (m_pCallLabel) m_pCallLabel->setText(text);
}

void CRewardItem::setLight(Light light) {
    // Received and future days are both dimmed; the stamp tells them apart.
    const Color tint = light == kToday ? kWhite : kUnlit;
    m_pCard->setColor(tint);
    for (Node* part : m_pCard->children()) {
        // Each part is tinted separately, and the stamp is left out so that it stays bright on a
        // dimmed card.
        if (part != m_pStamp) part->setColor(tint);
    }
    m_pStamp->setVisible(light == kReceived);
}

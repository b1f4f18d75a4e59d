/*
 * Writes the model's state into the nodes that the constructor made, and moves the strip of cards.
 * showCard() is the full refresh, and its parts can also run alone, as refreshFrag() and
 * CurProperUpdate() do after a smaller change. The view keeps no current row, so callers pass it
 * in. Moving the strip and filling in the figures are separate calls, and a change of card needs
 * both.
 */
#include "activities/SubmarineView.h"

#include "activities/SubmarineRules.h"
#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundManager.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kStarPitch = 71;
constexpr int kFragmentsPerFusion = 10;
constexpr Color kUnavailable = grey(130);

/// What a submarine's treasure dives bring.
struct Treasure {
    int efficiency;
    int rewardIcon;
    int fragmentStars;
};
// One entry for each row: row 1 has efficiency text 2, reward picture 1 and three fragments.
constexpr std::array<Treasure, kSubmarineCount> kTreasures{{{1, 0, 2}, {2, 1, 3}, {2, 2, 3}, {3, 1, 4}, {3, 2, 4}}};

const stSubmarineInfo& info(int row) {
    return clampedAt(CDataMgr::instance().m_stSubmarineInfo, row);
}

/// Shrinks a label whose new text has outgrown its place.
void setFittedText(TextLabel* label, const std::string& text, float width) {
    label->setText(text);
    // The scale goes back to 1 first; otherwise a short text would stay as small as the long one
    // before it.
    place(label).scale(1).fitWidth(width);
}

}  // namespace

void CSubmarineView::jumpToCard(int row) {
    m_pStrip->setPosition(-kCardPitch * static_cast<float>(row), 0);
}

// The second half always ends at the target, so wrapping looks like any other step. From row 4 on
// to row 0 the strip runs from -4 pitches to -4.5, is set to +0.5 and runs on to 0. Between
// neighbours the jump covers no distance: -1 to -1.5, then -1.5 to -2.
void CSubmarineView::slideToCard(int row, bool previous) {
    const Vec2 halfStep{previous ? kCardPitch / 2 : -kCardPitch / 2, 0};
    const Vec2 target{-kCardPitch * static_cast<float>(row), 0};
    // Halfway between two cards it can jump to the other end of the strip unnoticed.
    m_pStrip->run(
        sequence(moveBy(kSlideSeconds / 2, halfStep), placeAt(target - halfStep), moveTo(kSlideSeconds / 2, target)));
}

void CSubmarineView::showCard(int row, int treasureSeconds) {
    StarExch(row);
    LuckSubmarine(row);
    setSubRightUiInfo(row);
    setRevordShow(row, treasureSeconds);
    refreshFrag();
    CurProperUpdate();
}

void CSubmarineView::CurProperUpdate() {
    const stPlayerData& player = CDataMgr::player();
    m_currencies[0]->setText(std::to_string(player.coin.value()));
    m_currencies[1]->setText(std::to_string(player.diamond.value()));
    m_currencies[2]->setText(std::to_string(player.m_nCoupon.value()));
}

void CSubmarineView::StarExch(int row) {
    setFittedText(m_pName, localText(format("SubmairName%d", row)), 210);

    // Taken from the frame and not from the current texture rectangle, so that cuts for earlier
    // cards do not add up.
    Rect sockets = m_pStarBar->frame()->rect;
    // The cast keeps this from being an integer division, which would give 0 for a part of the
    // stars.
    sockets.size.width *= static_cast<float>(info(row).nFactor) / kStarCount;
    m_pStarBar->setTextureRect(sockets);
    for (int k = 0; Sprite * star : m_stars) {
        // fRate1 is the first star's place as a fraction of the bar just cut, so this has to
        // follow setTextureRect().
        star->setPosition(m_pStarBar->point(info(row).fRate1, 0.47f) + Vec2{kStarPitch * static_cast<float>(k), 0});
        star->setVisible(k++ < CDataMgr::instance().getStarLevel(row));
    }
}

// Goes through all the cards and not just the shown one, as a neighbour comes into sight during a
// slide.
void CSubmarineView::LuckSubmarine(int row) {
    for (int k = 0; const Card& card : m_cards) {
        const bool owned = info(k++).bOwned;
        card.picture->setColor(owned ? kWhite : kUnavailable);
        card.lock->setVisible(!owned);
    }

    const bool locked = !info(row).bOwned;
    const bool active = !locked && CDataMgr::player().nSubmairType.value() == row;
    // Three states: locked, active, or owned but idle. Only the active one disables the button, as
    // there is nothing left to choose.
    m_pMainButton->setBtnNameFrame(locked ? "BtnLuckTit.png" : active ? "BtnAlrWarTit.png" : "BtnWarTit.png");
    m_pMainButton->setBtnNamePos(locked ? 15 : 0, locked ? 13 : 0);
    m_pMainButton->setIsEnabled(!active);
    m_pMainFinger->setVisible(locked);

    const int price = submarine::unlockPrice(row);
    // Too high a price is greyed, yet the button stays enabled: pressing it leads to the shop
    // through SubUnLuck().
    place(m_pPriceIcon).visible(locked).color(submarine::canPay(price) ? kWhite : kUnavailable);
    m_pPrice->setVisible(locked);
    m_pPrice->setText(format("x%d", price));
}

void CSubmarineView::setSubRightUiInfo(int row) {
    const CDataMgr& data = CDataMgr::instance();
    const stSubmarineInfo& sub = info(row);
    const bool atTop = sub.nLevel >= sub.nLevelMax;
    // A translated pattern, into which the present and the next multiplier are put in turn.
    const std::string& power = localText(format("SubFort%d", row));
    m_pLevel->setText(std::to_string(sub.nLevel));
    m_pLevelCap->setText(format("/%d", submarine::lastLevelOfStar(row)));
    setFittedText(m_pMultiplier, format(power, data.getSubFortMagn(row, false)), 200);
    setFittedText(m_pNextMultiplier, atTop ? localText("SubFortMax") : format(power, data.getSubFortMagn(row, true)),
                  200);

    const submarine::Step step = submarine::nextStep(row);
    // Only a reform costs diamonds, so the price alone tells the two kinds of step apart.
    const bool reform = step.diamonds > 0;
    m_pNextStep->setVisible(!atTop);
    m_pNeededFragment->setFrame(format("SubFrag%d.png", step.fragmentStar));
    // Stands near the middle when it is the whole price, and moves left to make room for the
    // diamonds of a reform.
    place(m_pNeededFragment).at(reform ? -76 : -10, -24).color(sub.bOwned ? kWhite : kUnavailable);
    m_pNeededDiamonds->setVisible(reform);
    m_pReformPrice->setText(format("x%d", step.diamonds));
    m_pLevelUpButton->setVisible(!atTop);
    m_pLevelUpButton->setBtnNameFrame(reform ? "SubReformGoldTit.png" : "SubUpGoldTit.png");
    // Enabled even when the price is out of reach, since SubLevelUp() then tells the player what
    // is needed. This also undoes disableLevelUp().
    m_pLevelUpButton->setIsEnabled(sub.bOwned);
    m_pLevelUpFinger->setVisible(submarine::canLevelUp(row));
}

// Lasts until setSubRightUiInfo() runs again with the next refresh.
void CSubmarineView::disableLevelUp() {
    m_pLevelUpButton->setIsEnabled(false);
}

void CSubmarineView::setRevordShow(int row, int treasureSeconds) {
    const Treasure& treasure = clampedAt(kTreasures, row);
    m_pTreasureTime->setText(format(localText("TreaTime"), treasureSeconds));
    m_pEfficiency->setText(localText(format("TreaLevel%d", treasure.efficiency)));
    for (int i = 0; Sprite * reward : m_rewards) reward->setVisible(i++ == treasure.rewardIcon);
    for (int star = 0; Sprite * fragment : m_rewardFragments) {
        // Centres the visible ones 36 points apart: three stand at -36, 0 and 36, two at -18 and
        // 18.
        fragment->setPosition(18 * (2 * star + 1 - treasure.fragmentStars), -164);
        fragment->setVisible(star++ < treasure.fragmentStars);
    }
}

void CSubmarineView::setFargNum() {
    for (int star = 0; TextLabel * count : m_fragmentCounts) {
        count->setText(std::to_string(CDataMgr::instance().getFragStarNum(star++)));
    }
}

void CSubmarineView::refreshFrag() {
    setFargNum();
    for (int star = 0; const Fusion& fusion : m_fusions) {
        const int held = CDataMgr::instance().getFragStarNum(star++);
        // Name and progress share the button's face, so exactly one of them shows: at 7 held it
        // reads 7/10 and is disabled, at 10 the name returns.
        const bool enough = held >= kFragmentsPerFusion;
        fusion.button->setIsEnabled(enough);
        fusion.button->showName(enough);
        fusion.progress->setVisible(!enough);
        fusion.progress->setText(format("%d/10", held));
    }
}

// Both effects remove themselves when they end, so nothing has to keep track of them.
void CSubmarineView::SubUpEff() {
    addSprite(m_pRoot, "SubUpEff_001.png")
        .at(m_pCardView->position() + m_pCardView->center())
        .scale(2)
        .run(sequence(animate("SubUpEff"), removeSelf()));
    // The level is anchored at its right edge, so half its width is taken off to start above its
    // middle.
    addText(m_pLevel->parent(), "+1", "Arial", 20)
        .color(kYellow)
        .at(m_pLevel->position() + Vec2{-m_pLevel->width() / 2, 24})
        .run(sequence(together(moveBy(0.5f, {0, 30}), fadeOut(0.5f)), removeSelf()));
    CSoundManager::getSingleton().playEffect(kSoundUpgrade);
}

/*
 * Shows how far the gold fish collected have charged the submarine, in a hint bubble and in a ring
 * on the submarine button. initSubBtn builds both, setSubGoldFishShow fills the bubble for the map
 * in question, and setProgressNum sets the ring. isSubGo marks the submarine as charged and then
 * refreshes the ring.
 */
#include "activities/TreasureMap.h"
#include "activities/TreasureRules.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr Color kOrange{255, 125, 0};

}  // namespace

void CUIManager::initSubBtn() {
    m_pGoldFishMenu = addMenu(m_pUILayer).tag(kHudTagGoldFishMenu);
    auto bubble = createButton(m_pGoldFishMenu, "", kHudTreasureDraw, "Sub_ShortchDia.png");
    m_pGoldFishHint = bubble.anchor(1, 0).at(bubblePosition()).scale(ratio()).hidden();

    m_pGoldFishSub = add(bubble, make<Sprite>()).at(bubble->center() + Vec2(-90, 20)).scale(0.33f).rotation(90);
    m_pGoldFishNum = addLabel(bubble, "", font::kScore).at(bubble->center() + Vec2(-90, -6)).scale(0.6f);
    m_pGoldFishTitle = addCaption(bubble, "", "Arial", 18).anchor(0, 0.5f).atFraction(0.35f, 0.74f);
    m_pGoldFishState = addCaption(bubble, "", "Arial", 18).anchor(0, 0.5f).atFraction(0.35f, 0.38f);
    m_pGoldFishDiamond = addSprite(bubble, "dimond0.png").atFraction(0.68f, 0.38f).fitWidth(28);
    m_pGoldFishCost = addLabel(bubble, "", font::kYellowNumber).anchor(0, 0.5f).atFraction(0.74f, 0.38f).scale(0.6f);

    // A ring that closes round the submarine button as it charges.
    m_pGoldFishBar = add(m_pSubBtn, ProgressTimer::create(picture("SubChargeRing.png"))).centered().z(2).hidden();
}

void CUIManager::setSubGoldFishShow() {
    const stSubmarineInfo* submarine = activeSubmarine();
    if (!submarine) return;
    // A map number of 0 is shown as map 1.
    int map = std::clamp(player().nDrawMapId, 1, treasure::kMapCount);
    // For a finished map the hint already speaks of the next one, except on the last map, which
    // has none.
    if (m_pTreasureMap->decideMapFinish(map)) map = std::min(map + 1, treasure::kMapCount);

    SubEnenyEndCall();
    // A bubble still on screen keeps its running animation; only its texts are refreshed.
    if (!m_pGoldFishHint->isVisible()) {
        showSubmarine(m_pGoldFishSub, *submarine);
        showBubble(m_pGoldFishHint, [this] { subGoldFishCallback(); });
    }
    m_pGoldFishTitle->setText(localText(format("TreasureMap%d", map)));
    // Back to scale 1 first, so that the new title is fitted from its natural size and not from
    // the last one's.
    place(m_pGoldFishTitle).scale(1).fitWidth(0.55f * m_pGoldFishHint->width());
    m_pGoldFishNum->setText(format("%d/%d", player().nGoldFishNum, goldFishNeeded(map)));
    m_pGoldFishCost->setText(std::to_string(treasure::map(map).price));

    const bool locked = !m_pTreasureMap->isMapUnlocked(map);
    const bool idle = !locked && !player().isSubMarineEnd;
    // The price appears only if the map is unlocked, no expedition is under way and quick find is
    // on. An idle map without quick find shows neither state text nor price.
    const bool forSale = idle && gameConfig().canQuickFind;
    m_pGoldFishState->setText(localText(locked ? "subNoStar" : idle ? "attact" : "attacking"));
    place(m_pGoldFishState).color(idle ? kYellow : kOrange).visible(!idle || forSale);
    m_pGoldFishCost->setVisible(forSale);
    m_pGoldFishDiamond->setVisible(forSale);
}

void CUIManager::subGoldFishCallback() {
    place(m_pGoldFishHint).hidden()->stopAllActions();
    // Stops the submarine's animation, which showSubmarine sets up again for the next bubble.
    m_pGoldFishSub->stopAllActions();
}

void CUIManager::setProgressNum() {
    const int charge = goldFishPercent(player().nGoldFishNum, goldFishNeeded(player().nDrawMapId));
    m_pGoldFishBar->setVisible(true);
    // Once charged, the ring stays full whatever the fish count says.
    m_pGoldFishBar->setPercentage(player().nSubEnergyNum == 1 ? 100 : static_cast<float>(charge));
}

void CUIManager::isSubGo() {
    if (!activeSubmarine() || player().isSubMarineEnd) return;
    // Set before setProgressNum, which reads it to draw the full ring.
    player().nSubEnergyNum = 1;
    SubWarBtnStarus(true);
    setProgressNum();
}

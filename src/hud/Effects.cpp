/*
 * Holds the decorative effects of the play screen: a fish that keeps crossing it, a finger hint,
 * the boss title, breaking glass and fireworks. The fish drives itself, as bossMoveEndCallback
 * picks a path, starts the move and is called again when the move ends. The other effects are
 * triggered from outside and play on nodes that are either kept hidden between uses or remove
 * themselves.
 */
#include "activities/BarrageLayer.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kSwimFishKind = 14;
constexpr int kSwimAction = 999;
constexpr int kMostFireworks = 20;
constexpr float kFireworkSpacing = 20;
constexpr int kFireworkZ = 25;

// Picks whole coordinates in the middle of the window, such as 200 to 800 for a width of 1000.
// After 100 failed tries the last point is used even if it lies too close to another.
Vec2 FireWorkRandPoint(const std::vector<Vec2>& taken) {
    const auto inMiddle = [](float extent) {
        return SmallTools::RandomRange(static_cast<int>(0.2f * extent), static_cast<int>(0.8f * extent));
    };
    // A tiny window may have no room for all of them.
    Vec2 point;
    for (int tries = 0; tries < 100; ++tries) {
        point = {inMiddle(window().width), inMiddle(window().height)};
        if (std::ranges::none_of(taken, [&](Vec2 other) { return distance(point, other) < kFireworkSpacing; })) break;
    }
    return point;
}

}  // namespace

void CUIManager::initSwimFish() {
    const float scale = CFileManager::getSingleton().m_vecFishInfo[kSwimFishKind].sprScale * ratio();
    m_pSwimFish = addSprite(m_pUILayer, "Fish_Lv15_Move_001.png").scale(scale).z(-37).tag(kHudTagSwimFish);
    m_pSwimFish->run(forever(animate("Fish_Lv15_Move")));
    bossMoveEndCallback();
}

void CUIManager::bossMoveEndCallback() {
    const std::vector<stPathInfo>& lines = CFileManager::getSingleton().m_vecLinePath;
    // Without any path the fish is hidden and the chain of moves ends here.
    if (lines.empty()) return m_pSwimFish->setVisible(false);
    const stPathInfo& line = lines[SmallTools::RandomRange(0, static_cast<int>(lines.size()) - 1)];
    place(m_pSwimFish).at(line.start).flipX(line.start.x < window().width / 2);
    m_pSwimFish->run(sequence(delay(0.1f), moveTo(10, line.end), call([this] { bossMoveEndCallback(); })), kSwimAction);
    // Needs the fish already placed at the start of the path, since updateDir measures from its
    // current position.
    updateDir(line.end);
}

void CUIManager::updateDir(Vec2 target) {
    const Vec2 way = target - m_pSwimFish->position();
    // The picture faces down.
    if (way.x != 0) m_pSwimFish->setRotation(-toDegrees(std::atan2(way.y, way.x)) - 90);
}

void CUIManager::initLinkCannonHelp() {
    auto help = addSprite(m_pUILayer, "icofinger_bk.png").at(window().center()).scale(ratio()).z(66).hidden();
    m_pLinkCannonHelp = help.tag(kHudTagLinkCannonHelp);
    const float w = help->width();
    const float top = help->height() + 30;
    // The second curve takes the control points in reverse, so the finger goes back along the same
    // arc and ends at (0, 0), where the next round begins.
    addSprite(help, "icofinger.png")
        .anchor(0.5f, 1)
        .flipY()
        .run(forever(sequence(bezierTo(1, {0, top}, {w, top}, {w, 0}), bezierTo(1, {w, top}, {0, top}, {0, 0}))));
}

void CUIManager::initEffects() {
    m_pBossTitle =
        addSprite(m_pUILayer, "bossShowTit.png").at(window().center()).scale(0.9f * ratio()).z(kTopZ).hidden();
}

void CUIManager::setBarrageShow() {
    if (!m_pBarrageLayer) m_pBarrageLayer = add(m_pUILayer, BarrageLayer::create()).z(kTopZ).tag(kHudTagBarrage);
    if (m_pSpeakerBtn) m_pSpeakerBtn->setVisible(true);
}

void CUIManager::BossShowTit(bool show) {
    if (!m_pBossTitle) return;
    // Drops a blink still under way, whose closing vanish would otherwise hide a title that was
    // just shown again.
    m_pBossTitle->stopAllActions();
    m_pBossTitle->setVisible(show);
    if (show) m_pBossTitle->run(sequence(blink(5, 5), vanish()));
}

void CUIManager::showGlassBreakEff(Vec2 point) {
    m_pGlassBreak->stopAllActions();
    place(m_pGlassBreak).at(point).visible(true).opacity(0);
    m_pGlassBreak->run(sequence(delay(0.4f), fadeIn(0.1f), scaleTo(0.1f, 3 * ratio()), fadeOut(4)));
}

void CUIManager::showLinkCannonHelp(bool show) {
    if (m_pLinkCannonHelp) m_pLinkCannonHelp->setVisible(show);
}

// Shows at most 20 fireworks. A count of zero or less shows none, but the sound still plays.
void CUIManager::OpenFireWork(int count) {
    std::vector<Vec2> points;
    float wait = 0.2f;
    for (int i = 0; i < std::min(count, kMostFireworks); ++i) {
        points.push_back(FireWorkRandPoint(points));
        addSprite(CGlobal::sceneRoot(), "fireworks_001.png")
            .at(points.back())
            .scale(0)
            .z(kFireworkZ)
            .run(sequence(delay(wait), scaleTo(0, 1.3f * ratio()), animate("fireworks"), removeSelf()));
        // Spreads the starts: the first comes after 0.2 seconds, the second after 0.4 to 0.7, the
        // third after 0.6 to 1.2.
        wait += static_cast<float>(SmallTools::RandomRange_double(0.2, 0.5));
    }
    playSound(kSoundFirework);
}

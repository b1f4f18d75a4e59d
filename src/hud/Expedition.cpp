/*
 * Shows a submarine expedition from launch to the treasure box that it brings. launchSubmarine
 * starts the clock, builds the track and sets the box counting; refreshSubTime watches the clock
 * and brings the box in when time is up, and receiveEffect clears the track away.
 * m_tSubBoxReadyTime is the shared clock: the submarine's place is worked out from it, and
 * reduceTime moves it forward. getSubBox rebuilds it from the saved start time, and needs the
 * nodes of subGoPlay to show a trip still under way.
 */
#include "activities/SubmarineUI.h"
#include "activities/TreasureMap.h"
#include "foundation/JniMgr.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

// The track hangs on the freeze button, as the point that rewards fly to expects of the box; from the submarine
// button in the corner it would run off the screen. Places on it are multiples of the submarine button's size.
constexpr float kTrackY = -1.3f;
constexpr float kBoxY = -1;
constexpr float kTrackStartX = -1.7f;
// In the track's own units, unlike the positions above, which are multiples of the button's size.
constexpr float kTrackLength = 305;
constexpr float kBoxScale = 1.5f;
constexpr int kTravelAction = 1;

// Used both for the time taken off and for the number that floats up from the box.
constexpr int kSecondsPerGoldFish = 2;
/// The server keeps a daily flag for each of the first launches.
constexpr int kFlaggedLaunches = 9;
// Added to the launch count, so the first launch sends 12 and the ninth 20.
constexpr int kDailyFlagBase = 11;

int tripSeconds(const CSubmarineUI& panel) {
    return panel.getTreasureTime(player().nSubmairType.value());
}

void SubGoPlaySoundEff() {
    playSound(kSoundSubLaunch);
}

/// Fades out the track behind a box that has arrived.
void callbackFade(std::initializer_list<Node*> track, float seconds) {
    for (Node* piece : track) piece->run(fadeOut(seconds));
}

/// The box is in its place and asks to be opened.
void callFuncBack(Node* box, Node* ring, Node* finger) {
    ring->setVisible(true);
    finger->setVisible(true);
    box->run(forever(pulse(1.3f, kBoxScale, 1)));
}

}  // namespace

void CUIManager::launchSubmarine() {
    // The run, its start time and the gold fish that it uses reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    stPlayerData& data = player();
    CDataMgr::instance().m_bSubSend = true;
    setSubBtnStatus(true, false);
    m_pSubmarineUI->setSubTreasureTime();
    SubGoSealEff();
    // The order matters: setSubBoxFlag steers the submarine, which needs the ready time set here
    // and the nodes built by subGoPlay.
    saveSubTime();
    subGoPlay();
    setSubBoxFlag();

    // True marks an expedition under way; isSubGo charges nothing while it is set.
    data.isSubMarineEnd = true;
    money::increase(data.nSubMarineNum);
    // Takes only what the map needs and keeps the rest: 25 fish with 20 needed leave 5. The
    // displays below read the new number.
    data.nGoldFishNum = std::max(money::subtract(data.nGoldFishNum, goldFishNeeded(data.nDrawMapId)), 0);
    // Saved once the launch is counted: a save between the start time and these would lose the expedition to a kill.
    CDataMgr::instance().saveData();
    setSubGoldFishShow();
    setProgressNum();
    if (data.nSubMarineNum <= kFlaggedLaunches) {
        CJniMgr::sendNetMsg(kMsgDailyFlag, format(R"({"A1":"%d"})", data.nSubMarineNum + kDailyFlagBase));
    }
}

void CUIManager::SubGoSealEff() {
    const float r = ratio();
    // The submarine's part is left out when none is active, while the title and its sound play
    // regardless.
    if (const stSubmarineInfo* submarine = activeSubmarine()) {
        auto sprite = add(m_pUILayer, make<Sprite>()).at(windowPoint(0.5f, 0.5f, {0, 50})).scale(5 * r).z(kTopZ);
        showSubmarine(sprite.rotation(90).flipX(), *submarine);
        sprite.run(sequence(scaleTo(0.15f, r), call([] { SubGoPlaySoundEff(); }),
                            together(easeIn(moveBy(0.5f, {-window().width / 2, 0}), 2), fadeOut(0.5f)), removeSelf()));
    }
    playSound(kSoundReward);
    addSprite(m_pUILayer, "SubWarGoTit.png")
        .at(windowPoint(0.5f, 0.5f, {0, -70}))
        .scale(7 * r)
        .z(kTopZ)
        .run(sequence(stamp(r, 1.2f * r), delay(1), fadeOut(0.5f), removeSelf()));
}

void CUIManager::saveSubTime() {
    // The start time belongs to the player data; the ready time is derived from it and from the
    // trip length of the current submarine type.
    player().tSubTime = static_cast<int>(now());
    m_tSubBoxReadyTime = now() + tripSeconds(*m_pSubmarineUI);
}

void CUIManager::subGoPlay() {
    // Each launch builds its track anew, so the one before has to go first.
    if (m_pExpedition) m_pExpedition->removeFromParent();
    Node* host = m_pSkillBtn[kSkillFreeze];
    auto track = addNode(host);
    // Gives the empty node the button's size, which the fractions and point() calls below are
    // measured against.
    track->setSize(m_pSubBtn->size());
    m_pExpedition = track;

    m_pSubPath = addSprite(track, "subMarPath.png").anchor(1, 0.5f).atFraction(2.2f, kTrackY).scale(40, 1).z(-2);
    m_pSubPathOrigin = addSprite(track, "PathOrigin.png").anchor(1, 0.5f).atFraction(-1.3f, kTrackY).scale(1.6f).z(-1);
    m_pSubSprite = add(track, make<Sprite>()).scale(0.5f).flipX().rotation(-90).z(50).hidden();
    m_pSubBoxTimeLabel = addLabel(track, "00:00", font::kBlueTime).atFraction(3, -2).scale(1.1f).hidden();

    auto box = createButton(addMenu(track).z(1000), "box2.png", kHudTreasureBox);
    m_pSubBox = box.at(track->point(3, kBoxY)).scale(kBoxScale);
    m_pSubArrows = addSprite(box, "subArrows.png").atFraction(-2, 0.3f).scale(0.15f).z(1).hidden();
    m_pSubBoxRing = addSprite(box, "CallMinRing.png").centered().scale(0.4f).z(-1).hidden().run(spin(3, -360));
    m_pSubBoxFinger = addSprite(box, "icofinger.png").atFraction(0.5f, -0.6f).rotation(180).z(5).hidden();
    m_pSubBoxFinger->run(forever(bob({0, 40}, 0.3f)));
}

void CUIManager::setSubBoxFlag() {
    setSubVisible(true, true);
    // Set before the early return, so the box arrives on time even when there is no active
    // submarine to draw.
    m_nSubBoxState = kSubBoxCounting;
    const stSubmarineInfo* submarine = activeSubmarine();
    if (!submarine) return;

    m_pSubArrows->run(forever(sequence(moveBy(1, {2.1f * m_pSubBox->width(), 0}), placeAt(m_pSubArrows->position()))));
    showSubmarine(m_pSubSprite, *submarine);
    steerSubmarine();
}

/// Puts the submarine where the countdown says it is, and lets it cover the rest in the time that remains.
void CUIManager::steerSubmarine() {
    // At least 1, because the distance below is divided by it.
    const auto whole = static_cast<float>(std::max(tripSeconds(*m_pSubmarineUI), 1));
    const float rest = std::clamp(static_cast<float>(m_tSubBoxReadyTime - now()), 0.0f, whole);
    const Vec2 end = m_pExpedition->point(kTrackStartX, kTrackY) + Vec2(kTrackLength, 0);
    // Ends the earlier trip first, or two moves would pull at the same sprite after a time cut.
    m_pSubSprite->stopAction(kTravelAction);
    // With 150 of 600 seconds left, the submarine starts 76.25 units before the end and covers
    // them in 150 seconds.
    place(m_pSubSprite).at(end - Vec2(kTrackLength * rest / whole, 0)).run(moveTo(rest, end), kTravelAction);
}

// Picks up an expedition from its saved start time. If it has run out meanwhile, the box is put in
// its place with no travel time.
void CUIManager::getSubBox() {
    m_tSubBoxReadyTime = std::time_t{player().tSubTime} + tripSeconds(*m_pSubmarineUI);
    if (now() < m_tSubBoxReadyTime) return setSubBoxFlag();
    setSubVisible(false, true);
    bringInSubBox(0);
}

void CUIManager::refreshSubTime() {
    // Zero stands for no ready time yet, and a full trip is then counted from now.
    if (m_tSubBoxReadyTime == 0) saveSubTime();
    getLastTime(m_tSubBoxReadyTime - now(), kTimeTreasureBox);
    if (now() < m_tSubBoxReadyTime) return;

    setSubVisible(false, true);
    // The exchange lets the box come in once, though this method may be called again after the
    // time is up. The call above is repeated each time, so a map panel opened later still gets its
    // claim button.
    if (std::exchange(m_nSubBoxState, kSubBoxIdle) == kSubBoxCounting) bringInSubBox(0.4f);
}

void CUIManager::bringInSubBox(float seconds) {
    if (!m_pSubBox) return;
    // The track fades in three quarters of the box's travel time, 0.3 of 0.4 seconds, and is gone
    // before the box lands.
    callbackFade({m_pSubPath.get(), m_pSubPathOrigin.get()}, 0.75f * seconds);
    m_pSubBox->run(sequence(moveTo(seconds, m_pExpedition->point(0.5f, kTrackY)),
                            call([this] { callFuncBack(m_pSubBox, m_pSubBoxRing, m_pSubBoxFinger); })));
}

// Without changeBox only the ring and the finger are hidden, and travelling has no effect.
// Otherwise it switches the box, the track's moving parts and, if the panel is open, the map's
// button.
void CUIManager::setSubVisible(bool travelling, bool changeBox) {
    if (!m_pSubBox) return;
    if (!changeBox) {
        m_pSubBoxRing->setVisible(false);
        m_pSubBoxFinger->setVisible(false);
        return;
    }
    m_pSubBox->setEnabled(!travelling);
    m_pSubSprite->setVisible(travelling);
    m_pSubBoxTimeLabel->setVisible(travelling);
    m_pSubArrows->setVisible(travelling);

    CUIButton* drawButton = m_pTreasureMap->m_pDrawBtn;
    if (!m_pTreasureMap->isVisible() || !drawButton) return;
    m_pTreasureMap->m_pTimeLabel->setVisible(travelling);
    if (travelling) return;

    // The reward belongs to the map being drawn, so the claim button is disabled while another map
    // is shown.
    const bool current = m_pTreasureMap->m_nShownMap == player().nDrawMapId;
    drawButton->setBtnNameFrame("TowerBtnTit1.png");
    drawButton->setNameScale(0.7f);
    drawButton->setBtnNamePos(0, 5);
    drawButton->setTag(kHudTreasureClaim);
    if (drawButton->isEnabled() != current) drawButton->setIsEnabled(current);
    if (current) drawButton->setBtnNameColor(kWhite);
}

void CUIManager::reduceTime() {
    if (m_nSubBoxState == kSubBoxIdle || !m_pSubBox) return;
    m_tSubBoxReadyTime -= kSecondsPerGoldFish;
    // Must follow the time cut: with 150 seconds left the submarine jumps to the place for 148 and
    // goes on from there.
    steerSubmarine();
    m_pSubBox->run(pulse(1.1f * kBoxScale, kBoxScale, 0.1f));
    addNumber(m_pSubBox, -kSecondsPerGoldFish, font::kBlueTime)
        .atFraction(0.7f, 0.05f)
        .scale(0.9f)
        .z(100)
        .run(sequence(moveBy(0.3f, {0, 30}), delay(0.2f), fadeOut(0.2f), removeSelf()));
}

void CUIManager::receiveEffect() {
    if (m_pExpedition) m_pExpedition->removeFromParent();
    // Back to idle, so that reduceTime ignores gold fish until the next launch.
    m_nSubBoxState = kSubBoxIdle;
    setAutoFire(true);
    m_pTreasureMap->setMapStart(true);
}

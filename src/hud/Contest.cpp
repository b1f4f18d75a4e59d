/*
 * Runs a room's timed contest as a cycle of a waiting phase and a scored run, and shows its
 * timers, warning and result board. enterContest sets the phase, updateContest hands the frame
 * time to UpdateZbRand, and that counts down the timer of the current phase and starts or finishes
 * the run once it reaches zero. Both finishContestRun and leaveContest go through stopContestRun,
 * so labels, flags and cool-down are reset in one place. initContest must come first, since the
 * other methods use its nodes unchecked.
 */
#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "foundation/JniMgr.h"
#include "hud/HudCommon.h"
#include "play/FishManager.h"

using namespace engine;
using namespace hud;

namespace {

// Seconds.
constexpr float kRunTime = 300;
// Loaded when a run starts, but it counts down only in the waiting phase, so the pause is measured
// from the end of the run.
constexpr float kWaitAfterRun = 480;
// Of a wait of 480 seconds, m_bZbRecent stays set for the first 305.
constexpr float kRecentUntil = 175;
// Equals the 5 second delay plus the 0.5 second fade of the warning picture, which is therefore
// gone as the run begins.
constexpr float kWarningAt = 5.5f;
constexpr float kPulseFrom = 60;
constexpr float kBigCounterFrom = 20;
constexpr float kTooShortWait = 5;
// Must stay above kWarningAt: after leaving with 3 seconds to go, the wait is 10 again and the
// warning starts 4.5 seconds into it.
constexpr float kWaitOnReturn = 10;

constexpr float kBigCounterScale = 10;

/// The warning is over, so the next one may be spoken.
void callZbRandCaveat() {
    CGlobal::getSingleton().m_bZbVoiceFree = true;
}

}  // namespace

void CUIManager::initContest() {
    Node* button = m_pCallActBtn;
    m_pZbScoreBadge = addSprite(button, "ZBgameDia.png").atFraction(0.5f, -0.3f).scale(0.7f).z(3).hidden();
    m_pZbScoreBadge->setTag(kHudTagScoreBadge);
    m_pZbScoreLabel = addLabel(button, "0", font::kYellowNumber).atFraction(0.66f, -0.35f).scale(0.7f).z(3).hidden();
    m_pZbScoreLabel->setTag(kHudTagScore);
    m_pZbTimeLabel = addLabel(button, "00:00", font::kBlueTime).atFraction(0.5f, -0.6f).hidden();
    m_pZbWaitTit = addSprite(button, "ico_ZBDisTime.png").atFraction(0.5f, -0.3f).hidden();
    m_pZbSecondsLabel = addLabel(m_pUILayer, "0", font::kMoneyNumberVip).at(windowPoint(0.5f, 0.5f, {0, 100}));
    place(m_pZbSecondsLabel).scale(kBigCounterScale * ratio()).z(kTopZ).hidden();
}

// The badge serves the match activity too, so it is set before the early return. The wait time is
// not touched here and goes on from where the last visit left it.
void CUIManager::enterContest() {
    m_bScoreShown = level().isActivityType(kActivityMatch);
    m_pZbScoreBadge->setVisible(m_bScoreShown);
    if (room() == 0 || !level().isActivityType(kActivityContest)) return;
    m_fZbRunTime = kRunTime;
    m_nZbPhase = kZbWaiting;
}

void CUIManager::leaveContest() {
    // Ended by its phase, not by the activity's flag: a run that the server closed meanwhile must still give the
    // skill buttons their cool-down back.
    if (m_nZbPhase == kZbNone) return;
    stopContestRun();
    // Has to follow stopContestRun, which sets the phase to kZbWaiting.
    m_nZbPhase = kZbNone;
    m_pZbWaitTit->setVisible(false);
    m_pZbTimeLabel->setVisible(false);
    removeZbRandCaveat();
    // Also sets m_bPlayTouch again if the result board is still up.
    removeZbRandScore();
    m_bZbCaveatOn = m_bZbRecent = false;
    // Nobody walks into a run without its warning.
    if (m_fZbWaitTime <= kTooShortWait) m_fZbWaitTime = kWaitOnReturn;
}

void CUIManager::updateContest(float dt) {
    if (m_nZbPhase == kZbNone) return;
    const bool open = level().isActivityType(kActivityContest);
    // The countdowns show by the phase while the activity is open, so that none stands frozen once it closes; the
    // run's last seconds show again if it opens anew.
    if (open) UpdateZbRand(dt, m_nZbPhase);
    m_pZbTimeLabel->setVisible(open);
    // The phase is read again after the countdown, so the wait title goes in the same frame in
    // which a run starts.
    m_pZbWaitTit->setVisible(open && m_nZbPhase == kZbWaiting);
    if (!open) m_pZbSecondsLabel->setVisible(false);
}

void CUIManager::UpdateZbRand(float dt, EnZBRand phase) {
    // A reference, so the subtraction below changes the member itself and the other phase's timer
    // stands still.
    float& timeLeft = phase == kZbWaiting ? m_fZbWaitTime : m_fZbRunTime;
    timeLeft -= dt;
    // Cut to whole seconds and kept from going negative: 5.9 shows as 5, and 0 shows for up to a
    // second before the phase changes.
    const int seconds = std::max(static_cast<int>(timeLeft), 0);
    m_pZbTimeLabel->setText(minutesText(seconds));

    if (phase == kZbWaiting) {
        // The exchange runs only once the threshold is reached and lets the warning through a
        // single time per wait; startContestRun and leaveContest clear the flag.
        if (timeLeft <= kWarningAt && !std::exchange(m_bZbCaveatOn, true)) ZbRandCaveat();
        if (timeLeft <= kRecentUntil) m_bZbRecent = false;
        if (timeLeft <= 0) startContestRun();
        return;
    }

    // Started once per run, because this code is reached every frame and would otherwise pile up
    // endless actions on the label.
    if (timeLeft <= kPulseFrom && !std::exchange(m_bZbPulseOn, true))
        m_pZbTimeLabel->run(forever(pulse(1, 1.3f, 0.3f)));
    if (timeLeft <= kBigCounterFrom) {
        if (!std::exchange(m_bZbSecondsOn, true)) {
            const float r = ratio();
            // One beat lasts a second, 0.3 to shrink and 0.7 to hold, then the label jumps back to
            // its large size for the next number.
            m_pZbSecondsLabel->run(
                forever(sequence(scaleTo(0.3f, 2 * r), delay(0.7f), scaleTo(0, kBigCounterScale * r))));
        }
        place(m_pZbSecondsLabel).visible(true)->setText(format("%02d", seconds));
    }
    // Kept as the last step, since finishContestRun refills the timer that timeLeft refers to.
    if (timeLeft <= 0) finishContestRun();
}

// Clears the score so that only this run counts. The run timer needs no setting here: enterContest
// or stopContestRun has already filled it.
void CUIManager::startContestRun() {
    player().m_nAllScore.setValue(0);
    m_nZbPhase = kZbRunning;
    m_fZbWaitTime = kWaitAfterRun;
    m_pZbScoreBadge->setVisible(true);
    m_bScoreShown = m_bZbRecent = true;
    m_bZbCaveatOn = false;
    CDataMgr::instance().m_bSkillCoolDown = true;
}

void CUIManager::stopContestRun() {
    m_nZbPhase = kZbWaiting;
    m_fZbRunTime = kRunTime;
    m_pZbScoreBadge->setVisible(false);
    // Stopping the pulse leaves the label at whatever size it had reached, hence the explicit
    // scale.
    place(m_pZbTimeLabel).scale(1)->stopAllActions();
    place(m_pZbSecondsLabel).hidden().scale(kBigCounterScale * ratio())->stopAllActions();
    m_bScoreShown = m_bZbPulseOn = m_bZbSecondsOn = false;
    CDataMgr::instance().m_bSkillCoolDown = false;
}

void CUIManager::finishContestRun() {
    // Leaves m_nAllScore alone, so the board and the message below still read the score of this
    // run.
    stopContestRun();
    holdFire();

    const CGlobal& global = CGlobal::getSingleton();
    if (m_pTowerTask->m_bShow) m_pTowerTask->setTowerTaskShow(false);
    if (m_pSubmarineUI->m_bShow) m_pSubmarineUI->setSubmarineUIShow(false);
    if (RedPacketLayer* packet = shownRedPacket()) packet->removeRedLayer();
    if (global.m_bTurntableOpen) lobby().m_pActCorona->closeInputBox();
    if (global.m_bGoldEggOpen) lobby().m_pSmashGoldEgg->closeSmashGoldEgg();
    ZBRandScoreDia();

    // No further run starts until the server lists the contest again.
    const int activityID = level().setActivityID(kActivityContest, false);
    CDataMgr::instance().m_stActivityInfo[level().setActivityIndex(kActivityContest)].bOpen = false;

    const int score = player().m_nAllScore.value();
    const auto secondsPlayed = static_cast<int>(CFishManager::getSingletonPtr()->m_fGameTime);
    CJniMgr::sendNetMsg(kMsgContestResult, format(R"({"A1":%d, "A2":%d, "A3":"%s"})", activityID, score,
                                                  CGlobal::getMatchData(score, secondsPlayed)));
}

void CUIManager::ZbRandCaveat() {
    if (std::exchange(CGlobal::getSingleton().m_bZbVoiceFree, false)) playSound(kVoiceContestWarning);

    auto warning = addSprite(m_pUILayer, "caveat0.png").at(window().center()).scale(ratio()).z(kTopZ);
    m_pZbCaveat = warning.run(sequence(delay(5), fadeOut(0.5f), call([this] { removeZbRandCaveat(); })));

    constexpr Color kAmber{255, 200, 0};
    for (float y : {0.0f, 1.0f}) {
        auto band = addSprite(warning, "caveat2.png").atFraction(0.5f, y).scale(0.501f, 0.4f);
        // Five rounds of one second and the fade take 5.5 seconds, the same as the warning that
        // carries the bands.
        band.run(sequence(repeat(sequence(tintTo(0.5f, kRed), tintTo(0.5f, kAmber)), 5), fadeOut(0.5f)));
    }
    const Action flash =
        together(sequence(fadeOut(0.5f), fadeIn(0.5f)), sequence(tintTo(0.3f, kAmber), tintTo(0.3f, kWhite)));
    addSprite(warning, "caveat1.png").centered().z(1000).run(sequence(repeat(flash, 5), fadeOut(0.5f)));
}

// Called by the warning's own sequence and by leaveContest. It may run with no warning on screen,
// and then only frees the voice.
void CUIManager::removeZbRandCaveat() {
    callZbRandCaveat();
    if (m_pZbCaveat) m_pZbCaveat->removeFromParent();
    m_pZbCaveat = nullptr;
}

void CUIManager::ZBRandScoreDia() {
    const int score = player().m_nAllScore.value();
    // Compared before the stored best is raised; a score equal to the best is no new best. With a
    // best of 500 and a score of 650, both rows show 650.
    m_bZbNewBest = score > player().nZbScoreMax;
    if (m_bZbNewBest) player().nZbScoreMax = score;

    auto board = addBoard(m_pUILayer).at(window().center()).scale(0).z(kTopZ);
    m_pZbScoreBoard = board;
    addSprite(board, "ico_ZBComplete.png").atFraction(0.5f, 0.85f);
    const auto addRow = [&](const char* title, int value, float y) {
        addSprite(board, title).anchor(1, 0.5f).atFraction(0.5f, y);
        addNumber(board, value, font::kYellowNumber).anchor(0, 0.5f).atFraction(0.55f, y);
    };
    addRow("ZbScoreMax.png", player().nZbScoreMax, 0.55f);
    addRow("ZbScoreCurr.png", score, 0.3f);

    playSound(kSoundContestResult);
    // ZBRandNewScore waits for the stamp to end, so its mark lands on a board that has reached
    // full size.
    board.run(sequence(stamp(ratio(), 0.85f * ratio()), call([this] { ZBRandNewScore(); }), delay(3), fadeOut(0.5f),
                       call([this] { removeZbRandScore(); })));
}

void CUIManager::ZBRandNewScore() {
    if (!m_bZbNewBest) return;
    addSprite(m_pZbScoreBoard, "ZbNewScore.png").atFraction(0.9f, 0.15f).scale(5).run(stamp(0.6f, 0.9f));
}

void CUIManager::removeZbRandScore() {
    if (!m_pZbScoreBoard) return;
    m_pZbScoreBoard->removeFromParent();
    m_pZbScoreBoard = nullptr;
    m_bZbNewBest = false;
    player().m_bPlayTouch = true;
}

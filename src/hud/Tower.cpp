/*
 * Drives the tower button: the wait for the next task, the count of catches, the room limit and
 * the glow before a round floor. setTowerCountdownOpen starts a wait, and UpdateTower shows it on
 * each tick and opens the task when it ends. The wait is described by three values in the player
 * data, from which TowerSurplusTime derives the end. The visibility of the time label doubles as
 * the sign that a wait is on, so setTowerShow has to follow a change to it.
 */
#include "activities/ActTowerTask.h"
#include "activities/TowerRules.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kLongestWaitIndex = 7;

int getTowerTime(int index) {
    return tower::taskWait(index, player().isVipTowerTime);
}

// Names the floor being worked on, one above those done: 11 done gives 12.
std::string floorLine() {
    const int number = money::add(player().m_nAllMissionNum.value(), 1);
    return format(localText("TowerLevelNum"),
                  edition.is(Edition::kTeResEn) ? SmallTools::getOrdinalFromNum(number) : std::to_string(number));
}

}  // namespace

void CUIManager::initTowerButton() {
    auto button = createButton(m_pMainMenu, "box2.png", kHudTower, "TowerIcon.png");
    m_pTowerBtn = button.anchor(1, 1).at(windowPoint(1, 1, {-190, 0})).scale(0.9f * ratio());
    button->setBtnNamePos(0, 5);

    m_pTowerFishNum = addLabel(button, "0/0", font::kScore).atFraction(0.5f, 0.23f).scale(0.8f).hidden();
    m_pTowerLevelText = addCaption(button, "0", "Arial", 20).atFraction(0.5f, 0.18f).z(3).hidden();
    m_pTowerDoneTit = addSprite(button, "TowerBtnTit1.png").atFraction(0.5f, 0.15f).scale(0.7f).hidden();
    m_pTowerFinger = addFingerBelow(button).hidden();
    m_pTowerTimeLabel = addLabel(button, "00:00", font::kBlueTime).atFraction(0.5f, -0.05f).hidden();
    m_pTowerLimitText = addCaption(button, "111111", "Arial", 18).atFraction(0.5f, 0.18f).hidden();
    m_pTowerTenEff = addSprite(button, "towerBtnEff_001.png").atFraction(0.5f, 0.6f).scale(2.5f).hidden();
    m_pTowerTenEff->run(forever(animate("towerBtnEff")));
    m_pTowerHundredEff = addSprite(button, "SubEnergy1_001.png").atFraction(0.5f, 1).scale(1.7f);
    m_pTowerHundredEff->run(forever(animate("SubEnergy1")));

    // Needs the time label and both effects built above. It also settles the hundredth-floor
    // effect, which is not created hidden.
    setTowerShow();
    TowerTaskFishIconShow(CCActTowerTask::isTaskOpen());
}

void CUIManager::setTowerCountdownOpen(bool keepIndex) {
    stPlayerData& data = player();
    // A kept index of 3 stays 3 and one of 9 becomes 7; without keepIndex the wait is the one at
    // index 7.
    data.nTowerTimeIndex = keepIndex ? std::min(data.nTowerTimeIndex, kLongestWaitIndex) : kLongestWaitIndex;
    // Fixed when the wait starts and read by getTowerTime, so changing rooms later does not alter
    // a running wait.
    data.isVipTowerTime = room() == kTopRoom;
    data.tTowerLastTime = static_cast<int>(now());
    TowerSurplusTime();
}

void CUIManager::TowerSurplusTime() {
    m_tTowerReadyTime = std::time_t{player().tTowerLastTime} + getTowerTime(player().nTowerTimeIndex);
}

void CUIManager::UpdateTower() {
    if (player().tTowerLastTime == kNoCountdown) {
        m_pTowerTimeLabel->setVisible(false);
        m_pTowerTask->showTwoerAutoTime(false, "");
    } else if (now() < m_tTowerReadyTime) {
        getLastTime(m_tTowerReadyTime - now(), kTimeTower);
    } else {
        // The next countdown that keeps its index moves on to the following wait.
        money::increase(player().nTowerTimeIndex);
        // Ends the countdown, so this branch runs once for each; the next tick hides the label.
        player().tTowerLastTime = kNoCountdown;
        m_pTowerTask->AutoTowerTimeOpenTask();
    }
    m_pTowerTask->VipAddTowerTask();
    setTowerShow();
}

void CUIManager::showTowerFishNum() {
    const bool open = CCActTowerTask::isTaskOpen();
    const bool complete = CCActTowerTask::isTaskComplete();
    TowerTaskFishIconShow(open);
    m_pTowerDoneTit->setVisible(complete);
    m_pTowerFinger->setVisible(complete);
    m_pTowerFishNum->setText(format("%d/%d", player().nTowerTaskFish, player().nTowerTaskFishMax));
    // The room limit comes from the last TowerMapLimit call, so the count does not reappear over
    // the limit text.
    m_pTowerFishNum->setVisible(open && !complete && !CDataMgr::instance().m_bTowerMapLimit);
    if (!open) m_pTowerLimitText->setVisible(false);
    place(m_pTowerLevelText).atFraction(0.5f, open ? -0.1f : 0.18f).visible(true)->setText(floorLine());
}

void CUIManager::TowerTaskFishIconShow(bool taskOpen) {
    const int floor = player().m_nAllMissionNum.value();
    const std::string frame = taskOpen ? tower::fishFrame(floor) : "box2.png";
    // Every counted catch comes here; the pulse goes on undisturbed.
    Sprite* icon = m_pTowerBtn->m_pNameSprite;
    // The same picture without a running action still goes on, which starts its pulse again.
    if (icon->imageName() == frame && icon->actionCount() > 0) return;

    const tower::Decade& decade = tower::kDecades[tower::decadeOf(floor)];
    const float low = taskOpen ? decade.buttonScaleLow : 0.5f;
    m_pTowerBtn->setBtnNameFrame(frame);
    m_pTowerBtn->setBtnNameRotation(taskOpen ? decade.rotation : 0);
    m_pTowerBtn->setNameScale(low);
    m_pTowerBtn->playBtnEffect(CUIButton::kEffectStop);
    m_pTowerBtn->playBtnEffect(CUIButton::kEffectPulse, low, taskOpen ? decade.buttonScaleHigh : 0.6f);
}

void CUIManager::TowerMapLimit() {
    const int stage = player().m_nTowerProgress.value();
    const bool running = player().nTowerTaskFish < player().nTowerTaskFishMax;
    // With 12 of 30 caught in room 1 and a stage that needs room 2, the limit text replaces the
    // count. Once the catches are complete, both are hidden.
    const bool limited = running && room() < tower::lowestRoom(stage);
    place(m_pTowerLimitText).visible(limited)->setText(tower::roomLimitText(stage));
    m_pTowerFishNum->setVisible(running && !limited);
    CDataMgr::instance().m_bTowerMapLimit = limited;
}

void CUIManager::TowerMapLimitPopDia() {
    if (!m_pTowerLimitText->isVisible() || !level().m_bInGame) return;
    const int stage = player().m_nTowerProgress.value();
    // Tells the player once the new stage is the first to need a higher room. If the last stage
    // needed room 2 and this one needs 3, the dialog opens in room 2 but not in room 1, where the
    // last stage was out of reach too.
    const bool justOutgrown = tower::lowestRoom(stage) > room() && tower::lowestRoom(stage - 1) == room();
    if (justOutgrown) showBoardDlg(kDlgTowerRoomLimit);
}

void CUIManager::setTowerShow() {
    const int floor = player().m_nAllMissionNum.value();
    const bool waiting = m_pTowerTimeLabel->isVisible();
    // 99 and 199 get the hundredth effect alone, though they end in 9 as well; 19 and 39 get the
    // tenth one.
    const bool hundredth = floor % 100 == 99;
    m_pTowerHundredEff->setVisible(hundredth && !waiting);
    m_pTowerTenEff->setVisible(floor % 10 == 9 && !hundredth && !waiting);
}

int CUIManager::getMapRewardCoeff() const {
    // ActTower shows what exceeds 100, so 130 appears as 30%.
    return tower::rewardCoeff(player().m_nTowerProgress.value());
}

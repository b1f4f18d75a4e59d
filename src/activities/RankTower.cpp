// The rank board's two views of the tower: the period that has ended, with its reward, and the one that is running.

#include "activities/ActRankLayer.h"
#include "activities/ActivityPanel.h"
#include "foundation/DataMgr.h"
#include "foundation/JniMgr.h"
#include "foundation/UIButton.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

// Seconds that ChangeTowerHero puts into m_fTowerCoolDown when it asks for a fresh list.
constexpr float kFreshListSeconds = 60;

// Shown while the server lists no tower activity.
constexpr CalendarDate kDefaultStart{2015, 12, 12};
constexpr CalendarDate kDefaultEnd{2016, 1, 1};

}  // namespace

// Switches only the flag, the texts and the pictures; the callers send the request for the list
// that belongs to the view. The award view shows the end date alone, the running view the whole
// period, which without a tower activity reads 2015-12-12 ~ 2016-1-1.
void ActRankLayer::TowerBtnChange(bool awardView) {
    const stActivityInfo* tower = findActivity(kActivityTower);
    const CalendarDate start = tower ? CalendarDate::fromText(tower->strStartTime) : kDefaultStart;
    const CalendarDate end = tower ? CalendarDate::fromText(tower->strEndTime) : kDefaultEnd;

    m_bTowerAwardView = awardView;
    m_pTowerBtn->setBtnNameFrame(awardView ? "TowerRankBtnTit0.png" : "TowerRankBtnTit1.png");
    m_pTitle->setFrame(awardView ? "rank_paihangbang2.png" : "rank_paihangbang1.png");
    m_pTowerTime->setText(
        awardView ? format(localText("ActAwardTime"), end.year, end.month, end.day)
                  : format("%d-%d-%d ~ %d-%d-%d", start.year, start.month, start.day, end.year, end.month, end.day));
    m_pTowerTip->setText(localText(awardView ? "TowerRankExp1" : "TowerRankExp0"));
    m_pValueTitle->setText(localText(awardView ? "rankValue2" : "rankValue1"));
    m_pRankBtn->setVisible(awardView);
    m_pRefreshTitle->setVisible(awardView);
}

void ActRankLayer::ChangeTowerHero() {
    TowerBtnChange(false);
    // Read before the cool-down is restarted, because afterwards the test would fail. A call made
    // while time is left sends A3 as 0 and does not prolong the wait.
    const bool fresh = m_fTowerCoolDown <= 0;
    if (fresh) m_fTowerCoolDown = kFreshListSeconds;
    const int activity = CSceneManager::getSingletonPtr()->setActivityID(kActivityTower, false);
    CJniMgr::sendNetMsg(kMsgActivityRank, format(R"({"A1":%d, "A2":%d, "A3":%d})", activity, 1, int{fresh}), 1);
}

void ActRankLayer::switchTowerView() {
    CDataMgr::instance().m_nCurActIndex = 0;
    // The flag still names the view being left, since TowerBtnChange sets it only inside the
    // branches. Each branch changes the labels first and then requests its own list.
    if (m_bTowerAwardView) {
        ChangeTowerHero();
    } else {
        TowerBtnChange(true);
        CJniMgr::sendNetMsg(kMsgTowerRank, "", 1);
    }
}

void ActRankLayer::claimTowerAward() {
    CJniMgr::sendNetMsg(kMsgTowerAward, format(R"({"A1":%d})", CDataMgr::player().nTowerStage));
    // The button changes as soon as the claim is sent, without waiting for the answer.
    setRankBtnStatus(false);
}

/*
 * Drives a rank board whose rows come from lists that CDataMgr holds. The shared m_nRankType
 * chooses between the tower, which uses tab 0 with its button hidden, and the activities, where a
 * tab's index is also its activity's index. createInitRank() adds one tab for each call and must
 * have run before the board is shown. Choosing a tab or refreshing it sends a request, and
 * setRankData() draws the answer into the tab noted in m_nCurActIndex. Hiding the board removes
 * the tabs and resets the shared state, so they are built anew for the next showing.
 */
#include "activities/ActRankLayer.h"

#include <algorithm>

#include "activities/ActTowerTask.h"
#include "activities/RankRows.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

bool showsTower() {
    return CDataMgr::instance().m_nRankType == kRankTower;
}

void scrollToTop(ScrollView* list) {
    list->setContentOffset({0, list->minOffset().y});
}

/// Tab and activity share their index. `fresh` has the server rank anew instead of repeating its last list.
void requestList(int tab, bool fresh) {
    CDataMgr& data = CDataMgr::instance();
    // Noted before sending, since setRankData() reads it to find the tab that the answer belongs
    // to.
    data.m_nCurActIndex = tab;
    if (tab > 0) {
        const int activity = clampedAt(data.m_stActivityInfo, tab).activityID;
        CJniMgr::sendNetMsg(kMsgActivityRank, format(R"({"A1":%d, "A2":%d, "A3":%d})", activity, 1, int{fresh}), 1);
    } else if (!data.m_vecRankKey.empty()) {
        // Tab 0 is asked for by key instead of by activity; with no key nothing is sent. The key
        // goes into JSON text, so it is escaped.
        const std::string key = SmallTools::jsonEscape(data.m_vecRankKey.front());
        CJniMgr::sendNetMsg(kMsgCouponRank, format(R"({"A1":"%s","A3":%d })", key, int{fresh}), 1);
    }
}

}  // namespace

ActRankLayer* ActRankLayer::create() {
    return engine::create<ActRankLayer>();
}

void ActRankLayer::createInitRank() {
    const bool tower = showsTower();
    for (Node* part : std::initializer_list<Node*>{m_pTowerBtn, m_pTowerTime, m_pTowerTip}) part->setVisible(tower);
    m_pRefreshTitle->setFrame(tower ? "TowerRankBtnAwar.png" : "ui_RefreshTit.png");
    if (tower) {
        // Remembered, for the rows forget the player's place once drawn, and the reward view would give way at once.
        m_bTowerAwardDue =
            CDataMgr::instance().m_nRankOwnIndex != -1 && CDataMgr::player().m_nTowerRankReceive != kTowerAwardTaken;
        setRankBtnStatus(m_bTowerAwardDue);
        TowerBtnChange(true);
    } else {
        m_pTitle->setFrame("rank_paihangbang.png");
        m_pRankBtn->setVisible(true);
        setRankBtnStatus(true);
    }

    m_vecTabs.push_back(addTab(std::ssize(m_vecTabs)));
    m_vecTabs.back().button->setVisible(!tower);
    // The timers only grow in number, because they outlast the tabs. If three were left from an
    // earlier showing, the first tab built again keeps all three and any lock still running.
    m_vecRefrTime.resize(std::max(m_vecRefrTime.size(), m_vecTabs.size()));
    createActRank(m_vecTabs.back().list);
}

void ActRankLayer::createActRank(ScrollView* list) {
    CDataMgr& data = CDataMgr::instance();
    const char* unranked = "RankPlayerNo";
    if (showsTower() && data.m_nRankCount == 1) {
        const bool periodEnded = CDataMgr::player().nTowerStage > 0;
        unranked = !m_bTowerAwardView ? "RankPlayerNo3" : periodEnded ? "RankPlayerNo2" : "RankPlayerNo1";
    }
    fillRankRows(list->container(), unranked);
    scrollToTop(list);
    ValueTitChange(data.m_nCurActIndex);
    // The place belongs to the rows just drawn. createInitRank() needs it for the reward, so it
    // reads it before it calls here.
    data.m_nRankOwnIndex = -1;
}

void ActRankLayer::setRankData() {
    const int tab = showsTower() ? 0 : CDataMgr::instance().m_nCurActIndex;
    // An answer that comes after the board was hidden finds no tabs and is dropped.
    if (tab < std::ssize(m_vecTabs)) createActRank(m_vecTabs[tab].list);
}

void ActRankLayer::setRankShow(bool show) {
    m_bShow = show;
    setVisible(show);
    if (!show) {
        removeScr();
        delTouchDispatcher();
        return;
    }
    addTouchDispatcher();
    if (showsTower() && !m_bTowerAwardDue) ChangeTowerHero();
    selectTab(0);
    // selectTab(0) has just set m_nCurTab to 0, so pressTab(1) does not return early: it selects
    // the tab and requests its list. A single tab stays on the rows it was built with.
    if (m_vecTabs.size() > 1) pressTab(1);
}

void ActRankLayer::removeScr() {
    for (const stScroRank& tab : std::exchange(m_vecTabs, {})) {
        tab.list->removeFromParent();
        tab.button->removeFromParent();
    }
    m_nCurTab = 0;
    m_pCountdown->setVisible(false);

    CDataMgr& data = CDataMgr::instance();
    data.m_nCurActIndex = 1;
    data.m_nRankAnswerNum = 0;
    data.m_nRankType = kRankNone;
}

void ActRankLayer::close() {
    // Back to the tower panel only in a room, where the panel belongs; never over the lobby.
    const bool backToTower =
        showsTower() && CGlobal::getSingleton().m_bOnline && CSceneManager::getSingletonPtr()->m_bInGame;
    // Hiding resets m_nRankType, after which showsTower() is false; hence backToTower is worked
    // out beforehand.
    setRankShow(false);
    if (backToTower) CUIManager::getSingletonPtr()->m_pTowerTask->setTowerTaskShow(true);
}

void ActRankLayer::selectTab(int index) {
    m_nCurTab = index;
    for (int i = 0; const stScroRank& tab : m_vecTabs) {
        const bool selected = i++ == index;
        tab.list->setVisible(selected);
        scrollToTop(tab.list);
        tab.unselectedLook->setVisible(!selected);
        tab.title->setColor(selected ? kYellow : grey(130));
    }
    // For the tower the rank button follows the reward, and RefrStatus() would overwrite its state
    // with that of a refresh lock.
    if (showsTower()) return;
    RefrStatus();
    ValueTitChange(index);
}

void ActRankLayer::pressTab(int index) {
    if (index == m_nCurTab) return;
    selectTab(index);
    // Tab 0 keeps the rows it already has; only the refresh button requests its list again.
    if (index > 0) requestList(index, false);
}

void ActRankLayer::pressRankButton() {
    if (showsTower()) {
        claimTowerAward();
        return;
    }
    requestList(m_nCurTab, true);
    // The lock starts with the press, not with the answer, and holds for this tab alone.
    m_vecRefrTime[m_nCurTab].bRunning = true;
    RefrStatus();
}

void ActRankLayer::update(float dt) {
    for (stRefrTime& timer : m_vecRefrTime) {
        if (!timer.bRunning) continue;
        timer.fTimeLeft -= dt;
        // Resetting the timer both unlocks the tab and puts back the full time for the next
        // refresh.
        if (timer.fTimeLeft <= 0) timer = {};
    }
    m_fTowerCoolDown = std::max(m_fTowerCoolDown - dt, 0.0f);
    if (m_bShow && !showsTower()) RefrStatus();
}

void ActRankLayer::RefrStatus() {
    const stRefrTime& timer = m_vecRefrTime[m_nCurTab];
    m_pRankBtn->setEnabled(!timer.bRunning);
    m_pRefreshTitle->setVisible(!timer.bRunning);
    m_pCountdown->setVisible(timer.bRunning);
    if (timer.bRunning) timeChange(timer.fTimeLeft);
}

void ActRankLayer::timeChange(float secondsLeft) {
    // The fraction is cut off: 119.9 seconds show as 01:59, and the last second shows 00:00 while
    // the button is still locked.
    const int seconds = static_cast<int>(secondsLeft);
    m_pCountdown->setText(format("%02d:%02d", seconds / 60, seconds % 60));
}

void ActRankLayer::setRankBtnStatus(bool enabled) {
    m_pRankBtn->setEnabled(enabled);
    m_pRefreshTitle->setColor(enabled ? kWhite : grey(125));
}

void ActRankLayer::ValueTitChange(int activityIndex) {
    const bool floors =
        showsTower() || clampedAt(CDataMgr::instance().m_stActivityInfo, activityIndex).activityType == kActivityTower;
    m_pValueTitle->setText(localText(floors ? "rankValue1" : "rankValue"));
}

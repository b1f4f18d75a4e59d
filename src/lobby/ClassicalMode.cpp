/*
 * Creates the one lobby object and builds it into the play layer. init hangs three root nodes on
 * that layer, for the top bar, the cards and the bottom bar, and lets the build methods fill them;
 * entering the menu or login then just shows or hides these roots together. The flags for pop-ups,
 * login bonus and card transitions meet in isResting, which the button and touch handlers ask
 * first. The time helpers at the end turn packed calendar numbers into seconds.
 */
#include "lobby/ClassicalMode.h"

#include "activities/ActContinuousTopUp.h"
#include "activities/ActCorona.h"
#include "activities/ActRankLayer.h"
#include "activities/ActRebateDiamond.h"
#include "activities/MoneyTree.h"
#include "activities/SmashGoldEgg.h"
#include "activities/TopUpAct.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "hud/UIManager.h"
#include "lobby/Rooms.h"

using namespace engine;

namespace {

// On the play layer.
constexpr int kCardsZ = -2;
constexpr int kTopBarZ = -1;
constexpr int kBottomBarZ = 50;
constexpr int kActivityDialogZ = 51;
constexpr int kRankBoardZ = 101;  // above the barrage comments
// On the scene's root.
constexpr int kPrizeWheelZ = 17;
constexpr int kGoldEggZ = 20;

/// A player who comes with today's tower tasks used up and no countdown running waits the longest interval.
void startTowerWaitIfSpent() {
    const stPlayerData& player = CDataMgr::player();
    if (player.nTowerTaskFreeDayNum < player.m_nTowerTaskDayMax) return;
    if (player.nEnterUiNum <= 0 || (player.tTowerLastTime == -1 && player.nTowerTaskFishMax <= 0)) {
        CUIManager::getSingletonPtr()->setTowerCountdownOpen(false);
    }
}

}  // namespace

ClassicalMode* ClassicalMode::s_pClassicalMode = nullptr;

ClassicalMode* ClassicalMode::getSingletonPtr() {
    if (!s_pClassicalMode) s_pClassicalMode = new ClassicalMode;
    return s_pClassicalMode;
}

// The static pointer is already null while the destructor runs, and a second call deletes nothing.
// The next getSingletonPtr makes a fresh lobby, which needs init again.
void ClassicalMode::purgeRelease() {
    delete std::exchange(s_pClassicalMode, nullptr);
}

void ClassicalMode::clear() {
    m_vLevelBtns.clear();
}

// The layer and the three roots must be set before the build methods, which add their nodes to
// them. Everything is built first and then hidden by removeButtom, so the lobby stays out of sight
// until enterToMenuUI.
void ClassicalMode::init(Node* layer) {
    CGlobal::getSingleton().m_bLobbyReady = true;
    m_pLayer = layer;
    m_nCurMap = g_nRandomMapId;

    m_pTopRoot = addNode(layer).z(kTopBarZ);
    m_pLobbyNode = addNode(layer).z(kCardsZ);
    m_pBottomRoot = addNode(layer).z(kBottomBarZ);
    buildTopBar();
    buildCarousel();
    buildSideButtons();
    buildBottomBar();
    m_pFadeLayer = addColorLayer(layer, shade(0)).z(kFadeUnderLobbyZ);
    createActivityDialogs();

    removeButtom();
    setMenuUP();
    startTowerWaitIfSpent();
}

void ClassicalMode::createActivityDialogs() {
    m_pTopUpAct = add(m_pLayer, CTopUpAct::create()).z(kActivityDialogZ);
    m_pRebateDiamond = add(m_pLayer, ActRebateDiamond::create()).z(kActivityDialogZ);
    m_pContinuousTopUp = add(m_pLayer, ActContinuousTopUp::create()).z(kActivityDialogZ);
    m_pMoneyTree = add(m_pLayer, CMoneyTree::create()).z(kActivityDialogZ);
    m_pActRank = add(m_pLayer, ActRankLayer::create()).z(kRankBoardZ);
    m_pActRank->setRankShow(false);
    // The wheel and the egg hang on the scene's root, so their z competes with the root's children
    // and not with the dialogs above.
    m_pActCorona = add(CGlobal::sceneRoot(), ActCorona::create()).z(kPrizeWheelZ);
    m_pSmashGoldEgg = add(CGlobal::sceneRoot(), SmashGoldEgg::create()).z(kGoldEggZ);
}

void ClassicalMode::showRoots(bool show) {
    for (Node* root : {m_pLobbyNode.get(), m_pTopRoot.get(), m_pBottomRoot.get()}) root->setVisible(show);
}

void ClassicalMode::removeButtom() {
    showRoots(false);
}

void ClassicalMode::enterToLoginUI() {
    showRoots(false);
}

void ClassicalMode::enterToMenuUI() {
    showRoots(true);
}

// m_bInTransition is what keeps a second swipe or press out while the cards are still sliding.
bool ClassicalMode::isResting() const {
    return m_bPopupOpen || CGlobal::m_bLoginBonus || m_bInTransition;
}

void ClassicalMode::setCovered(bool covered) {
    m_bPopupOpen = covered;
    setButtonArrow(!covered);
}

// Takes the packed numbers apart by division: date 240305 and time 91530 become 5 March 2024,
// 9:15:30. The year is always counted from 2000, and tm_mon starts at 0, hence the minus 1. A zero
// tm_isdst makes mktime read the hour as standard time all year, so differences between two
// results do not jump by an hour when the clocks change.
std::time_t ClassicalMode::TimeDiff(long date, long time) {
    std::tm moment{};
    moment.tm_year = 100 + static_cast<int>(date / 10000);
    moment.tm_mon = static_cast<int>(date / 100 % 100) - 1;
    moment.tm_mday = static_cast<int>(date % 100);
    moment.tm_hour = static_cast<int>(time / 10000);
    moment.tm_min = static_cast<int>(time / 100 % 100);
    moment.tm_sec = static_cast<int>(time % 100);
    moment.tm_isdst = 0;
    return std::mktime(&moment);
}

// Packs the clock into the form TimeDiff reads, 2024 giving 24 * 10000 for the year. Going through
// TimeDiff treats daylight saving the same way as for other dates, so the results can be
// subtracted from each other.
std::time_t ClassicalMode::getCurrentTimeInter() {
    const stDateTimeInfo now = CGlobal::GetLocalDateTime();
    const long date = (now.year % 100) * 10000L + now.month * 100L + now.day;
    const long time = now.hour * 10000L + now.minute * 100L + now.second;
    return TimeDiff(date, time);
}

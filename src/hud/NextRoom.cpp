/*
 * Counts down to the offer of the next room and opens its dialog if the player qualifies and
 * nothing else is in the way. At zero `UpdateLevelMap` stops the clock and asks
 * `MapLevelOKDialog`, which either makes the offer or marks it as pending.
 */
#include "activities/ActTowerTask.h"
#include "activities/TreasureMap.h"
#include "dialogs/BoardDlgId.h"
#include "hud/HudCommon.h"

using namespace hud;

namespace {

constexpr float kFirstOfferWait = 120;
constexpr float kSecondOfferWait = 300;
constexpr float kLaterOfferWait = 600;

}  // namespace

void CUIManager::resetNextMapTime() {
    m_fNextMapTime = kFirstOfferWait;
    m_nNextMapHintNum = 0;
    m_bNextMapPending = false;
}

void CUIManager::setNextMapLevelTime() {
    // A pending offer neither restarts the clock nor counts as another hint.
    if (m_bNextMapPending) return;
    m_bNextMapTimerOn = true;
    // The count goes up before the test: the first call sets 300 seconds and later ones 600, until
    // `resetNextMapTime` goes back to 120.
    m_fNextMapTime = ++m_nNextMapHintNum == 1 ? kSecondOfferWait : kLaterOfferWait;
}

void CUIManager::UpdateLevelMap(float dt) {
    m_fNextMapTime -= dt;
    if (m_fNextMapTime > 0) return;
    m_bNextMapTimerOn = false;
    MapLevelOKDialog(room());
}

void CUIManager::MapLevelOKDialog(int room) {
    // The top room has no next one; past this line `room` is also a fit index for the conditions,
    // the dialogs and bMapOk.
    if (room >= kTopRoom) return;
    const CDataMgr& data = CDataMgr::instance();
    const bool occupied = playerFort().m_pFortCOM || m_bZbRecent || m_pTowerTask->m_bShow ||
                          data.m_nRankType != kRankNone || m_pTreasureMap->isVisible();
    m_bNextMapPending =
        occupied || !isReadyForNextRoom(room, data.getPlayerCurMoney(kSeatPlayer), player().level, player().exp);
    if (m_bNextMapPending) return;

    showBoardDlg(kDlgNextRoom1 + room);
    player().bMapOk[room] = true;
    m_bNextMapTimerOn = false;
    holdFire();
}

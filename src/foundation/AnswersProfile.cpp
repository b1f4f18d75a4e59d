// The answers about the profile, coupons, ranks, the date and the connection itself.

#include "activities/ActContinuousTopUp.h"
#include "activities/ActCorona.h"
#include "activities/MoneyTree.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AnswerTools.h"
#include "foundation/JniMgr.h"

using namespace answers;

namespace {

// Applies the server's answers about the profile, coupons, rankings, switches and date to the
// shared player and model data, and keeps the global online flag in step with the connection. Most
// handlers settle that flag first and stop when the answer brings nothing usable, so that local
// values survive a failure. Rankings pass through a helper that builds the board on the first
// answer and refills it on later ones. Connection notices close what cannot go on offline, and the
// server's date moves the continuous top-up forward by whole days.
enum enNoticeType : int {
    kNoticeAnnouncement = 1003,
    kNoticeDroppedFirst = 1994,
    kNoticeDroppedLast = 1996,
    kNoticeConnectionLost = 1999,
};

/// Higher once-only flags are first purchases, which bring no coupons.
constexpr int kLastCouponFlag = 8;

// Takes a date packed as year, month and day digits: 20240315 is split into 2024, 3 and 15.
int dayOfYear(int date) {
    return CGlobal::getDayNum(date / 10000, date / 100 % 100, date % 100);
}

/// Days from one date to another, as if a later year were the next one; 0 when the second lies in an earlier year.
int daysBetween(int from, int to) {
    // A date earlier in the same year gives a negative result, which onServerDate drops together
    // with 0.
    const int years = to / 10000 - from / 10000;
    if (years < 0) return 0;
    // Across a new year the length of the starting year is added. From 20231230 to 20240102 that
    // is 2 - 364 + 365 = 3 days.
    return dayOfYear(to) - dayOfYear(from) + (years > 0 ? CGlobal::getDayNum(from / 10000, 12, 31) : 0);
}

// Both panels are reached through lobby(), so the caller must first make sure that the lobby
// exists; onNotice does so with its inLobby test.
void closeActivitiesOffline() {
    if (level().isActivityType(kActivityCorona) && global().m_bTurntableOpen) {
        showNoNetwork();
        lobby().m_pActCorona->closeInputBox();
    }
    if (level().isActivityType(kActivityMoneyTree) && lobby().m_pMoneyTree->isOpen()) {
        showNoNetwork();
        lobby().m_pMoneyTree->removeMoneyTreeUI();
    }
}

}  // namespace

void CNetManager::takeCoupons(const NetAnswer& answer) {
    model().takeServerFigure(kAwardCoupons, countIn(answer.text("coupon")));
    player().m_nDayCoupon = countIn(answer.text("dCoupon"));
    player().m_nDayCouponMax = countIn(answer.text("mdCoupon"));
    // The server's total has just replaced the local one, so the separate report count starts
    // again from 0.
    player().m_nReportCoupon = 0;
}

void CNetManager::onPlayerInfo(const NetAnswer& answer) {
    if (!noteConnection(answer)) return;
    // Other accepted codes refuse the edit: taken as a success, they would show a profile that the server lacks.
    if (answer.res != kResOk) return;
    // The edit has been waiting in the model until now; it enters the profile, and is saved, only
    // once the server has accepted it.
    player().m_strNickName = model().m_strEditNickName;
    player().PlayPhone = model().m_strEditPhone;
    model().saveData();
    lobby().DateUpdate();
    if (level().m_bInGame) hud().m_bEditOpen = false;
    if (!global().m_bExchangeIdle) hud().showBoardDlg(kDlgExchangeConfirm);
    m_vecStatiEvent.push_back(answer.id);
    if (!global().m_bCoronaInputIdle) hud().showBoardDlg(kDlgPhoneAccepted);
}

void CNetManager::onCoupon(const NetAnswer& answer) {
    // Stricter than noteConnection: any code but kResOk marks the game offline here, even one that
    // the server itself sent.
    global().m_bOnline = answer.res == kResOk;
    if (answer.res != kResOk) return;
    takeCoupons(answer);
    m_vecStatiEvent.push_back(answer.id);
}

void CNetManager::onExchange(const NetAnswer& answer) {
    if (!noteConnection(answer)) return;
    if (answer.res != kResOk) return showGameMessage(kTextRefused);
    model().takeServerFigure(kAwardPhoneMoney, countIn(answer.text("nMoney")));
    hud().showBoardDlg(kDlgPhoneAccepted);
    m_vecStatiEvent.push_back(answer.id);
}

void CNetManager::onRankList(const NetAnswer& answer) {
    if (!noteConnection(answer)) {
        if (global().m_bMenuUI) lobby().CloseRank();
        return;
    }
    if (answer.res == kResActivityEnded) {
        level().isActivityEnd(answer.integer("nActivityID"));
        return endDrain();
    }
    if (model().m_nRankType == kRankNone) return;  // a list that comes after its board was closed reopens nothing

    // An answer without data is cut to no rows but still goes on, so that an empty board is shown.
    const auto rows = listOf(answer, "rankList", answer.res == kResNoData ? 0 : CDataMgr::kRankRowCount);
    const char* valueKey = answer.id == kMsgCouponRankRes ? "value" : "score";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        model().m_stActRankData[i] = {rows[i].integer("ranking"), rows[i].text("name"), rows[i].text(valueKey)};
        // The player's own row is found by login ID. Without a match the index is left as it was,
        // and -1 makes showRankRows count one row more for the player.
        if (rows[i].integer("idLogin") == SmallTools::toInt(m_strLoginId))
            model().m_nRankOwnIndex = static_cast<int>(i);
    }
    model().m_nRankCount = static_cast<int>(rows.size());
    showRankRows(model().m_nRankOwnIndex == -1, kMsgCouponRankRes);
}

void CNetManager::showRankRows(bool extraOwnRow, enNetMsg event) {
    // The extra row is counted only while there is room; a full board stays at kRankRowCount, the
    // size of its table.
    if (extraOwnRow) model().m_nRankCount = std::min(model().m_nRankCount + 1, CDataMgr::kRankRowCount);
    // A count above 0 means that the board has already been created, so it is only filled again.
    // The first answer raises the count and creates it.
    if (model().m_nRankAnswerNum > 0) {
        lobby().setRankData();
        return endDrain();
    }
    ++model().m_nRankAnswerNum;
    lobby().createActRank();
    m_vecStatiEvent.push_back(event);
}

void CNetManager::onOnlineSwitches(const NetAnswer& answer) {
    if (answer.isOffline()) return;
    // Only an explicit "0" switches this off; any other text, an empty one included, is stored as
    // "1". It is set before the menu is refreshed below.
    player().m_strSwitchWM = CJniMgr::getConfigParams("WM") == "0" ? "0" : "1";
    if (global().m_bMenuUI && playerFort()) lobby().setMenuUP();
    player().m_strSwitchXSLB = CJniMgr::getConfigParams("XSLB");
}

void CNetManager::onConnection(const NetAnswer& answer) {
    noteConnection(answer);
}

void CNetManager::onNotice(const NetAnswer& answer) {
    const int type = answer.integer("type");
    // The fort is tested as well because lobby() dereferences its pointer, which is null until the
    // play layer is built.
    const bool inLobby = global().m_bMenuUI && playerFort();
    if (type == kNoticeAnnouncement) {
        m_bNotice = true;
    } else if (type >= kNoticeDroppedFirst && type <= kNoticeDroppedLast) {
        if (inLobby) lobby().setCovered(false);
        global().m_bOnline = false;
    } else if (type == kNoticeConnectionLost) {
        if (inLobby) {
            closeActivitiesOffline();
            releasePanels();
        }
        // Tested apart from the lobby, as an open egg has to be given up whether or not the menu
        // is showing.
        if (global().m_bGoldEggOpen && playerFort()) abandonGoldEgg();
        global().m_bOnline = false;
    }
}

void CNetManager::onOnceFlag(const NetAnswer& answer) {
    // noteConnection stands first so that the online flag is updated even when the index is then
    // ignored. Index 8 still brings coupons, 9 does not.
    if (!noteConnection(answer) || answer.integer("index") > kLastCouponFlag) return;
    model().takeServerFigure(kAwardCoupons, countIn(answer.text("coupon")));
    player().m_nDayCoupon = countIn(answer.text("dCoupon"));
    m_vecStatiEvent.push_back(answer.id);
}

void CNetManager::onAcknowledged(const NetAnswer& answer) {
    // Unlike onConnection, an offline answer leaves the flag as it is.
    if (!answer.isOffline()) global().m_bOnline = true;
}

void CNetManager::onServerDate(const NetAnswer& answer) {
    if (answer.res != kResOk) return;
    stPlayerData& record = player();
    record.m_strTopUpDate = answer.text("strTime");
    if (record.m_strTopUpDate.empty()) return;
    const int today = CGlobal::dateFromText(record.m_strTopUpDate);
    // A date that cannot be read would spoil the day count, so the dialog, if it has been built,
    // is closed and the record is left alone.
    if (today == 0) {
        if (lobby().m_pContinuousTopUp) lobby().m_pContinuousTopUp->closeInputBox();
        showGameMessage(kTextNoNetwork);
        return endDrain();
    }

    // Counts from the last date handled, or from the start of the activity when none has been
    // stored yet.
    const int last = dayOfYear(record.nOldTopUpTime) != 0 ? record.nOldTopUpTime
                                                          : CGlobal::dateFromText(record.strActContinuousStart);
    const int passed = last == 0 ? 0 : daysBetween(last, today);
    if (passed <= 0) return;
    money::increase(record.nActContinuousDay, passed);
    // The amount belongs to a single day, so it starts again from 0 once the day has moved on.
    record.nActContinuousRMBNum = 0;
    // Makes a second answer on the same day count 0 days and return above. From 20240310 to
    // 20240312 the day number rises by 2, once.
    record.nOldTopUpTime = today;
}

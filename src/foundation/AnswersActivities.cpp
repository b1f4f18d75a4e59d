// The table of running activities, and the answers about top-ups, contests and the prize wheel.

#include <map>

#include "activities/ActContinuousTopUp.h"
#include "activities/ActCorona.h"
#include "activities/TopUpAct.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AnswerTools.h"
#include "foundation/JniMgr.h"
#include "play/Fort.h"

using namespace answers;
using engine::format;

namespace {

// Turns the server's answers about timed activities into player and model state, and starts or
// refreshes the dialogs that show it. The activity list comes first: it refills the activity
// table, drops progress left from an earlier run, and sends follow-up requests, several of whose
// answers are handled further down. A start time saved in the player's record is what tells one
// run of an activity from the next, except for the money tree, which goes by its saved end. Top-up
// claims and wheel spins are settled in that shared record before their dialog or effect runs.
constexpr std::string_view kCouponRankKey = "allCoupon|allExpendCoupon";
/// A record of more days than a month has is cut there, so that a damaged one cannot grow the card list unbounded.
constexpr std::size_t kMaxContinuousDays = 31;
/// Prize weights are kept within this, so that the wheel's sum of twelve of them cannot overflow.
constexpr int kMaxPrizeWeight = 100000;

/// When the activity has started anew since `savedStart`, drops the old run's progress through `reset` and saves.
void onNewRun(std::string& savedStart, const stActivityInfo& activity, const std::function<void()>& reset) {
    // The start times are compared as plain text, so a difference in spelling alone counts as a
    // new run and resets the progress.
    if (savedStart == activity.strStartTime) return;
    // Stored before the save below, so that the new mark and the cleared progress are saved
    // together. Without it the next activity list would reset the same run again.
    savedStart = activity.strStartTime;
    reset();
    model().saveData();
}

/// The days of a continuous top-up record, each as its items: "paid,claimed".
std::vector<std::vector<std::string>> daysOf(std::string_view record) {
    std::vector<std::vector<std::string>> days;
    for (const std::string& piece : itemsOf(record, '|')) {
        // Tested before the push, so the result holds at most 31 days and the pieces after them
        // are dropped. "30,1|6,0" gives two days, {"30", "1"} and {"6", "0"}.
        if (days.size() == kMaxContinuousDays) break;
        days.push_back(SmallTools::split(piece, ','));
    }
    return days;
}

// Works in three steps whose order matters: a new run first wipes the record, then the cards are
// rebuilt from what is left, and last the record is sent to the server, whose reply
// onContinuousRecord takes in.
void resumeContinuousTopUp(const stActivityInfo& activity, int id) {
    stPlayerData& record = player();
    auto& days = model().m_vecContinuousDay;
    onNewRun(record.strActContinuousStart, activity, [&] {
        record.nOldTopUpTime = record.nActContinuousDay = record.nActContinuousRMBNum = 0;
        record.strActContinuous = "0";
        days.clear();  // the old run's cards would otherwise show in the new one
    });
    // The text "0" stands for no record. Cards are rebuilt only while the list is empty, so days
    // already in memory keep their claimed marks when the activity list comes again. From
    // "30,1|6,0" come the amounts 30 and 6, both unclaimed at first, since the marks are taken
    // from the server's reply.
    if (record.strActContinuous != "0" && days.empty()) {
        for (const auto& day : daysOf(record.strActContinuous)) days.push_back({countIn(day[0]), 0});
        model().setContinuousInfo();
    }
    CJniMgr::sendNetMsg(kMsgContinuousRecord,
                        format(R"({"A1":"%d", "A2":"%s"})", id, SmallTools::jsonEscape(record.strActContinuous)));
}

/// Brings the saved progress in line with a listed activity, and asks the server for its details.
void resumeActivity(const stActivityInfo& activity) {
    // The cases fall into two kinds: some compare a saved date to find a new run and reset local
    // progress, others only ask the server for details. The reset has to come before a request
    // that sends the same figures.
    stPlayerData& record = player();
    const int id = level().setActivityID(activity.activityType, false);
    switch (activity.activityType) {
        case kActivityTopUp:
            onNewRun(record.strActTimeNum, activity, [&] {
                record.nActRmbNum = 0;
                record.nTopUpSwitch = {};
            });
            break;
        case kActivityRebate:
            onNewRun(record.nActDiamondStartTime, activity, [&] {
                record.nActDiamond = 0;
                record.nActDiamondSwitch = {};
            });
            break;
        case kActivityTopUpRank:
            onNewRun(record.strActTimeRank, activity, [&] { record.nActRmbNumRank = 0; });
            // Nothing is reported for the rank until something has been topped up. A run that has
            // just been reset has 0 here and so sends no request.
            if (record.nActRmbNumRank <= 0) break;
            CJniMgr::sendNetMsg(kMsgTopUpRank, format(R"({"A1":"%d","A2":"%d","A3":"%d,%d"})", id,
                                                      record.nActRmbNumRank, record.level, record.m_nVipLevel));
            break;
        case kActivityMatch:
            CJniMgr::sendNetMsg(kMsgMatchScore,
                                format(R"({"A1":"%d", "A2":"0", "A3":"%s"})", id, CGlobal::getMatchData(0, 0)));
            break;
        case kActivityCorona:
            record.m_strCoronaStart = activity.strStartTime;
            record.m_strCoronaEnd = activity.strEndTime;
            CJniMgr::sendNetMsg(kMsgCoronaData, format(R"({"A1":"%d"})", id));
            break;
        case kActivityMoneyTree:
            // The saved end date marks the run whose shakes are being counted. With a saved end on
            // the 10th, a run starting on the 10th or earlier keeps its count, and one starting on
            // the 11th sets it back to 0 and becomes the saved run.
            if (CGlobal::dateFromText(activity.strStartTime) <= CGlobal::dateFromText(record.strShakeEndTime)) break;
            record.nShakeNum.setValue(0);
            record.strShakeEndTime = activity.strEndTime;
            model().saveData();
            break;
        case kActivityTower: CJniMgr::sendNetMsg(kMsgTowerData, format(R"({"A1":"%d"})", id)); break;
        case kActivityContinuousTopUp: resumeContinuousTopUp(activity, id); break;
        default: break;
    }
}

/// The activities with a button in the lobby's column.
bool hasColumnButton(enActivityType type) {
    return type == kActivityTopUp || type == kActivityContinuousTopUp || type == kActivityRebate ||
           type == kActivityMoneyTree;
}

/// False when the list does not fit the wheel.
bool takeWheelPrizes(const std::vector<engine::Json>& prizes) {
    model().restCoronaInfo();
    // A longer list would be written past the end of the prize table, so it is refused whole. A
    // shorter one is accepted and fills only the first places.
    if (prizes.empty() || prizes.size() > CDataMgr::kCoronaAwardCount) return false;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const engine::Json& prize = prizes[i];
        model().m_stCoronaAwardInfo[i] = {prize.integer("nIDAward"), prize.integer("nAwardLV"),
                                          prize.integer("nItemID"),
                                          // a negative amount would take money away as a prize
                                          CEncryptValue<int>(std::max(0, prize.integer("nItemNum"))),
                                          std::clamp(prize.integer("nAwardRandom"), 0, kMaxPrizeWeight),
                                          prize.integer("nAllow"), prize.text("strName")};
    }
    return true;
}

}  // namespace

void CNetManager::onActivities(const NetAnswer& answer) {
    if (answer.isOffline()) return;
    // An offline answer has already returned, so this handler can raise the online flag but never
    // lowers it.
    global().m_bOnline = true;
    CDataMgr& data = model();
    data.restActContent();
    // Cleared here because the loop below appends to it; otherwise a second list would give the
    // lobby's column the same buttons twice.
    data.m_vecActType.clear();

    // Sorted by activity ID from high to low, which sets the order of the joined description text.
    std::map<int, std::string, std::greater<>> contents;
    // Moves along the fixed table by one place per listed activity. It cannot run past the end,
    // since listOf cuts the list to kActivityCount.
    stActivityInfo* entry = data.m_stActivityInfo.data();
    for (const engine::Json& listed : listOf(answer, "activityList", CDataMgr::kActivityCount)) {
        *entry = {.activityType = static_cast<enActivityType>(listed.integer("activityType")),
                  .activityID = listed.integer("activityID"),
                  .strStartTime = listed.text("strStartTime"),
                  .strEndTime = listed.text("strEndTime"),
                  .nRank = listed.integer("nRank")};
        // The coupon ranking is recognised by its key and only noted in the player's record; other
        // ranked activities are counted instead.
        if (entry->nRank == 1 && listed.text("activityKeyName") == kCouponRankKey) {
            player().m_strRankKey = kCouponRankKey;
        } else if (entry->nRank == 1) {
            ++data.m_nActRankNum;
        }
        if (hasColumnButton(entry->activityType)) data.m_vecActType.push_back(entry->activityType);
        // When an ID is listed twice, the first text is kept and the later one ignored.
        contents.try_emplace(entry->activityID, listed.text("activityContent"));
        // The entry is complete by now, and the pointer moves on after it has been passed, so
        // resumeActivity sees the current activity and not the next.
        resumeActivity(*entry++);
    }
    level().setActivityData();
    // Texts listed with IDs 3, 7 and 5 are appended in the order 7, 5, 3.
    for (const auto& content : contents) player().m_strActContent += content.second;
    lobby().RankOffKeyName();
    m_vecStatiEvent.push_back(answer.id);
}

void CNetManager::onTopUpClaim(const NetAnswer& answer) {
    if (!noteConnection(answer)) return;
    auto& tiers = player().nTopUpSwitch;
    // The server's record replaces the local tier states before the paying loop runs, so a tier it
    // covers is no longer waiting and gets no diamonds from this answer.
    if (answer.res == kResAlreadyClaimed) {
        const std::vector<std::string> record = itemsOf(answer.text("strRecordData"));
        if (record.empty()) return;
        // The size test does not change during the loop: a record with more items than there are
        // tiers alters none of them. "1,0,1" marks the first and third tiers paid and the second
        // open, and leaves the tiers after them alone.
        for (std::size_t i = 0; record.size() <= tiers.size() && i < record.size(); ++i) {
            tiers[i] = SmallTools::toInt(record[i]) == 0 ? kTierOpen : kTierPaid;
        }
        lobby().m_pTopUpAct->closeInputBox();
        showGameMessage(kTextAlreadyClaimed);
    }
    // A tier is paid by the answer to its own claim, or, when that answer was lost, by the next that comes; never by
    // another's while its own is on the way, which may refuse it.
    const auto own = answer.orderAs<CTopUpAct::Claim>();
    // Tells whether a claim for this tier is still out, by looking through the pending orders. An
    // order of another type gives a null pointer and does not match.
    const auto isAwaited = [this](std::size_t tier) {
        return std::ranges::any_of(ordersOut(kMsgTopUpClaimRes), [tier](const std::any& order) {
            const auto* claim = std::any_cast<CTopUpAct::Claim>(&order);
            return claim && static_cast<std::size_t>(claim->tier) == tier;
        });
    };
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i] != kTierWaiting) continue;
        // Say the first and third tiers are waiting and the answer to the third's claim arrives.
        // The third is paid; the first is skipped while its own claim is out, and paid along with
        // it when none is.
        if (!(own && static_cast<std::size_t>(own->tier) == i) && isAwaited(i)) continue;
        tiers[i] = kTierPaid;  // first, since paying saves
        playerFort()->setFortAddDiamond(global().m_TopUpDiamonds[i].value());
        level().runDiamondEffect(kSeatPlayer, kFountainSeconds);
    }
    lobby().actTUBtnState(false);
}

void CNetManager::onMatchScore(const NetAnswer& answer) {
    if (!noteConnection(answer)) return;
    // The scores in such an answer are not read, so the last known ones stay.
    if (answer.res == kResLimitReached || answer.res == kResActivityEnded) {
        player().bisLimit = true;
        return;
    }
    player().m_nAllScore.setValue(answer.integer("nAllScore"));
    player().m_nDayScore = answer.integer("nDayScore");
    player().m_nDailyLimit = answer.integer("nDailyLimit");
}

void CNetManager::onCoronaData(const NetAnswer& answer) {
    CDataMgr& data = model();
    // Set to 0 before the checks, so that an early return leaves no exchange items counted, even
    // though the old rows may still be in the vector.
    data.m_nExchangeNum = 0;
    const std::vector<std::string> spins = itemsOf(answer.text("strRecordData"));
    // The record must have exactly two pieces. The spin counts from it are kept even when the
    // prize list after it is refused.
    if (answer.res != kResOk || spins.size() != 2) return;
    player().nActCoronaYetGetNum = countIn(spins[0]);
    player().nActCoronaGetNum = countIn(spins[1]);
    if (!takeWheelPrizes(answer.list("strAward"))) return;

    const auto items = listOf(answer, "duihuanList", CDataMgr::kMaxExchangeItems);
    if (items.empty()) return;
    data.m_vecExchangeInfo.clear();
    for (const engine::Json& item : items) {
        data.m_vecExchangeInfo.push_back({item.integer("nID"), item.integer("nItemID"), item.text("strName"),
                                          item.integer("nNum"), item.integer("nSort")});
    }
    data.m_nExchangeNum = static_cast<int>(data.m_vecExchangeInfo.size());
    data.sortExchangeInfo();
}

void CNetManager::onCoronaSpin(const NetAnswer& answer) {
    ActCorona& wheel = *lobby().m_pActCorona;
    // Every code that brings no prize stops the wheel, so that it never turns on with its buttons dead.
    switch (answer.res) {
        case kResOk: {
            const int prize = answer.integer("nAwardLevel");
            // Takes off one spin without going below 0: 3 becomes 2, and both 1 and 0 become 0.
            player().nActCoronaYetGetNum = std::max(1, player().nActCoronaYetGetNum) - 1;
            // The coupons after the price, with the prizes of earlier spins in them, but not this one's.
            model().takeServerFigure(kAwardCoupons, answer.integer("nNowCoupon"));
            // Prizes are numbered from 1, so 0 marks a number outside the wheel. It is stored
            // before serverRandCorona is called.
            player().nRandCorona = prize >= 1 && prize <= CDataMgr::kCoronaAwardCount ? prize : 0;
            return wheel.serverRandCorona();
        }
        case kResDrawLocally:
        case kResDrawLocallyToo:
        case kResNoServer: return wheel.localRandCorona();
        // The spin is cancelled before the dialog opens, as the wheel stays open behind these
        // refusals; the failures further down close it instead.
        case kResNotEnoughCoupons: wheel.cancelSpin(); return hud().showBoardDlg(kDlgWheelNeedsCoupons);
        case kResLimitReached: wheel.cancelSpin(); return hud().showBoardDlg(kDlgWheelNoSpins);
        case kResNoData:
        case kResWheelFailed:
        case kResWheelFailedToo: wheel.closeInputBox(); return showGameMessage(kTextNoNetwork);
        case kResNoNetwork: wheel.closeInputBox(); return showNoNetwork();
        case kResActivityEnded: showGameMessage(kTextActivityEnded); return wheel.closeInputBox();
        default: return wheel.cancelSpin();
    }
}

void CNetManager::onContinuousRecord(const NetAnswer& answer) {
    const auto record = daysOf(answer.text("strRecordData"));
    if (answer.res != kResOk || record.empty()) return;
    auto& days = model().m_vecContinuousDay;
    // With no local cards, the days are created from the server's record. Otherwise the local
    // number of days stands and surplus server days are ignored.
    if (days.empty()) days.resize(record.size());
    for (std::size_t i = 0; i < days.size() && i < record.size(); ++i) {
        // Only the claimed mark is taken over, not the paid amount. "30,1|6" marks the first day
        // claimed and leaves the second as it was, since it has no second item.
        if (record[i].size() > 1) days[i].claimed = countIn(record[i][1]) != 0;
    }
    model().setContinuousInfo();
}

void CNetManager::onContinuousClaim(const NetAnswer& answer) {
    ActContinuousTopUp& dialog = *lobby().m_pContinuousTopUp;
    // Both codes are a verdict on the card itself, so the dialog stays open and shows it. The
    // remaining codes end the claim first and then close the dialog.
    if (answer.res == kResOk || answer.res == kResNotPaidEnough) return dialog.setCardState(answer.res == kResOk);
    dialog.endClaim();
    switch (answer.res) {
        case kResActivityEnded: showGameMessage(kTextActivityEnded); return dialog.closeInputBox();
        case kResAlreadyClaimed: dialog.closeInputBox(); return showGameMessage(kTextAlreadyClaimed);
        default: dialog.closeInputBox(); return showGameMessage(kTextNoNetwork);
    }
}

void CNetManager::onContestResult(const NetAnswer& answer) {
    // The total is cleared only when the answer shows a connection; an offline one leaves the
    // score in place.
    if (noteConnection(answer)) player().m_nAllScore.setValue(0);
}

/*
 * Numbers the messages exchanged with the server and sorts the result codes of its answers.
 * RequestsInFlight::sent finds the answer to a request by adding one to its id, so a request and
 * its answer must stay adjacent. The two checks take a plain int, because a result may be a code
 * that enNetResult does not name.
 */
#pragma once

/// Server message ids. A request is answered under the next number; pushes come unasked.
enum enNetMsg : int {
    kMsgLogin = 1,
    kMsgLoginRes = 2,
    kMsgUpdatePlayerInfo = 3,
    kMsgUpdatePlayerInfoRes = 4,
    kMsgAcquireCoupon = 5,
    kMsgAcquireCouponRes = 6,
    kMsgExchange = 7,
    kMsgExchangeRes = 8,
    kMsgCouponRank = 11,
    kMsgCouponRankRes = 12,
    kPushOnlineSwitches = 13,
    kPushConnection = 14,
    kPushNotice = 15,
    kMsgOnceFlag = 18,  // a once-only credit or first purchase was used
    kMsgOnceFlagRes = 19,
    kMsgMoneySync = 20,
    kMsgMoneySyncRes = 21,
    kMsgAskActivity = 26,
    kPushActivities = 27,
    kMsgBarrage = 32,
    kMsgActivityRank = 34,
    kMsgActivityRankRes = 35,
    kMsgTopUpRank = 38,
    kMsgTopUpRankRes = 39,
    // Sending 42, for example, is noted under 43, the id that kCountedAnswers lists for this
    // claim.
    kMsgTopUpClaim = 42,
    kMsgTopUpClaimRes = 43,
    kMsgMatchScore = 44,
    kMsgMatchScoreRes = 45,
    kMsgCoronaData = 46,
    kMsgCoronaDataRes = 47,
    kMsgCoronaSpin = 48,
    kMsgCoronaSpinRes = 49,
    kMsgContinuousRecord = 50,
    kMsgContinuousRecordRes = 51,
    kMsgContinuousClaim = 52,
    kMsgContinuousClaimRes = 53,
    kMsgContestResult = 54,
    kMsgContestResultRes = 55,
    kMsgConsumRecord = 60,
    kMsgServerDate = 62,
    kMsgServerDateRes = 63,
    kMsgTowerData = 74,
    kMsgTowerDataRes = 75,
    kMsgTowerClaim = 76,
    kMsgTowerClaimRes = 77,
    kMsgTowerRank = 78,
    kMsgTowerRankRes = 79,
    kMsgTowerAward = 80,
    kMsgTowerAwardRes = 81,
    kMsgTowerAwardTaken = 82,
    kMsgGoldEgg = 84,
    kMsgGoldEggRes = 85,
    kMsgSubFuse = 86,
    kMsgSubFuseRes = 87,
    kMsgSubUnlock = 88,
    kMsgSubUnlockRes = 89,
    kMsgSubLevelUp = 90,
    kMsgSubLevelUpRes = 91,
    kPushSubChosen = 93,
    kMsgFragment = 98,
    kMsgFragmentRes = 99,
    kMsgMonthCard = 100,
    kMsgDailyFlag = 102,  // a daily allowance was used
};

/// The "res" codes that the game tells apart.
enum enNetResult : int {
    kResOk = 0,
    kResTowerRefused = 985,
    kResNotPaidEnough = 986,
    kResLimitReached = 988,
    kResAlreadyClaimed = 989,
    kResActivityEnded = 992,
    kResDrawLocally = 993,
    kResDrawLocallyToo = 994,
    kResNoData = 995,
    kResNotEnoughCoupons = 996,
    kResWheelFailed = 997,
    kResWheelFailedToo = 998,
    kResNoServer = 999,
    kResNoNetwork = 1000,
};

// Both codes also pass isAcceptedResult, so that check does not drop an offline result.
constexpr bool isOfflineResult(int res) {
    return res == kResNoServer || res == kResNoNetwork;
}

/// Answers with any other code are dropped before their handler.
constexpr bool isAcceptedResult(int res) {
    // The ranges also admit codes without a name above, such as 987 and 991, while 982, 983 and
    // 990 fall into the gaps. A new code outside them must be added here, or its answers are
    // dropped.
    return res == kResOk || res == -3 || res == -4 || (res >= 979 && res <= 981) || (res >= 984 && res <= 989) ||
           (res >= 991 && res <= 1000);
}

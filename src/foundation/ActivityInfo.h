#pragma once

#include <string>

enum enActivityType : int {
    kActivityNone = -1,
    kActivityCouponRank = 4,  // always listed first
    kActivityBarrage = 5,
    kActivityTopUp = 6,
    kActivityMatch = 7,
    kActivityTopUpRank = 8,
    kActivityContinuousTopUp = 10,
    kActivityRebate = 11,
    kActivityMoneyTree = 12,
    kActivityContest = 14,
    kActivityTower = 15,
    kActivityCorona = 16,
};

/// One entry of the server's table of running activities; blank as constructed.
struct stActivityInfo {
    enActivityType activityType = kActivityNone;
    int activityID = -1;
    bool bOpen = true;
    std::string strStartTime = "0";
    std::string strEndTime = "0";
    int nRank = 0;
};

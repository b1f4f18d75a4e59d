#pragma once

#include <string>

#include "foundation/EncryptValue.h"

// The rows of CDataMgr's tables. Each is blank as constructed.

enum enRankType : int { kRankNone = -1, kRankActivity = 0, kRankTower = 1 };

/// One row of a rank board from the server: place, name and score, as texts.
struct stActRankData {
    int rank = 0;
    std::string name;
    std::string value;
};

/// A prize of the prize wheel.
struct stCoronaAwardInfo {
    int nIDAward = 0;
    int nAwardLV = 0;
    int nItemID = 0;  // enAwardItemType
    CEncryptValue<int> nItemNum;
    int nAwardRandom = 0;  // weight in a local draw
    int nAllow = 0;
    std::string strName = "0";
};

/// A day of the continuous top-up.
struct stActContinuousTopUpType {
    int paid = 0;
    int claimed = 0;
};

/// One good of the prize wheel's exchange list, as the server describes it.
struct stExchangeInfo {
    int nID = 0;
    int nItemID = 0;
    std::string strName = "0";
    int nNum = 0;  // the price, in hundredths of phone money
    int nSort = 0;
};

/// One prize of a golden-egg smash, as the server drew it.
struct stGoldEggAward {
    int nItemID = 0;  // enAwardItemType
    int nItemNum = 0;
};

/// What one day of the seven-day login reward pays.
struct stLoginDayReward {
    CEncryptValue<int> coins;
    CEncryptValue<int> diamonds;
    CEncryptValue<int> coupons;
};

/// One submarine: its looks, its level and star bar, and how it fires while it is sent out.
struct stSubmarineInfo {
    std::string strFrameName;
    std::string strAnimName;
    int nFactor = 0;  // the most stars it can reach
    int nLevel = 0;
    int nLevelMax = 0;
    int nFragType = 0;
    float fRate1 = 0;  // where its star bar begins, as a fraction of the bar's width
    float fRate2 = 0;
    float fRate3 = 0;
    float fRate4 = 0;
    float fPathTime = 0;  // seconds to cross the screen
    float fBulletSpeed = 0;
    float fFireGap = 0;  // seconds
    int nBulletType = 0;
    int nFortMagn = 0;  // the value of a shot
    bool bOwned = false;
    bool bInUse = false;
};

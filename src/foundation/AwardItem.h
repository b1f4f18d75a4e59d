#pragma once

/// What a prize of the server grants.
enum enAwardItemType : int {
    kAwardCoins = 0,
    kAwardSkillAim = 1,
    kAwardSkillFreeze = 2,
    kAwardSkillSpeed = 3,
    kAwardDiamonds = 4,
    kAwardCoupons = 5,
    kAwardPhoneMoney = 8,     // hundredths
    kAwardFragmentFirst = 9,  // plus the fragment's star index
    kAwardFragmentLast = 13,
};

/// What a shake of the money tree gave last.
enum enTreePrizeType : int {
    kTreePrizeNone = -1,
    kTreePrizeCoins = 0,
    kTreePrizeDiamonds = 1,
};

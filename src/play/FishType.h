#pragma once

/// A fish kind: the row of the fish table. The plain kinds are named after their pictures.
enum enFishType : int {
    kFishLv01 = 0,
    kFishLv02 = 1,
    kFishLv03 = 2,
    kFishLv04 = 3,  // rests now and then
    kFishLv05 = 4,
    kFishLv06 = 5,
    kFishLv07 = 6,
    kFishLv08 = 7,
    kFishLv09 = 8,
    kFishLv10 = 9,
    kFishBomb = 10,
    kFishLv12 = 11,
    kFishBonus = 12,
    kFishCallTicket = 13,
    kFishBoss = 14,
    kFishLineLow = 15,  // rooms 0 and 1
    kFishLineMid = 16,  // room 2
    kFishGoldenLv08 = 17,
    kFishGoldenLv10 = 18,
    kFishGoldenLv12 = 19,
    kFishUnseenA = 20,
    kFishRandomLook = 21,
    kFishUnseenB = 22,
    kFishTintedLv01 = 23,
    kFishTintedLv02 = 24,
    kFishTintedLv03 = 25,
    kFishTintedLv04 = 26,
    kFishTintedLv05 = 27,
    kFishLineHigh = 28,  // room 3
    kFishSubmarine = 29,
};

inline constexpr int kFishKindCount = 30;

/// Who fired a shot.
enum enBullSourcse : int {
    kSourceFort = 0,
    kSourceSubmarine = 1,
};

constexpr bool isLineFish(enFishType kind) {
    return kind == kFishLineLow || kind == kFishLineMid || kind == kFishLineHigh;
}

constexpr enFishType lineFishOfRoom(int room) {
    return room == 2 ? kFishLineMid : room == 3 ? kFishLineHigh : kFishLineLow;
}

constexpr bool isGoldenFish(enFishType kind) {
    return kind >= kFishGoldenLv08 && kind <= kFishGoldenLv12;
}

/// The kinds whose catch may drop call coupons and counts toward the treasure map.
constexpr bool isCouponFish(enFishType kind) {
    return kind == kFishCallTicket || isGoldenFish(kind);
}

#pragma once

/// Key of the fort table: the cannon levels 0 to 21, then the special weapons' own records.
enum enFortType : int {
    kFortLevelMin = 0,
    kFortLevelMax = 21,
    kFortCannon = 100,
    kFortBombFish = 102,
    kFortLinkCannon = 103,
    kFortLianSuo = 105,
    kFortYiWang = 106,
    kFortDoubleTime = 107,
    kFortWanPao = 108,
    kFortYeCha = 109,
};

/// Types 0 to 9 are the nets that a player may choose; the rest belong to weapons and fish.
enum enBulletType : int {
    kBulletNet = 0,
    kBulletRocket = 1,
    kBulletRicochet = 2,
    kBulletLaser = 3,
    kBulletSnowflake = 4,
    kBulletTrident = 5,
    kBulletLightning = 6,
    kBulletBlackHole = 7,
    kBulletSplit = 8,
    kBulletHoming = 9,
    kBulletCannonBeam = 110,
    kBulletLinkSegment = 120,
    kBulletHarpoon = 130,
    kBulletChainNet = 140,
    kBulletBigNet = 150,
    kBulletBombFish = 160,
    kBulletBossScreen = 170,
    kBulletShell = 180,
};

constexpr int kChoosableBulletCount = 10;

constexpr bool isChoosableBullet(int type) {
    return type >= kBulletNet && type <= kBulletHoming;
}

/// The role of a cannon on its seat. The four side cannons serve the cannon-field weapon.
enum enSubFortType : int {
    kSubFortMain = 0,
    kSubFortSecond = 1,
    kSubFortSide0 = 2,
    kSubFortSide1 = 3,
    kSubFortSide2 = 4,
    kSubFortSide3 = 5,
};

/// The special weapon that a cannon runs.
enum enFortCOMType : int {
    kCOMNone = 0,
    kCOMTurntable = 1,
    kCOMCannon = 3,
    kCOMLinkCannon = 4,
    kCOMDoubleTime = 5,
    kCOMYeCha = 6,    ///< harpoon gun
    kCOMLianSuo = 7,  ///< chain net
    kCOMWanPao = 8,   ///< cannon field
    kCOMYiWang = 9,   ///< big net
};

enum enCOMState : int {
    kCOMStateReady = 1,
    kCOMStateRunning = 2,
    kCOMStateStopped = 3,
    kCOMStateIdle = 5,
};

/// How far the cannon has led its weapon, or its prize wheel, through its life.
enum enCOMStep : int {
    kCOMStepCreated = 0,
    kCOMStepReady = 1,
    kCOMStepStarting = 2,
    kCOMStepRunning = 3,
    kCOMStepEnding = 4,
    kCOMStepIdle = 5,
};

/// The icon of the win banner. The banner draws the weapons and the two submarine types only.
enum enShowMoneyType : int {
    kShowMoneyPlain = 0,
    kShowMoneyCannon = 1,
    kShowMoneyDoubleTime = 2,
    kShowMoneyYeCha = 3,
    kShowMoneyLianSuo = 4,
    kShowMoneyWanPao = 5,
    kShowMoneyYiWang = 6,
    kShowMoneyBombFish = 8,
    kShowMoneyBonusFish = 11,
    kShowMoneyDailyLogin = 13,
    kShowMoneySubPayout = 113,
    kShowMoneySubLevelUp = 114,
};

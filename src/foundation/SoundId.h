#pragma once

/// The ids of the resource list's sound rows.
enum enSoundId : int {
    kSoundShot = 3,
    kSoundCoin = 4,
    kSoundLevelUp = 5,
    kSoundBomb = 8,
    kSoundCoinFountain = 14,
    kSoundChangeFort = 17,
    kSoundWeaponCharge = 18,  // a beam or one-shot weapon is ready
    kSoundWeaponReady = 19,   // a timed weapon or the prize wheel is ready
    kSoundWinBanner = 20,
    kSoundMoneyBonus = 21,
    kSoundWheelStop = 30,  // also a special weapon's end
    kSoundEmptyFort = 31,
    kSoundCoinArrive = 32,
    kMusicBoss = 34,
    kSoundContestResult = 35,
    kSoundBossAttack = 36,
    kSoundBossAlarm = 37,
    kSoundBossDeath = 38,
    kVoiceChainNet = 40,
    kVoiceLinkCannon = 41,
    kVoiceDoubleTime = 42,
    kVoiceCannonField = 43,
    kVoiceHarpoon = 44,
    kVoiceBigNet = 45,
    kSoundShotType5 = 47,  // also the harpoon
    kSoundShotType4 = 48,
    kSoundShotType2 = 49,
    kSoundShotType6 = 50,
    kSoundShotType3 = 51,
    kSoundShotType8 = 52,
    kSoundShotType7 = 53,
    kSoundNetType2 = 54,
    kSoundVortex = 55,
    kSoundLinkBeam = 56,
    kSoundChainShot = 57,
    kSoundChainLink = 58,
    kMusicWeapon = 59,
    kSoundEnter = 60,
    kSoundEggSmash = 66,
    kSoundSubLaunch = 67,
    kSoundWheelSpin = 69,  // also a critical hit
    kSoundRingBonus = 70,
    kSoundHighFish = 71,
    kVoiceBonusFirst = 72,
    kVoiceBonusLast = 74,
    kSoundShotType1 = 75,
    kSoundBigNetShot = 76,
    kSoundCannonFieldShot = 77,
    kSoundDiamondFountain = 78,
    kVoiceContestWarning = 79,
    kSoundCardFan = 80,
    kSoundClaim = 81,
    kSoundJackpot = 82,
    kSoundReward = 83,
    kSoundTowerOpen = 84,
    kSoundTowerDone = 85,
    kSoundLeaveRoom = 86,
    kVoiceSkillAim = 87,  // plus the enSkillType
    kVoiceSkillFreeze = 88,
    kVoiceSkillSpeed = 89,
    kSoundTreeShake = 90,
    kSoundUpgrade = 91,
    kSoundRewardShow = 92,
    kSoundShotType9 = 93,
    kSoundNetType9 = 94,
    kSoundGoldFishLand = 95,
    kMusicRoomFirst = 100,  // plus the room
    kMusicTide = 104,
    kMusicTreasure = 105,
    kSoundFirework = kMusicTreasure,  // one row serves both
    kVoiceAnnouncerFirst = 200,
    kVoiceAnnouncerLast = 236,
};

constexpr enSoundId roomMusic(int room) {
    return static_cast<enSoundId>(kMusicRoomFirst + room);
}

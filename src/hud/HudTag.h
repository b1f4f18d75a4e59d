#pragma once

/// Tags of the HUD's buttons. `CUIManager::menuCallback` acts by them, so a copy of a button
/// (the tutorial makes some) needs only the same tag.
enum enHudButton : int {
    kHudFortUp = 7,
    kHudFortDown = 8,
    kHudSubmarine = 17,
    kHudSpeaker = 18,
    kHudShop = 19,
    kHudRedPacket = 20,
    kHudSkillAim = 26,
    kHudSkillFreeze = 27,
    kHudSkillSpeed = 28,
    kHudTurnTable = 65,
    kHudAutoFire = 85,
    kHudCallActivity = 86,
    kHudReturn = 97,
    kHudGiftPack = 101,
    kHudTower = 102,
    kHudFreeMoney = 104,
    kHudGoldEgg = 105,
    kHudSubShortcut = 106,
    kHudTreasureBox = 107,
    kHudTreasureDraw = 108,
    kHudTreasureClaim = 109,
    kHudTreasureMap = 110,
};

/// Tags of the HUD's other nodes.
enum enHudTag : int {
    // Children of the play layer.
    kHudTagLevelUpBoard = 15,
    kHudTagSpeakerMenu = 18,
    kHudTagSeatPanel = 48,  ///< Two for each seat: 48 + 2 * seat and the next.
    kHudTagWaitSign = 54,   ///< Seat 1; seat 2 has the next.
    kHudTagMainMenu = 56,
    kHudTagSubmarineMenu = 57,
    kHudTagSwimFish = 63,
    kHudTagLinkCannonHelp = 66,
    kHudTagEffectLayer = 70,
    kHudTagBarrage = 90,
    kHudTagGoldFishMenu = 111,

    // Inside the seat panels.
    kHudTagExpBar = 2,
    kHudTagPowerBar = 4,
    kHudTagCoins = 9,  ///< Plus the seat.
    kHudTagLevel = 14,
    kHudTagDiamonds = 72,
    kHudTagPortrait = 73,
    kHudTagName = 74,
    kHudTagHead = 78,  ///< Plus the seat.

    kHudTagVip = 84,

    // Inside the effect layer.
    kHudTagRedPacketTime = 69,
    kHudTagEffectLayer2 = 71,

    // On buttons.
    kHudTagSkillCount = 45,
    kHudTagCoupons = 87,
    kHudTagTurnTablePrice = 96,
    kHudTagScoreBadge = 99,
    kHudTagScore = 100,
    kHudTagSkillPrice = 103,

    // On the level-up board.
    kHudTagRewardCoins = 16,
    kHudTagRewardDiamonds = 92,
    kHudTagLevelUpTitle = 93,
    kHudTagLevelUpNumber = 94,
    kHudTagVipStamp = 95,
};

/// Where a flying reward lands; see `CUIManager::getCallOrFortPoint`.
enum enGetPoint : int {
    kPointSeat = 0,
    kPointCoupons = 1,
    kPointContestScore = 2,
    kPointSubmarine = 3,
    kPointTower = 4,
    kPointTreasureBox = 5,
};

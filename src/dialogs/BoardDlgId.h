#pragma once

/// The numbered popups that CUIManager::showBoardDlg opens.
enum enBoardDlgId : int {
    kDlgClose = -1,  // closes the open board

    kDlgBuyBullet = 200,  // plus the bullet type, 1 to 9
    kDlgBuyTurntable = 250,
    kDlgDoubleGunTrial = 301,

    kDlgExchangeTooPoor = 303,
    kDlgExchangeConfirm = 304,
    kDlgPhoneNeeded = 305,
    kDlgRoomNeedsCoins = 306,
    kDlgShopNeedsDiamonds = 307,
    kDlgNextRoom1 = 308,
    kDlgNextRoom2 = 309,
    kDlgNextRoom3 = 310,
    kDlgExitGame = 311,
    kDlgLeaveRoom = 312,
    kDlgGoldOffer = 314,
    kDlgRoomOutgrown = 316,
    kDlgGift = 317,
    kDlgWheelNeedsCoupons = 318,
    kDlgWheelNoSpins = 319,
    kDlgWheelPrize = 320,
    kDlgZbPackOffer = 322,
    kDlgTowerAward = 323,
    kDlgGoodComment = 324,
    kDlgWzPackOffer = 327,
    kDlgBwPackOffer = 328,
    kDlgRoomNeedsLevel = 331,
    kDlgPhoneAccepted = 332,
    kDlgTowerPrompt = 333,  // set aside for a prompt over the tower panel; no board is built for it
    kDlgTowerSkipWait = 334,
    kDlgSubPrompt1 = 336,  // 336 and 338 are set aside for prompts over the submarine panel; no board is built for them
    kDlgSubPrompt2 = 338,
    kDlgFragmentFused = 339,
    kDlgEggNeedsDiamonds = 340,
    kDlgEggLocked = 341,
    kDlgFirstTopUpOffer = 342,
    kDlgSubNeedsFragment = 343,
    kDlgSubLocked = 344,
    kDlgFreeMoney = 345,
    kDlgDiamondOffer = 346,
    kDlgVideoReward = 347,
    kDlgMonthCardOffer = 348,
    kDlgTowerRoomLimit = 349,
    kDlgTreasureConsolation = 351,
    kDlgTreasureCell = 352,
    kDlgTreasureFinished = 353,
    kDlgTreasureLocked = 354,
    kDlgPromotion = 355,

    kDlgPurchaseResult = 1000,  // plus the billing index or the built-in shop's item id
    kDlgMonthCardResult = 1029,
    kDlgBulletBought = 1200,  // plus the bullet type, 1 to 9
};

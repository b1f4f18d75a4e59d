#pragma once

/// Interface moments reported to the Java part, which decides what follows from them.
enum enJavaEvent : int {
    kEventExit = 0,
    kEventMoreGames = 2,
    kEventService = 3,
    kEventHudButton = 6,
    kEventLoadingDone = 7,
    kEventSideMenuOpen = 8,
    kEventLeaveRoomPrompt = 9,
    kEventPackOffer = 10,
    kEventReissueOrders = 24,
    kEventLoginQQ = 29,
    kEventLoginWeChat = 30,
    kEventLogout = 31,
    kEventBdButton = 32,
    kEventPaste = 33,
    kEventVideoReward = 50,
    kEventShopClosed = 51,
    kEventLobbySideMenu = 52,
    kEventShopOpened = 53,
    kEventPlayLayerShown = 54,
    kEventPackPromptConfirmed = 55,
};

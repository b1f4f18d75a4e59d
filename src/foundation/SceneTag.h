#pragma once

/// Tags of the screens that hang on the scene's root. Each is also that screen's z order.
enum enSceneTag : int {
    kTagLoginLayer = 3,
    kTagShop = 5,
    kTagHelpPanel = 8,
    kTagSpareLayer = 11,
    kTagSideMenu = 14,
    kTagProfileEditor = 18,
    kTagRedPacket = 19,
    kTagExchange = 21,
    kTagTutorial = 22,
    kTagBoardDlg = 24,
};

/// The layer that the back key acts on.
enum enBackKeyLayer : int {
    kBackKeyPlay = 0,
    kBackKeySideMenu = 1,
    kBackKeyShop = 2,
    kBackKeyNone = 3,
    kBackKeyHelp = 7,
    kBackKeyRedPacket = 9,
    kBackKeyBlocked = 12,
};

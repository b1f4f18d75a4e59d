#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/DataRecords.h"
#include "lobby/BlackLoadType.h"
#include "lobby/Rooms.h"

class ActContinuousTopUp;
class ActCorona;
class ActRankLayer;
class ActRebateDiamond;
class BlackLoadLayer;
class CMoneyTree;
class CTopUpAct;
class CUIButton;
class EditPortait;
class SmashGoldEgg;

// Where the player is between lobby and room; it selects the fade that `ClassicalMode::levelSpecial` runs.
enum enEnterState : int {
    kEnterInRoom = 0,  // also during the fade back to the lobby
    kEnterInLobby = 1,
    kEnterByGoButton = 2,
    kEnterByCard = 3,
    kEnterNextRoom = 4,
};

// The lobby: the player's bar, the activity and pack buttons, the carousel of rooms and the fades into and out of
// a room. It is a process-wide plain object that builds its nodes into the play layer, which releases it. It also
// keeps the activity dialogs and the one tutorial overlay.
class ClassicalMode {
public:
    enum LevelDir : int { kNextRoom = 0, kPreviousRoom = 1 };

    enum ButtonTag : int {
        kGoButton = 0,
        kServiceButton = 1,
        kSideMenuButton = 2,
        kRedPacketButton = 3,
        kPrizeWheelButton = 4,
        kRankButton = 5,
        kNoticeButton = 6,
        kVipButton = 7,
        kShopButton = 8,
        kPortraitButton = 9,
        kLeftArrow = 10,
        kRightArrow = 11,
        kTopUpButton = 12,
        kRebateButton = 14,
        kMoneyTreeButton = 15,
        kContinuousButton = 16,
        kFirstPackButton = 18,
        kMonthCardButton = 19,
        kPartnerButton = 20,
        kBwPackButton = 21,
        kWzPackButton = 22,
    };

    static ClassicalMode* getSingletonPtr();
    static void purgeRelease();
    void clear();

    // Build and refresh
    void init(engine::Node* layer);
    void DateUpdateUI(float dt);
    void setMenuUP();
    void enterToMenuUI();
    void enterToLoginUI();

    // Buttons and profile editor
    void menuCallback(engine::Node* sender);
    void createPlayerEdit();
    void removeEdit();
    void DateUpdate();
    // Rests the buttons and the carousel while a pop-up covers the lobby, or frees them again.
    void setCovered(bool covered);

    // Carousel
    bool touchBegan(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void setButtonArrow(bool enabled);

    // Entering and leaving rooms
    void goGame();
    void CardGoGame(int room);
    void nextMap();
    void levelSpecial();
    void gameToUi();

    // Offers and badges
    void selectRPBtnState(bool waiting);
    void OpenShakeMark();
    void callFuncShake();
    void actTUBtnState(bool on);
    void actDBtnState(bool on);
    void actCTBtnState();
    void setScPack(bool show);
    void setYkPack(bool show);
    void setWzBtnVisible(bool show);
    void setZblibShow();
    void GotoStatusChange();
    // Opens at most one pack offer. True when it did, or when offers are switched off.
    bool isLoginPopPackage(bool withMonthCardReward);
    void showNetwork();

    // Texts of the server
    void YkPackOffTime(const std::string& date);
    void OnceTagOffKey();
    void RankOffKeyName();

    // Rank board
    void createRankType(enRankType type);
    void createActRank();
    void setRankData();
    void CloseRank();
    void RankAcrens();

    // Tutorial
    void createBlackLoad(enBlackLoadType type);
    void removeBlackLoad();
    void switEduScene();

    // The local time in whole seconds since the epoch.
    static std::time_t getCurrentTimeInter();

    bool m_bPopupOpen = false;
    int m_nCurMap = 0;  // the carousel's room in the lobby, the running room in play
    enEnterState m_nEnterState = kEnterInLobby;

    engine::Weak<ActRankLayer> m_pActRank;
    engine::Weak<ActCorona> m_pActCorona;
    engine::Weak<CTopUpAct> m_pTopUpAct;
    engine::Weak<CMoneyTree> m_pMoneyTree;
    engine::Weak<SmashGoldEgg> m_pSmashGoldEgg;
    engine::Weak<ActContinuousTopUp> m_pContinuousTopUp;
    engine::Weak<ActRebateDiamond> m_pRebateDiamond;

    // Written by the HUD's timers; null in editions without them.
    engine::Weak<CUIButton> m_pRPButton;
    engine::Weak<engine::BitmapLabel> m_pRPTimeLabel;
    engine::Weak<engine::BitmapLabel> m_pBwTimeLabel;
    engine::Weak<engine::BitmapLabel> m_pWzTimeLabel;

private:
    ClassicalMode() = default;

    static ClassicalMode* s_pClassicalMode;
};

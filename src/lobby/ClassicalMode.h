#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/DataRecords.h"
#include "foundation/PlayerData.h"
#include "lobby/BlackLoadType.h"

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

/// Where the player is between lobby and room; it selects the fade that `ClassicalMode::levelSpecial` runs.
enum enEnterState : int {
    kEnterInRoom = 0,  // also during the fade back to the lobby
    kEnterInLobby = 1,
    kEnterByGoButton = 2,
    kEnterByCard = 3,
    kEnterNextRoom = 4,
};

/// The lobby: the player's bar, the activity and pack buttons, the carousel of rooms and the fades into and out of
/// a room. It is a process-wide plain object that builds its nodes into the play layer, which releases it. It also
/// keeps the activity dialogs and the one tutorial overlay.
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
    /// Ends the game as this build does it: through its store, after a prompt, or both.
    static void askToExit();
    /// Rests the buttons and the carousel while a pop-up covers the lobby, or frees them again.
    void setCovered(bool covered);
    /// Touches and buttons are ignored meanwhile.
    bool isResting() const;
    /// Where the go button stands in the window, for the lesson that points at it.
    engine::Vec2 goButtonCentre() const;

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
    /// Opens at most one pack offer. True when it did, or when offers are switched off.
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

    /// The local calendar time of a date YYMMDD and a time hhmmss, as seconds since the epoch, daylight saving aside.
    static std::time_t TimeDiff(long date, long time);
    /// The local time in whole seconds since the epoch.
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

    /// Written by the HUD's timers; null in editions without them.
    engine::Weak<CUIButton> m_pRPButton;
    engine::Weak<engine::BitmapLabel> m_pRPTimeLabel;
    engine::Weak<engine::BitmapLabel> m_pBwTimeLabel;
    engine::Weak<engine::BitmapLabel> m_pWzTimeLabel;

private:
    /// A room's card in the carousel.
    struct LevelBtn {
        engine::Weak<engine::Sprite> sprite;
        bool inFront = false;
    };

    static constexpr int kFadeUnderLobbyZ = -3;

    ClassicalMode() = default;

    // ClassicalMode.cpp
    void createActivityDialogs();
    void showRoots(bool show);
    void removeButtom();

    static ClassicalMode* s_pClassicalMode;
    engine::Weak<engine::Node> m_pLayer;
    engine::Weak<engine::Node> m_pLobbyNode;
    engine::Weak<engine::Node> m_pTopRoot;
    engine::Weak<engine::Node> m_pBottomRoot;

    // Buttons.cpp
    engine::MenuItem::Handler buttonHandler();
    engine::Placed<CUIButton> addLobbyButton(engine::Node* menu, const std::string& name, int tag);
    void setEditing(bool editing);

    engine::Weak<EditPortait> m_pEditPortait;

    // TopBar.cpp
    void buildTopBar();
    void buildRedPacketButton(engine::Node* holder, engine::Node* menu);

    engine::Weak<engine::Sprite> m_pTopBarLeft;
    engine::Weak<engine::Sprite> m_pTopBarRight;
    engine::Weak<engine::Node> m_pTopCenterNode;
    std::array<engine::Weak<CUIButton>, 6> m_pTopButtons;
    engine::Weak<CUIButton> m_pRankEventButton;
    engine::Weak<engine::Node> m_pRPBadge;
    engine::Weak<engine::Node> m_pRPFinger;

    // BottomBar.cpp
    void buildBottomBar();
    void buildPortrait(engine::Node* menu, engine::Size bar);
    engine::Node* buildGoButton(engine::Node* menu, engine::Size bar);
    void buildSmallButtons(engine::Node* menu, engine::Size bar);
    void showPortrait();
    void fitMoneyLabels(engine::Node* go);
    engine::Weak<engine::Node> m_pGoButton;

    std::array<engine::Weak<engine::Node>, 6> m_pPortraits;
    std::array<engine::Weak<engine::Label>, 3> m_pMoneyLabels;
    /// How wide each amount may grow before it shrinks, in the portrait button's units.
    std::array<float, 3> m_fMoneyRoom{};
    engine::Weak<engine::Label> m_pNameLabel;
    engine::Weak<engine::Label> m_pVipLabel;

    // SideButtons.cpp, Offers.cpp
    static engine::Action badgePulse();
    /// How far above the middle the activity column's button stands: they go above and below it by turns.
    static float getHeightSize(int index);
    void buildSideButtons();
    void buildActivityColumn(engine::Node* menu);
    void buildPackButtons(engine::Node* menu);
    /// The pack column's x for a button that swells to `swollen` of its picture.
    float packColumnX(engine::Node* button, float swollen) const;
    void buildDailyPackButtons(engine::Node* menu);
    void showDailyPacks(bool wz, bool bw);
    void MoonCordTime();

    engine::Weak<CUIButton> m_pTopUpButton;
    engine::Weak<engine::Node> m_pTopUpBadge;
    engine::Weak<CUIButton> m_pRebateButton;
    engine::Weak<engine::Node> m_pRebateBadge;
    engine::Weak<CUIButton> m_pContinuousButton;
    engine::Weak<engine::Node> m_pContinuousBadge;
    engine::Weak<CUIButton> m_pMoneyTreeButton;
    engine::Weak<engine::Node> m_pMoneyTreeBadge;
    engine::Weak<CUIButton> m_pScPackButton;
    engine::Weak<engine::Node> m_pScPackRing;
    engine::Weak<CUIButton> m_pMonthCardButton;
    engine::Weak<CUIButton> m_pBwButton;
    engine::Weak<CUIButton> m_pWzButton;

    // Carousel.cpp
    /// Wraps an index of -4 to 7 round the ring of rooms.
    static int CardID(int offset);
    void buildCarousel();
    engine::MenuItem* MapArrow(bool flipped, engine::Vec2 position);
    void LevelMoveChange(LevelDir dir);
    /// Every card takes its neighbour's place; the target comes to the front.
    void LevelSlide(LevelDir dir, int target);
    /// Brings a room's card at once to where the front card stood when the room was entered, the others round it.
    void arrangeCards(int front);
    /// Slides a card to its place, growing or shrinking on the way.
    void CardSpecially(engine::Vec2 position, int room, float seconds, float scale);
    /// Remembers where each card stands.
    void keepCardPlaces();
    void flashRoomFrame();
    void callFuncChooseMapEffEnd();

    std::vector<LevelBtn> m_vLevelBtns;
    /// A glint on each card, shown on the front one; null in editions without it.
    std::array<engine::Weak<engine::Sprite>, kRoomCount> m_pSceneEffects;
    /// Where each room's card stood when the lobby was built, or when a room was last entered.
    std::array<engine::Vec2, kRoomCount> m_ptCardSlots;
    engine::Weak<engine::Menu> m_pCardMenu;
    std::array<engine::Weak<engine::MenuItem>, 2> m_pArrows;
    engine::Weak<engine::Sprite> m_pRoomFrame;
    engine::Vec2 m_ptTouchBegin;
    engine::Vec2 m_ptTouchEnd;
    int m_nFrontCard = 0;

    // RoomEntry.cpp
    /// Selects the room that the go button leads to.
    void backUIMap();
    /// Prepares the entry into the best room that the player's coins and level allow.
    void MoneyGoMap();
    void prepareEntry(enEnterState how);
    void enterRoom();
    void slideOut();
    void MapChange();
    void showBackground();
    void removeFadeLayer();
    void RecoverCard();

    engine::Weak<engine::ColorLayer> m_pFadeLayer;
    bool m_bInTransition = false;
    int m_nShownMap = 0;  // the room whose map is the background

    // Tutorial.cpp
    void closePanelsForTutorial(enBlackLoadType type);

    engine::Weak<BlackLoadLayer> m_pBlackLoad;
};

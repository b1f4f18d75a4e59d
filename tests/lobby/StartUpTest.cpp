/*
 * Follows the game from the loading screen through login into the lobby, and then the side menu
 * there and in a room. The tests play the server with answer() and the platform with
 * onMsgFromJava(), and check the events and message bodies that the game sent out through the
 * recorded java object. Menu tests go through open(), which needs a side menu on screen and waits
 * until its slide is over.
 */
#include "dialogs/BoardDlgId.h"
#include "foundation/Config.h"
#include "foundation/Global.h"
#include "foundation/JavaEvent.h"
#include "foundation/NetMsg.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/LoginLayer.h"
#include "lobby/PauseLayer.h"
#include "play/GameScene.h"
#include "play/SceneManager.h"
#include "support/GameTest.h"

using namespace engine;

using StartUp = GameTest;

TEST_F(StartUp, LoadingWaitsWithAFullBarForTheServersFirstAnswer) {
    launch();
    runFor(20);
    ASSERT_TRUE(CGlobal::getSingleton().m_bLoading);
    // ElementsAre with a single body also proves that the login was sent just once in the 20
    // seconds.
    EXPECT_THAT(java.bodies(kMsgLogin), testing::ElementsAre(R"({"A1":0})"));
    // The bar counts as full when it is as wide as its whole image in the atlas.
    EXPECT_EQ(nodeShowing("loading.png")->width(), frames().get("loading.png")->rect.size.width);

    answer(kMsgLoginRes, R"({"res":999})");
    step();
    EXPECT_TRUE(shows("btn_start.png"));
    EXPECT_EQ(CGlobal::sceneRoot()->child(CGameScene::kLogoLayer), nullptr);
    EXPECT_THAT(java.events, testing::IsSupersetOf({kEventLoadingDone, kEventPlayLayerShown}));
}

TEST_F(StartUp, ImpatientTapsEnterTheLobbyOnce) {
    finishLoading();
    // No time runs between the taps in this loop, so they can arrive before the lobby has taken
    // over; nEnterUiNum shows that one of them counted.
    for (int i = 0; i < 10; ++i) tap(Vec2(30, 600));
    runFor(2);
    EXPECT_EQ(player().nEnterUiNum, 1);
    EXPECT_EQ(CGlobal::screen(kTagLoginLayer), nullptr);
}

TEST_F(StartUp, OfflineANewDayRenewsThePacksWithoutTheDailyDialog) {
    finishLoading();
    player().nEnterUiNum = 3;
    player().nZBPackDayNum = {1, 1, 1};
    // The flag starts out true, so finding it false afterwards proves that entering the lobby
    // withdrew it.
    CGlobal::m_bLoginBonus = true;
    CGlobal::m_lNewTime = 20260310;
    tap("btn_start.png");
    runFor(2);
    EXPECT_FALSE(CGlobal::m_bLoginBonus);
    EXPECT_EQ(CDataMgr::instance().playtime, 20260310);
    EXPECT_THAT(player().nZBPackDayNum, testing::Each(0));
}

class SideMenu : public GameTest {
protected:
    static CPauseLayer& menu() { return *CGlobal::screen<CPauseLayer>(kTagSideMenu); }
    static void open() {
        menu().show(true);
        runFor(0.5f);
    }
};

TEST_F(SideMenu, EndsInItsPlaceHoweverItsSlidesAreInterrupted) {
    enterLobby();
    open();
    const Rect shownAt = nodeShowing("MenuBtn_Play.png")->worldBounds();
    // The order includes showing a shown menu and hiding a hidden one. It ends with true, so any
    // offset that a broken-off slide left behind would show in the exact comparison of the bounds.
    for (const bool show : {true, false, false, true, false, true}) {
        menu().show(show);
        step(5);
    }
    runFor(0.5f);
    EXPECT_EQ(nodeShowing("MenuBtn_Play.png")->worldBounds(), shownAt);

    tap("MenuBtn_Play.png");
    runFor(0.5f);
    EXPECT_FALSE(shows("MenuBtn_Play.png"));
    EXPECT_EQ(CGlobal::getSingleton().m_nBackKeyLayer, kBackKeyPlay);
}

TEST_F(SideMenu, SwitchesTheSoundAndHandsTheBackKeyToTheShop) {
    enterLobby();
    open();
    tap("MenuBtn_SoundOn.png");
    EXPECT_FALSE(CDataMgr::instance().music);
    EXPECT_TRUE(CSoundManager::getSingleton().m_bClose);
    EXPECT_TRUE(shows("MenuBtn_SoundOff.png"));

    tap("MenuBtn_BuyCoin.png");
    runFor(0.5f);
    EXPECT_EQ(CGlobal::getSingleton().m_nBackKeyLayer, kBackKeyShop);
}

TEST_F(SideMenu, LeavingTheLobbyGoesThroughTheStoreThePromptOrBoth) {
    enterLobby();
    const struct {
        int configId;
        bool store;
        bool prompt;
    } builds[] = {{0, false, true}, {5, true, false}, {6, true, true}};
    for (const auto& build : builds) {
        SCOPED_TRACE(build.configId);
        gameConfig().configId = build.configId;
        // Events pile up across the builds; without this the exit event of build 5 would be
        // counted again for build 6.
        java.clear();
        open();
        tap("MenuBtn_ComeBack.png");
        // The bool converts to 0 or 1, so a build with a store has to send exactly one exit event.
        EXPECT_EQ(std::ranges::count(java.events, kEventExit), build.store);
        EXPECT_EQ(CGlobal::screen(kTagBoardDlg) != nullptr, build.prompt);
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
        runFor(0.5f);
    }
}

TEST_F(SideMenu, LoggingOutAndInAgainInARoomDoesNotDrawTheLobbyOverIt) {
    launch();
    gameConfig().nPackageID = 0;
    enterRoom();
    open();
    tap("MenuBtn_zhuxiao.png");
    runFor(0.5f);
    tap("ui_wxplay.png");
    EXPECT_THAT(java.events, testing::IsSupersetOf({kEventLogout, kEventLoginWeChat}));

    // Plays the platform's answer to the login: the login screen goes away and the room has to be
    // still there, without the lobby's cards.
    CGlobal::onMsgFromJava(2, 0);
    runFor(2);
    EXPECT_TRUE(CSceneManager::getSingletonPtr()->m_bInGame);
    EXPECT_FALSE(shows("ui_wxplay.png"));
    EXPECT_FALSE(shows("bg/Background_000_mini.png"));
}

TEST_F(SideMenu, AfterLoggingOutAndInTheFrontCardsRoomPlaysOnItsOwnMap) {
    setup.edition = "moRes";
    launch();
    gameConfig().nPackageID = 0;
    enterLobby();
    ASSERT_EQ(ClassicalMode::getSingletonPtr()->m_nCurMap, 0);
    drag({480, 300}, {380, 300}, 2);
    runFor(1);
    ASSERT_EQ(ClassicalMode::getSingletonPtr()->m_nCurMap, 1);

    open();
    tap("MenuBtn_zhuxiao.png");
    runFor(0.5f);
    CGlobal::onMsgFromJava(2, 0);
    runFor(2);
    tap(Vec2(480, 300));
    runFor(2);

    // The lobby's m_nCurMap and the scene's m_nMapIndex are separate values. After the new login
    // both have to name room 1, and so do the background and the music; otherwise the player would
    // enter one room and see another.
    const CSceneManager* level = CSceneManager::getSingletonPtr();
    ASSERT_TRUE(level->m_bInGame);
    EXPECT_EQ(ClassicalMode::getSingletonPtr()->m_nCurMap, 1);
    EXPECT_EQ(level->m_nMapIndex, 1);
    EXPECT_TRUE(shows("bg/Background_001.jpg"));
    EXPECT_FALSE(shows("bg/Background_000.jpg"));
    EXPECT_EQ(CSoundManager::getSingleton().m_nCurMusic, roomMusic(1));
}

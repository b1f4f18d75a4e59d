/*
 * Drives a whole game through launch, leaving, returning and muting, and checks what each of these
 * does to the save, the room, the open screens and the outgoing messages. The tests act on the app
 * through the fixture's base class and then read the singletons, the save in the home directory
 * and the messages collected in java. Time does not pass by itself here: frames are stepped and
 * seconds are skipped. That lets the tests sit exactly on a limit, such as 14 against 15 seconds
 * away.
 */
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/ActionManager.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/ImageManager.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "foundation/SoundManager.h"
#include "hud/UIManager.h"
#include "lobby/PauseLayer.h"
#include "play/SceneManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

class LifeCycle : public GameTest {
protected:
    // The seconds are skipped between the two calls, so they count as time away. The extra second
    // of running lets the game act on the return before the caller checks it.
    void stayAway(int seconds) {
        app().enterBackground();
        skipSeconds(seconds);
        app().enterForeground();
        runFor(1);
    }
    static bool inRoom() { return CSceneManager::getSingletonPtr()->m_bInGame; }
};

TEST_F(LifeCycle, ABrokenDataFileStopsTheLaunchAndLeavesTheSave) {
    // Holds a single player key. A save made by the game would write the others too, so the
    // comparison at the end shows that none was made.
    const std::string save =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
        "<GameData><AppInfo/><PlayerInfo><coin>5</coin></PlayerInfo><BulletInfo/></GameData>";
    home.write("gamedata.xml", save);
    home.write("assets/teResEn/data/path.krel", "x");
    internal::CaptureStderr();
    EXPECT_FALSE(launch());
    EXPECT_EQ(internal::GetCapturedStderr(), "teResEn/data/path.krel: the file is too short\n");
    EXPECT_EQ(director().scene(), nullptr);
    EXPECT_EQ(home.read("gamedata.xml"), save);
}

TEST_F(LifeCycle, ImagesLoadOneAFrameBeforeTheSharedNodesAppear) {
    ASSERT_TRUE(launch());
    const CImageManager& images = CImageManager::getSingleton();
    // The cap of 1000 frames keeps a loader that never finishes from hanging the run; the index
    // check after the loop then reports it.
    for (int frame = 0; frame < 1000 && !images.m_bLoadFinish; ++frame) {
        ASSERT_FALSE(CGlobal::getSingleton().m_pNetBatch || CGlobal::m_bThreadLoadFile);
        const int before = images.m_nLoadIndex;
        step();
        // A frame may load no image at all, but never two.
        ASSERT_LE(images.m_nLoadIndex, before + 1);
    }
    EXPECT_EQ(images.m_nLoadIndex, std::ssize(CFileManager::getSingleton().m_vecImageInfo));
    EXPECT_TRUE(CGlobal::getSingleton().m_pNetBatch && CGlobal::m_bThreadLoadFile);

    CActionManager::addAction("Fish_Lv15_Move", 2, 3);
    EXPECT_FLOAT_EQ(CActionManager::getAnimate("Fish_Lv15_Move").duration(), 0.5f);
    EXPECT_FALSE(CActionManager::getAnimate("no such animation"));
}

TEST_F(LifeCycle, LeavingSavesAndSyncsAndFifteenSecondsEndTheRoom) {
    enterRoom();
    goOnline();
    player().coin.setValue(4321);
    // Drops the messages from entering the room and going online, so that the lists below hold
    // only what leaving and returning sent.
    java.clear();
    stayAway(14);
    EXPECT_EQ(saved("coin"), "4321");
    EXPECT_THAT(java.bodies(kMsgMoneySync), ElementsAre(StartsWith(R"({"A1":4321,)")));
    EXPECT_THAT(java.bodies(kMsgLogin), IsEmpty());
    EXPECT_TRUE(inRoom());

    // One second more than before ends the room, so the limit itself already counts as too long.
    stayAway(15);
    EXPECT_FALSE(inRoom());
}

TEST_F(LifeCycle, APaymentOrAVideoKeepsTheRoomForOneReturn) {
    enterRoom();
    CJniMgr::purchase(1);
    app().enterBackground();
    skipSeconds(60);
    // Arrives while the app is still in the background, so the purchase is already answered when
    // the return is handled. The room must be kept even then.
    native::addCoin(-1);
    app().enterForeground();
    EXPECT_TRUE(inRoom());

    CUIManager::getSingletonPtr()->m_bVideoPending = true;
    stayAway(60);
    EXPECT_TRUE(inRoom());

    // Without a pending video the same 60 seconds end the room, which also shows that the earlier
    // purchase excused one return only.
    CUIManager::getSingletonPtr()->m_bVideoPending = false;
    stayAway(60);
    EXPECT_FALSE(inRoom());
}

TEST_F(LifeCycle, ReturningToTheLobbyLogsInAgainAndClosesWhatIsOpen) {
    enterLobby();
    player().m_nReportCoupon = 7;
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgExitGame);
    CGlobal::screen<CShopLayer>(kTagShop)->show(true, 0, true, true);
    CGlobal::screen<CPauseLayer>(kTagSideMenu)->show(true);
    // With the flag down, a return closes the side menu but leaves the dialog and the shop open.
    // With it up, as further below, both close and the flag is cleared.
    CDataMgr::instance().m_bDialogOpen = false;
    java.clear();
    stayAway(1);
    EXPECT_THAT(java.bodies(kMsgLogin), ElementsAre(R"({"A1":7})"));
    EXPECT_FALSE(CGlobal::screen<CPauseLayer>(kTagSideMenu)->m_bShow);
    EXPECT_TRUE(CGlobal::screen(kTagBoardDlg) && CGlobal::screen(kTagShop)->isVisible());

    CDataMgr::instance().m_bDialogOpen = true;
    stayAway(1);
    EXPECT_FALSE(CGlobal::screen(kTagBoardDlg) || CGlobal::screen(kTagShop)->isVisible());
    EXPECT_FALSE(CDataMgr::instance().m_bDialogOpen);
}

TEST_F(LifeCycle, SoundOffRefusesEffectsAndMutesTheMusic) {
    CSoundManager& sound = CSoundManager::getSingleton();
    sound.loadSound({.name = "click", .id = 1, .type = 1});
    sound.loadSound({.name = "tune", .id = 2});
    sound.closeSound(true);
    sound.playEffect(1);
    sound.playMusic(2);
    // Sound 3 was never loaded, so the request changes nothing and 2 stays the current music.
    sound.playMusic(3);
    EXPECT_EQ(audio().timesPlayed("sound/click.ogg"), 0);
    EXPECT_EQ(audio().currentMusic(), "sound/tune.ogg");
    EXPECT_EQ(sound.m_nCurMusic, 2);
    EXPECT_EQ(audio().musicVolume(), 0);

    // The muted tune was started at volume 0, so it only needs its volume raised. The refused
    // effect is not made up for: the count of 1 comes from the call below.
    sound.closeSound(false);
    sound.playEffect(1);
    EXPECT_EQ(audio().timesPlayed("sound/click.ogg"), 1);
    EXPECT_EQ(audio().musicVolume(), 0.5f);
}

}  // namespace

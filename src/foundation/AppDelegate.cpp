/*
 * Takes the app from launch through its trips to the background to its end. Launch loads
 * configuration and saved data before the first scene exists, and a DataError on the way stops it.
 * Leaving the screen saves the data and notes the time and whether a payment was open; returning
 * reads both to decide whether the player keeps the seat. Destruction removes the scene before the
 * singletons that its layers use.
 */
#include "foundation/AppDelegate.h"

#include <cstdlib>
#include <iostream>

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/SubmarineUI.h"
#include "dialogs/ShopLayer.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/ImageManager.h"
#include "foundation/JniMgr.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/PauseLayer.h"
#include "play/FishManager.h"
#include "play/GameScene.h"
#include "play/ProbabilityManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{960, 640};
/// A player who stays away longer loses the seat.
constexpr std::time_t kMaxSecondsAway = 14;

/// Everything up to the first scene. Throws DataError.
void setUp() {
    CGlobal::setCurLanguage(CGlobal::kEditionLanguage);
    CGlobal::initConfigParams();
    // Must precede initConfig, which reads this id to choose the payment channel and reads the
    // configuration parameters for the about text.
    CGlobal::m_nProvidersId = CJniMgr::getProvidersId();
    Config::initConfig();
    if (!CDataMgr::instance().init()) throw DataError(CDataMgr::s_strDataName, "it can be neither read nor created");
    StatiHelper::setStat_Key();
    StatiHelper::sendCriticalPathdata(kPathStartGame);

    // The settings exist only after initConfig, so this cannot move further up.
    director().setShowStats(gameConfig().showFPS);
    srand48(engine::clock().randomSeed());
    // Nodes placed through Convertor depend on these sizes, so they are set before launch creates
    // the scene.
    Convertor::setVirtualResolution(director().windowSize(), kDesignSize);
    textures().setDefaultFormat(PixelFormat::kRGBA4444);
    CFileManager::getSingleton().readConfigXml();
}

bool isPlayLayerUp() {
    const CGlobal& global = CGlobal::getSingleton();
    // The scene pointer is tested before it is followed, so this may be asked at any moment, even
    // before a scene exists.
    return global.m_bMenuUI && global.m_pGameScene && global.m_pGameScene->m_nCurLayer == CGameScene::kPlayLayer;
}

// Call this only while the play layer is up: the HUD and lobby singletons are used without a test.
// The panels themselves may be absent or hidden, and each is tested before it is closed.
void closeModalPanels() {
    const CUIManager* hud = CUIManager::getSingletonPtr();
    ActCorona* wheel = ClassicalMode::getSingletonPtr()->m_pActCorona;

    if (Node* board = CGlobal::screen(kTagBoardDlg)) board->removeFromParent();
    if (auto* shop = CGlobal::screen<CShopLayer>(kTagShop); shop && shop->isVisible()) shop->show(false, 0, true, true);
    if (CGlobal::getSingleton().m_bTurntableOpen && wheel) wheel->closeInputBox();
    if (hud->m_pTowerTask && hud->m_pTowerTask->m_bShow) hud->m_pTowerTask->setTowerTaskShow(false);
    if (auto* packet = CGlobal::screen<RedPacketLayer>(kTagRedPacket); packet && packet->isVisible()) {
        packet->removeRedLayer();
    }
    if (hud->m_pSubmarineUI && hud->m_pSubmarineUI->m_bShow) hud->m_pSubmarineUI->setSubmarineUIShow(false);
    if (Node* help = CGlobal::screen(kTagHelpPanel)) {
        help->removeFromParent();
        CDataMgr::player().DoubleGunHelp = 0;
    }
    // The flag that enterForeground tests before calling this; left set, it would send the next
    // return through here again.
    CDataMgr::instance().m_bDialogOpen = false;
}

}  // namespace

AppDelegate::~AppDelegate() {
    // The scene goes first: its layers use the managers until they are gone.
    director().runScene(nullptr);
    endFrame();

    CProbabilityManager::purgeRelease();
    CSceneManager::purgeRelease();
    CFishManager::purgeRelease();
    CUIManager::purgeRelease();
    CImageManager::purgeRelease();
    CFileManager::purgeRelease();
    CGlobal::purgeRelease();
    endFrame();
    // Loading is stopped first, so that none is still under way when the audio engine ends.
    CSoundManager::getSingleton().stopLoadingThread();
    audio().end();
}

bool AppDelegate::launch() {
    try {
        // Only DataError is turned into a false result; another exception would pass on to the
        // caller.
        setUp();
    } catch (const DataError& error) {
        // Said on stderr, naming the file, so that a launch that stops is not a silent one.
        std::cerr << error.what() << '\n';
        return false;
    }
    CImageManager::getSingleton().init();
    director().runScene(CGameScene::create());
    audio().setEffectsVolume(1);
    return true;
}

void AppDelegate::enterBackground() {
    director().stopAnimation();
    CSoundManager::getSingleton().pauseAllSound();
    // The system may end an app in the background without further notice, so progress is saved now
    // rather than on return.
    CDataMgr::instance().saveData();
    if (CGlobal::getSingleton().m_bOnline) CGlobal::sendGoldandDiamondToServer();
    m_tEnterBackground = ClassicalMode::getCurrentTimeInter();
    // Paying can itself send the app to the background. The flag records that the player left a
    // game with a payment open, which later excuses a long absence.
    if (CSceneManager::getSingletonPtr()->m_bInGame && CGlobal::m_bIsPayState) CGlobal::m_bPayEnterBG = true;
}

void AppDelegate::enterForeground() {
    director().startAnimation();
    CSoundManager::getSingleton().resumeAllSound();
    // Stands before the play layer test, so the login is sent again on whatever screen the player
    // returns to.
    if (!CGlobal::getSingleton().m_bOnline) CGlobal::sendLogin();
    // Without the play layer the HUD and the lobby that own the panels may not exist yet: nothing is closed.
    if (!isPlayLayerUp()) return;

    CSceneManager* level = CSceneManager::getSingletonPtr();
    // The comparison is strict: 14 seconds away keeps the seat, 15 loses it.
    const bool awayTooLong = ClassicalMode::getCurrentTimeInter() - m_tEnterBackground > kMaxSecondsAway;
    const bool excused = CGlobal::m_bPayEnterBG || CUIManager::getSingletonPtr()->m_bVideoPending;
    if (level->m_bInGame && awayTooLong && !excused) level->UiToInterface(false);
    // Cleared only after the excuse above has been read, and kept while the payment is still open,
    // so a second trip to the background is excused too.
    if (!CGlobal::m_bIsPayState) CGlobal::m_bPayEnterBG = false;
    if (auto* menu = CGlobal::screen<CPauseLayer>(kTagSideMenu); menu && menu->m_bShow) menu->show(false);

    // m_bInGame is read afresh, so this follows whatever state UiToInterface has left behind.
    if (!level->m_bInGame && CDataMgr::instance().m_bDialogOpen) closeModalPanels();
}

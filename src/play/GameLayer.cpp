/*
 * Ties the running game together: it starts the scene, HUD and lobby managers, drives them each
 * frame, and hands them touches and the back key. Those managers are singletons, so this layer
 * mostly decides order and who receives an event, based on whether a level is running and which
 * state the lobby is in. Each frame also pays held grants, sends pending events, handles network
 * messages and retries the login while offline. Destroying the layer saves the data and releases
 * the managers.
 */
#include "play/GameLayer.h"

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/LoginLayer.h"
#include "play/FishManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

// Closes the shop, the two panels and the wheel's input box if they are open, so that none stays
// up together with the leave dialog.
void askToLeaveRoom() {
    if (CShopLayer* shop = CShopLayer::find(); shop && shop->isVisible()) shop->show(false, 0, false, true);
    CUIManager* hud = CUIManager::getSingletonPtr();
    if (hud->m_pTowerTask->m_bShow) hud->m_pTowerTask->setTowerTaskShow(false);
    if (hud->m_pSubmarineUI->m_bShow) hud->m_pSubmarineUI->setSubmarineUIShow(false);
    if (CGlobal::getSingleton().m_bTurntableOpen) ClassicalMode::getSingletonPtr()->m_pActCorona->closeInputBox();
    hud->setAutoFire(true);
    hud->showBoardDlg(kDlgLeaveRoom);
}

}  // namespace

CGameLayer* CGameLayer::create() {
    return engine::create<CGameLayer>();
}

CGameLayer::~CGameLayer() {
    clear();
}

bool CGameLayer::init() {
    setTouchSetsEnabled(true);
    CDataMgr::player().dailyPresentTime = CJniMgr::getAndroidTime();
    checkNewDay();

    // The managers receive this layer before updates are scheduled, because update() calls into
    // them. The HUD starts out hidden.
    CSceneManager::getSingletonPtr()->init(this);
    CUIManager::getSingletonPtr()->init(this);
    CUIManager::getSingletonPtr()->setAllUIVisible(false);
    scheduleUpdate();

    CGlobal& global = CGlobal::getSingleton();
    global.m_nBackKeyLayer = kBackKeyPlay;
    setBackKeyEnabled(true);
    global.freeVoices();
    global.m_bBossEffectOn = false;

    ClassicalMode::getSingletonPtr()->init(this);
    // The login layer hangs on the scene root, not on this layer, and uses one constant as both
    // its draw order and its tag.
    CGlobal::sceneRoot()->addChild(CLoginLayer::create(), kTagLoginLayer, kTagLoginLayer);
    StatiHelper::isStatFunc(kStatMessage, kMsgLogin);
    money::increase(CDataMgr::player().nGameNum);
    return true;
}

// Does nothing unless checkLoginBonus reports a bonus as due. Then it reopens the daily reward and
// clears the daily limits.
void CGameLayer::checkNewDay() {
    CDataMgr& data = CDataMgr::instance();
    stPlayerData& player = CDataMgr::player();
    CGlobal::m_bLoginBonus = CGlobal::checkLoginBonus(data.playtime);
    if (!CGlobal::m_bLoginBonus) return;

    player.daily = 0;
    // A new save with progress from the server is a reinstall, which earns no second reward.
    if (data.m_bNewSave && (player.level > 0 || player.exp != 0)) {
        // Marks the reward as taken, and stores the new time at once so that the next start
        // compares against it. There is no return here: the limits below are reset for a reinstall
        // too.
        player.daily = 1;
        CGlobal::m_bLoginBonus = false;
        data.playtime = static_cast<int>(CGlobal::m_lNewTime);
        data.saveData();
    }
    player.bisLimit = false;
    player.tLastTime = player.nGetRPNum = player.nGetDiamond = player.tFirstTime = 0;
}

// Order matters: the save comes first, then the scene and lobby clear themselves while all the
// singletons still exist, and only then are these released.
void CGameLayer::clear() {
    CDataMgr::instance().saveData();
    CSceneManager::getSingletonPtr()->clear();
    ClassicalMode::getSingletonPtr()->clear();
    CUIManager::purgeRelease();
    CFishManager::purgeRelease();
    CSceneManager::purgeRelease();
    ClassicalMode::purgeRelease();
}

void CGameLayer::update(float dt) {
    CSceneManager::getSingletonPtr()->update(dt);
    CUIManager::getSingletonPtr()->update(dt);
    ClassicalMode::getSingletonPtr()->DateUpdateUI(dt);
    // A purchase or grant that came while it could not be credited is paid once it can, so that none is lost.
    native::applyHeldGrants();
    StatiHelper::sendPendingEvents();
    CNetManager::getSingleton().dealWithNetMsg();
    if (!CGlobal::getSingleton().m_bOnline) retryLogin(dt);
}

// The countdown is kept in CGlobal and runs down over many frames. Only when it is used up does
// the connection reopen, followed by the login message.
void CGameLayer::retryLogin(float dt) {
    if ((CGlobal::getSingleton().m_fReConnectTime -= dt) > 0) return;
    CGlobal::ReConnectOnline();
    CGlobal::sendLogin();
}

// The level sees every touch; the lobby, single fingers only.

bool CGameLayer::lobbyTakesTouch() const {
    return !CSceneManager::getSingletonPtr()->m_bInGame && m_nTouchCount == 1 && CGlobal::getSingleton().m_bMenuUI;
}

void CGameLayer::touchesBegan(const Touches& touches) {
    m_nTouchCount = static_cast<int>(touches.size());
    CSceneManager::getSingletonPtr()->touchBegan(touches);
    // Asked after the scene has handled the touch, so a change it makes to m_bInGame already
    // counts here.
    if (lobbyTakesTouch()) ClassicalMode::getSingletonPtr()->touchBegan(touches.front());
}

void CGameLayer::touchesMoved(const Touches& touches) {
    m_nTouchCount = static_cast<int>(touches.size());
    CSceneManager::getSingletonPtr()->touchMoved(touches);
}

void CGameLayer::touchesEnded(const Touches& touches) {
    // The lobby must be asked before the count drops: lifting a single finger would otherwise read
    // as 0 touches, and the lobby would never see the release.
    if (lobbyTakesTouch()) ClassicalMode::getSingletonPtr()->touchEnded(touches.front());
    // Drops by one per event, however many touches it carries, and never below zero.
    m_nTouchCount = std::max(m_nTouchCount - 1, 0);
    CSceneManager::getSingletonPtr()->touchEnded(touches);
}

void CGameLayer::backPressed() {
    keyBackClicked();
}

void CGameLayer::keyBackClicked() {
    const enBackKeyLayer target = CGlobal::getSingleton().m_nBackKeyLayer;
    // The key is ignored while m_bEduOn is set, and while the side menu or a block owns it.
    if (CDataMgr::instance().m_bEduOn || target == kBackKeySideMenu || target == kBackKeyBlocked) return;

    const enEnterState state = ClassicalMode::getSingletonPtr()->m_nEnterState;
    // In a room the key asks to leave, unless DoubleGunHelp is 1, when it does nothing. In the
    // lobby it asks to exit the game; other states ignore it.
    if (CSceneManager::getSingletonPtr()->m_bInGame && state == kEnterInRoom && CDataMgr::player().DoubleGunHelp != 1) {
        askToLeaveRoom();
    } else if (state == kEnterInLobby) {
        ClassicalMode::askToExit();
    }
}

/*
 * Shows the title screen and leads from it into the lobby. With a package id other than 0 a tap
 * starts the way in; otherwise two log-in buttons send an event to Java, and enterToMenuUI has to
 * be called from outside. That method runs a single fade: in the dark callFuncMenuUI brings up the
 * lobby, and once the dark has cleared initLoginReward deals with the day's allowances and offers.
 * m_bReLogin has to be set between create and enterToMenuUI, since it changes both of these steps.
 */
#include "lobby/LoginLayer.h"

#include "dialogs/LoginDlg.h"
#include "foundation/ActivityInfo.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/Branding.h"
#include "lobby/ClassicalMode.h"
#include "lobby/Rooms.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kControlsZ = 11;
constexpr int kVersionZ = 61;
constexpr int kVersionTag = 62;
constexpr int kDailyDialogZ = 23;
constexpr int kSecondShakeVipLevel = 5;

bool startsByTap() {
    return gameConfig().nPackageID != 0;
}

/// What every new day gives, online or not.
void renewDailyAllowances() {
    stPlayerData& player = CDataMgr::player();
    // A 0 is what isDailyPackOpen takes for a pack still to be had today, so this has to run
    // before setZblibShow.
    player.nZBPackDayNum.fill(0);
    if (edition.isFan() && CSceneManager::getSingletonPtr()->isActivityType(kActivityMoneyTree)) {
        player.nShakeNum.offset(player.m_nVipLevel >= kSecondShakeVipLevel ? 2 : 1);
    }
    CUIManager::getSingletonPtr()->setInitFreeMR();
}

}  // namespace

CLoginLayer* CLoginLayer::create() {
    return engine::create<CLoginLayer>();
}

bool CLoginLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    m_pLogo = addGameLogo(this).z(10);
    addVersionLabel(this).z(kVersionZ).tag(kVersionTag);
    m_pTouchTarget = m_pMenu = addMenu(this).z(kControlsZ);
    if (startsByTap()) {
        initLoginUI();
    } else {
        initTxLoginUI();
    }
    addTouchDispatcher();
    return true;
}

void CLoginLayer::initLoginUI() {
    const float w = Convertor::m_curSize.width;
    const float r = Convertor::m_fEqualRatio;
    m_pStartBtn = addSprite(this, "btn_start.png")
                      .at(w / 2, (edition.isTeVi() ? 100 : 80) * r)
                      .scale(r)
                      .z(kControlsZ)
                      .run(forever(glimmer(50, 180, 1)));
    m_pLoadLabel = addHintLabel(this).z(kControlsZ);
    if (const std::string& notice = gameConfig().copyright; !notice.empty()) {
        m_pNoticeLabel = addSmallPrint(this, notice, "Arial", 16)
                             .wrap(0, Align::kLeft)
                             .anchor(0, 0)
                             .at(0.01f * w, 35 * r)
                             .scale(r)
                             .z(kControlsZ);
    }
}

void CLoginLayer::initTxLoginUI() {
    const float r = Convertor::m_fEqualRatio;
    // The event is captured by value because the callback outlives this function. Both buttons sit
    // at height 90, one 150 units right of the middle and one 150 left.
    const auto addLogin = [&](const char* name, int tag, float offset, enJavaEvent event) {
        addButton(m_pMenu, name, name, [event](Node*) { CJniMgr::sendEvent(event); })
            .tag(tag)
            .at(Convertor::m_curSize.width / 2 + offset * r, 90 * r)
            .scale(r);
    };
    addLogin("ui_qqPlay.png", 0, 150, kEventLoginQQ);
    addLogin("ui_wxplay.png", 1, -150, kEventLoginWeChat);
}

void CLoginLayer::touchEvent() {
    if (startsByTap() && !CGlobal::getSingleton().m_bMenuUI) enterToMenuUI();
}

void CLoginLayer::enterToMenuUI() {
    // Once per title screen: a second tap or log-in report during the fade would enter the lobby twice.
    if (std::exchange(m_bLeaving, true)) return;
    for (Node* shown : std::initializer_list<Node*>{m_pStartBtn, m_pNoticeLabel, m_pLoadLabel, m_pMenu}) {
        if (shown) shown->setVisible(false);
    }
    StatiHelper::sendCriticalPathdata(kPathEnterSelectStage);
    CSoundManager::getSingleton().playEffect(kSoundEnter);

    CSceneManager* level = CSceneManager::getSingletonPtr();
    // A running room keeps its map, and the lobby that a log-out left keeps the map of the card in its front.
    if (!edition.isTe() && !level->m_bInGame && !m_bReLogin) {
        g_nRandomMapId = CDataMgr::instance().getMapCondition();
        level->changeLevel(g_nRandomMapId, false, false);
    }
    // The dark is full after 0.4 seconds, the lobby comes up behind it at 0.7 and the view is
    // clear at 1.0. The removal stays last, as the steps before it still use this layer.
    addColorLayer(this, shade(0))
        .run(sequence(fadeTo(0.4f, 255), delay(0.3f), call([this] { callFuncMenuUI(); }), fadeTo(0.3f, 0), call([this] {
                          initLoginReward();
                          removeFromParent();
                      })));
    m_pLogo->run(together(fadeOut(0.8f), scaleTo(0.8f, 1.4f * Convertor::m_fEqualRatio)));
    // This also zeroes the end day of a month card that has run out. loginOffer, reached at the
    // end of the fade, offers a new card only when that day is 0.
    ClassicalMode::getSingletonPtr()->GotoStatusChange();
}

void CLoginLayer::callFuncMenuUI() {
    ClassicalMode* lobby = ClassicalMode::getSingletonPtr();
    if (!m_bReLogin) {
        lobby->gameToUi();
    } else if (!CSceneManager::getSingletonPtr()->m_bInGame) {
        // Who logged out in a room comes back to that room, not to the lobby drawn over it.
        lobby->enterToMenuUI();
    }
    // Must follow gameToUi: while the flag is unset, RecoverCard leaves the background alone, and
    // outside the Te edition enterToMenuUI has changed it already.
    CGlobal::getSingleton().m_bMenuUI = true;
}

// Offline, the exchange uses up the bonus flag, so one flag renews the allowances once. Online,
// showLoginReward decides and leaves the flag set. After a log-out the whole step is skipped.
void CLoginLayer::initLoginReward() {
    if (m_bReLogin) return;
    if (CGlobal::getSingleton().m_bOnline) {
        showLoginReward();
        return;
    }
    if (std::exchange(CGlobal::m_bLoginBonus, false)) {
        CDataMgr::instance().playtime = static_cast<int>(CGlobal::m_lNewTime);
        renewDailyAllowances();
    }
    ClassicalMode::getSingletonPtr()->OpenShakeMark();
}

void CLoginLayer::showLoginReward() {
    ClassicalMode* lobby = ClassicalMode::getSingletonPtr();
    const CSceneManager* level = CSceneManager::getSingletonPtr();
    stPlayerData& player = CDataMgr::player();

    // A daily value of 0 counts as a new day even without the flag, which is then raised before
    // the dialog is created and filled.
    if (CGlobal::m_bLoginBonus || player.daily == 0) {
        if (gameConfig().isDeclareVer) player.nSmashGoldEggNum = 0;
        CGlobal::m_bLoginBonus = true;
        CLoginDlg* dialog = CLoginDlg::create();
        dialog->refreshDlg();
        CGlobal::sceneRoot()->addChild(dialog, kDailyDialogZ);
        renewDailyAllowances();
        lobby->setZblibShow();
    } else if (!lobby->isLoginPopPackage(false) && !level->m_bInGame && player.m_strSwitchWM == "1") {
        // isLoginPopPackage is more than a test: it opens an offer itself and returns true, and it
        // also returns true when the configuration limits dialogs. The event goes out only if
        // neither was the case.
        CJniMgr::sendEvent(kEventPackOffer);
    }
    lobby->OpenShakeMark();
    if (level->isActivityType(kActivityContinuousTopUp)) CGlobal::getDayContinuous();
}

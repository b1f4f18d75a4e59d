/*
 * Runs the side menu, a panel that waits hidden just beyond the right edge of the window. show
 * slides it in or out and switches touch handling and the back key along with it. A tapped button
 * arrives in menuCallBack with its tag, which is also kept in m_nLastTag, because callFuncShow
 * needs it when the slide out has ended.
 */
#include "lobby/PauseLayer.h"

#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SoundManager.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/LoginLayer.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr float kPanelWidth = 260;
constexpr float kSlideSeconds = 0.2f;
constexpr float kLargeButton = 0.85f;
constexpr float kSmallButton = 0.7f;

bool sellsCoins() {
    return gameConfig().configId != 3;
}

bool listsMoreGames() {
    const int id = gameConfig().configId;
    return id == 1 || id == 2 || id == 3 || id == 5 || id == 6;
}

const char* soundPicture() {
    return CDataMgr::instance().music ? "MenuBtn_SoundOn.png" : "MenuBtn_SoundOff.png";
}

}  // namespace

CPauseLayer* CPauseLayer::create() {
    return engine::create<CPauseLayer>();
}

bool CPauseLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    const auto [w, h] = Convertor::m_curSize;
    // Hidden while it waits outside the window, so that nothing finds its buttons there.
    m_pPanel = add(this, ColorLayer::create(kBlack, {kPanelWidth * Convertor::m_fEqualRatio, h})).at(w, 0).hidden();
    m_pTouchTarget = m_pMenu = addMenu(m_pPanel);
    addButtons();
    return true;
}

void CPauseLayer::addButtons() {
    const float r = Convertor::m_fEqualRatio;
    const float middle = m_pPanel->width() / 2;
    const auto atLeft = [&](Placed<CUIButton> button, float y) { return button.anchor(0, 0.5f).at(30 * r, y * r); };
    const auto atRight = [&](Placed<CUIButton> button, float y) {
        return button.anchor(1, 0.5f).at(m_pPanel->width() - 30 * r, y * r);
    };

    // The column closes up when the reissue button is hidden: with it the large buttons stand at
    // 540, 420 and 300, without it the remaining two at 500 and 350.
    const bool reissues = CDataMgr::player().m_strSwitchWM != "0";
    createButton("MenuBtn_budan.png", kReissueOrders, kLargeButton).at(middle, 540 * r).visible(reissues);
    if (sellsCoins()) {
        createButton("MenuBtn_BuyCoin.png", kBuyCoins, kLargeButton)
            .at(middle, (reissues ? 420 : 500) * r)
            ->setNameScale(1.2f);
    }
    createButton("MenuBtn_Play.png", kContinue, kLargeButton).at(middle, (reissues ? 300 : 350) * r);
    atLeft(createButton("MenuBtn_ComeBack.png", kLeave, kSmallButton), 180);
    // The picture is chosen once, when the menu is built; within this class only toggleSound
    // changes it afterwards.
    atRight(createButton(soundPicture(), kSound, kSmallButton), 180);

    const bool logsOut = gameConfig().nPackageID == 0;
    auto service = createButton("setButton0.png", kService, kSmallButton).at(middle, 70 * r);
    // The service button stands in the middle of its row when it is alone and moves to the right
    // when another button takes the left place.
    if (listsMoreGames() || logsOut) atRight(service, 70);
    if (listsMoreGames())
        atLeft(createButton("MenuBtn_MoreGame.png", kMoreGames, kSmallButton), 70)->setNameScale(0.8f);
    if (logsOut) atLeft(createButton("MenuBtn_zhuxiao.png", kLogOut, kSmallButton), 70)->setNameScale(0.8f);
}

Placed<CUIButton> CPauseLayer::createButton(const char* name, ButtonTag tag, float scale) {
    // Added before the ratio is applied, so a small button of 0.7 becomes 0.9 times the ratio.
    if (edition.isTeVi()) scale += 0.2f;
    return addButton(m_pMenu, "MenuBtn_normal.png", name, [this](Node* sender) { menuCallBack(sender); })
        .tag(tag)
        .scale(scale * Convertor::m_fEqualRatio);
}

// Either direction may cut the other short, so each call sets the whole state anew. Touches end as
// soon as closing begins, while the panel stays visible until its slide is over.
void CPauseLayer::show(bool show) {
    CUIManager::getSingletonPtr()->setAutoFire(true);
    m_bShow = show;
    m_pDimLayer->setVisible(show);
    // Also drops a callFuncShow still waiting from a close, which would otherwise hide a panel
    // that has just been opened again.
    m_pPanel->stopAllActions();

    // To a place rather than by the width, which after a slide cut short would leave the panel partly off screen.
    const Vec2 outside(Convertor::m_curSize.width, 0);
    if (!show) {
        delTouchDispatcher();
        m_pPanel->run(sequence(moveTo(kSlideSeconds, outside), call([this] { callFuncShow(); })));
        return;
    }
    // Forgets the last visit's button; an old "buy coins" would keep callFuncShow from giving the
    // back key to the game.
    m_nLastTag = kNoButton;
    CGlobal::getSingleton().m_nBackKeyLayer = kBackKeySideMenu;
    addTouchDispatcher();
    m_pPanel->setVisible(true);
    // In a window 1280 wide, a panel of 260 comes to rest at x = 1020.
    m_pPanel->run(moveTo(kSlideSeconds, outside - Vec2(m_pPanel->width(), 0)));
    CJniMgr::sendEvent(kEventSideMenuOpen);
}

void CPauseLayer::callFuncShow() {
    m_pPanel->setVisible(false);
    // After "buy coins" the back key belongs to the shop.
    if (m_nLastTag != kBuyCoins) CGlobal::getSingleton().m_nBackKeyLayer = kBackKeyPlay;
}

void CPauseLayer::menuCallBack(Node* sender) {
    // Stored before any branch calls show(false), since callFuncShow reads it 0.2 seconds later.
    // The sound, service and more-games buttons leave the menu open.
    m_nLastTag = sender->tag();
    switch (m_nLastTag) {
        case kContinue: show(false); break;
        case kBuyCoins:
            show(false);
            CShopLayer::open(CShopLayer::kDiamondList);
            break;
        case kSound: toggleSound(*static_cast<CUIButton*>(sender)); break;
        case kLeave: leave(); break;
        case kReissueOrders:
            CJniMgr::sendEvent(kEventReissueOrders);
            show(false);
            break;
        case kService: CJniMgr::sendEvent(kEventService); break;
        case kMoreGames: CJniMgr::sendEvent(kEventMoreGames); break;
        case kLogOut: logOut(); break;
        default: break;
    }
}

void CPauseLayer::toggleSound(CUIButton& button) {
    bool& music = CDataMgr::instance().music;
    // The flag has to flip first, because soundPicture reads it. closeSound takes the opposite
    // sense: true silences.
    music = !music;
    CSoundManager::getSingleton().closeSound(!music);
    button.setBtnNameFrame(soundPicture());
}

// In a room the way out is the leave-room dialog, in the lobby the question whether to exit.
void CPauseLayer::leave() {
    show(false);
    if (CSceneManager::getSingletonPtr()->m_bInGame) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgLeaveRoom);
    } else {
        ClassicalMode::askToExit();
    }
}

void CPauseLayer::logOut() {
    show(false);
    CJniMgr::sendEvent(kEventLogout);
    CLoginLayer* title = CLoginLayer::create();
    // Set before the title can be tapped. It keeps a player who logs in again from getting the
    // daily reward and offers a second time, and brings one who was in a room back to it.
    title->m_bReLogin = true;
    CGlobal::sceneRoot()->addChild(title, kTagLoginLayer, kTagLoginLayer);
    ClassicalMode::getSingletonPtr()->enterToLoginUI();
}

/*
 * Turns a press on a lobby button into its action. The buttons share one handler, which passes the
 * sender to menuCallback; there a press is dropped while the lobby rests, answered with the
 * no-network message if its tag needs a connection, and otherwise sorted by tag to a dialog, an
 * event, the carousel or the room entry. Opening the profile editor covers the lobby, and
 * DateUpdate closes it and frees the lobby again. Leaving the game takes a path chosen by the
 * build's config id.
 */
#include <algorithm>

#include "activities/ActContinuousTopUp.h"
#include "activities/ActCorona.h"
#include "activities/ActRebateDiamond.h"
#include "activities/MoneyTree.h"
#include "activities/RedPacketLayer.h"
#include "activities/TopUpAct.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/EditPortait.h"
#include "dialogs/ShopLayer.h"
#include "dialogs/VipLayer.h"
#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/GameText.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/PauseLayer.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kVipPageZ = 60;

// Pressed while offline, these tags bring up the no-network message instead of their action. A tag
// that is not listed, such as the shop or an arrow, reaches the switch in menuCallback either way.
constexpr int kOnlineOnlyButtons[] = {
    ClassicalMode::kRedPacketButton, ClassicalMode::kPrizeWheelButton, ClassicalMode::kNoticeButton,
    ClassicalMode::kPortraitButton,  ClassicalMode::kTopUpButton,      ClassicalMode::kRebateButton,
    ClassicalMode::kMoneyTreeButton, ClassicalMode::kContinuousButton, ClassicalMode::kFirstPackButton,
    ClassicalMode::kMonthCardButton, ClassicalMode::kBwPackButton,     ClassicalMode::kWzPackButton,
};

void openRedPacket() {
    if (gameConfig().isRedPacketForVideo()) {
        CUIManager::getSingletonPtr()->getADVideoReward();
    } else if (RedPacketLayer* packet = RedPacketLayer::create()) {
        // A null from create skips this, so the press then has no effect.
        CGlobal::sceneRoot()->addChild(packet, kTagRedPacket, kTagRedPacket);
        packet->show();
    }
}

}  // namespace

// The handler keeps a bare pointer to this object, so a button that carries it must not be pressed
// once purgeRelease has deleted the lobby.
MenuItem::Handler ClassicalMode::buttonHandler() {
    return [this](Node* sender) { menuCallback(sender); };
}

Placed<CUIButton> ClassicalMode::addLobbyButton(Node* menu, const std::string& name, int tag) {
    return addButton(menu, name, name, buttonHandler()).tag(tag);
}

void ClassicalMode::menuCallback(Node* sender) {
    // Tested before the connection, so a press during a pop-up or a card slide does not raise the
    // network message either.
    if (isResting()) return;
    if (!CGlobal::getSingleton().m_bOnline && std::ranges::count(kOnlineOnlyButtons, sender->tag()) > 0) {
        showNetwork();
        return;
    }
    CUIManager* hud = CUIManager::getSingletonPtr();
    const CSceneManager* level = CSceneManager::getSingletonPtr();
    switch (sender->tag()) {
        case kGoButton: goGame(); break;
        case kServiceButton: CJniMgr::sendEvent(kEventService); break;
        case kSideMenuButton:
            CGlobal::screen<CPauseLayer>(kTagSideMenu)->show(true);
            CJniMgr::sendEvent(kEventLobbySideMenu);
            break;
        case kRedPacketButton: openRedPacket(); break;
        case kPrizeWheelButton:
            if (level->isActivityType(kActivityCorona)) m_pActCorona->createActCorona();
            break;
        case kRankButton: createRankType(kRankActivity); break;
        case kNoticeButton:
            if (level->m_bInGame || CDataMgr::player().m_strSwitchWM != "1") {
                showNetwork();
            } else {
                CJniMgr::sendEvent(kEventPackOffer);
            }
            break;
        case kVipButton:
            m_pLayer->addChild(VipLayer::create(), kVipPageZ);
            // Sets the flag without setCovered, so the arrows stay enabled, but their presses
            // still end at the isResting test above.
            m_bPopupOpen = true;
            break;
        case kShopButton: CShopLayer::open(CShopLayer::kCoinList); break;
        case kPortraitButton: createPlayerEdit(); break;
        case kLeftArrow: LevelMoveChange(kPreviousRoom); break;
        case kRightArrow: LevelMoveChange(kNextRoom); break;
        case kTopUpButton: m_pTopUpAct->createTopUp(); break;
        case kRebateButton: m_pRebateDiamond->createRebateDiamond(); break;
        case kMoneyTreeButton: m_pMoneyTree->createMoneyTreeUI(); break;
        case kContinuousButton:
            m_pContinuousTopUp->createContinuousTopUp();
            setCovered(true);
            break;
        case kFirstPackButton: hud->showBoardDlg(kDlgFirstTopUpOffer); break;
        case kMonthCardButton: hud->showBoardDlg(kDlgMonthCardOffer); break;
        case kPartnerButton: CJniMgr::sendEvent(kEventBdButton); break;
        case kBwPackButton: hud->showBoardDlg(kDlgBwPackOffer); break;
        case kWzPackButton: hud->showBoardDlg(kDlgWzPackOffer); break;
        default: break;
    }
}

void ClassicalMode::showNetwork() {
    showGameMessage(kTextNoNetwork, kTextNoNetworkTitle);
}

// With config id 5 the exit event goes out, gold and diamonds are sent and the data is saved,
// without a prompt. Id 6 does the same and also shows the exit dialog before saving. With any
// other id only the dialog appears.
void ClassicalMode::askToExit() {
    constexpr int kStoreExits = 5;
    constexpr int kStoreExitsAndGameAsks = 6;
    const int build = gameConfig().configId;
    const bool storeExits = build == kStoreExits || build == kStoreExitsAndGameAsks;

    if (storeExits) {
        CJniMgr::sendEvent(kEventExit);
        CGlobal::sendGoldandDiamondToServer();
    }
    if (build != kStoreExits) CUIManager::getSingletonPtr()->showBoardDlg(kDlgExitGame);
    if (storeExits) CDataMgr::instance().saveData();
}

void ClassicalMode::createPlayerEdit() {
    m_pEditPortait = EditPortait::create();
    CGlobal::sceneRoot()->addChild(m_pEditPortait, kTagProfileEditor, kTagProfileEditor);
    setEditing(true);
}

// The pointer is emptied before the input box is closed, so a second call finds null and does
// nothing. The lobby stays covered after this alone; DateUpdate also lifts the cover.
void ClassicalMode::removeEdit() {
    if (EditPortait* editor = std::exchange(m_pEditPortait, nullptr)) editor->closeInputBox();
}

void ClassicalMode::DateUpdate() {
    removeEdit();
    setEditing(false);
    showPortrait();
}

void ClassicalMode::setEditing(bool editing) {
    setCovered(editing);
    // The editor can be opened during play too, and then the HUD's own flag has to follow it both
    // ways.
    if (CSceneManager::getSingletonPtr()->m_bInGame) CUIManager::getSingletonPtr()->m_bEditOpen = editing;
}

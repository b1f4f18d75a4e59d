// What the buttons of a popup board do. The board has closed by the time an action runs, so an action may open
// another.

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/SubmarineUI.h"
#include "activities/TreasureMap.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/DialogUi.h"
#include "dialogs/ShopLayer.h"
#include "dialogs/UnlockBulletScorll.h"
#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kCommentCoins = 10000;
constexpr int kCommentPrincipal = 5000;

CUIManager& hud() {
    return *CUIManager::getSingletonPtr();
}

bool inRoom() {
    return CSceneManager::getSingletonPtr()->m_bInGame;
}

bool isLobbyPackOffer(int id) {
    return isAnyOf(id, kDlgZbPackOffer, kDlgFirstTopUpOffer, kDlgMonthCardOffer);
}

/// Tells the Java part that the run's first pack offer is over.
void reportPackOffer() {
    if (CDataMgr::instance().m_nPackDlgCount == 1 && !inRoom() && CGlobal::getSingleton().m_bOnline &&
        CDataMgr::player().m_strSwitchWM == "1") {
        CJniMgr::sendEvent(kEventPackOffer);
    }
}

void followUpWithShop(CShopLayer::enList list) {
    if (inRoom() && gameConfig().isPopupShop && !hud().m_pTreasureMap->isVisible()) CShopLayer::open(list);
}

void requestExchange() {
    const auto& data = CDataMgr::instance();
    if (data.m_vecExchangeInfo.empty()) return;
    CJniMgr::sendNetMsg(kMsgExchange,
                        format(R"({"A1":"%d","A2":"%s"})", clampedAt(data.m_vecExchangeInfo, data.m_nExchangeSel).nID,
                               SmallTools::jsonEscape(CDataMgr::player().PlayPhone)),
                        1);
    StatiHelper::isStatFunc(kStatMessage, kMsgExchange);
}

void goToNextRoom() {
    ClassicalMode::getSingletonPtr()->nextMap();
    for (const auto seat : kNpcSeats) CDataMgr::seat(seat).m_nNpcState = kNpcSeated;
    CSceneManager::getSingletonPtr()->UiToInterface(true);
    CSoundManager::getSingleton().playEffect(kSoundLeaveRoom);
}

void payCoins(int coins, int principal, int lowestWave, int highestWave) {
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, coins, principal, lowestWave, highestWave);
    CSceneManager::getSingletonPtr()->runMoneyEffect(kSeatPlayer, kFountainSeconds);
}

void confirmTreasure(enBoardDlgId id) {
    CTreasureMap& map = *hud().m_pTreasureMap;
    if (id == kDlgTreasureConsolation) {
        if (map.m_consolation == CTreasureMap::kFragment) hud().subUpShortcutChange();
    } else {
        if (id == kDlgTreasureFinished && map.m_pUnlockScorll) {
            map.m_pUnlockScorll->updateLevelEffect(map.decideMapFinish(CDataMgr::player().nDrawMapId));
        }
        map.JudgeMap();
    }
    map.showTreasureNotice(id);
}

}  // namespace

void CBoardDlg::boardMenuCallBack(Node* sender) {
    // What a board's button pays or charges reaches the disk in one save.
    const CDataMgr::SaveScope oneSave;

    // The lowest ids are item ids: OK orders the item, and its result replaces this board.
    if (sender->tag() == kOk && m_nId <= kDlgDoubleGunTrial) {
        CJniMgr::purchase(m_nId);
        return;
    }

    // Closed first, so that an action that opens another board or panel is not closed with this one.
    removeBoardDlg();
    // The grant is shown once, whichever button closes it.
    if (m_nId == kDlgGift) CDataMgr::instance().m_nGiftGoldNum = CDataMgr::instance().m_nGiftDiamondNum = 0;
    // Only the player's own close ends a phone prize's prompt; one that a newer board removed comes back.
    if (isAnyOf(m_nId, kDlgPhoneNeeded, kDlgPhoneAccepted)) {
        if (ActCorona* wheel = ClassicalMode::getSingletonPtr()->m_pActCorona) wheel->phonePromptSeen();
    }
    switch (sender->tag()) {
        case kOk: confirm(); break;
        case kCancel: cancel(); break;
        default: dismiss(); break;
    }
}

void CBoardDlg::confirm() {
    auto& data = CDataMgr::instance();
    auto& global = CGlobal::getSingleton();
    switch (m_nId) {
        case kDlgExchangeConfirm: requestExchange(); break;
        case kDlgPhoneNeeded: ClassicalMode::getSingletonPtr()->createPlayerEdit(); break;
        case kDlgPhoneAccepted: global.m_bCoronaInputIdle = global.m_bExchangeIdle = true; break;

        case kDlgRoomNeedsCoins: hud().showBoardDlg(kDlgGoldOffer); break;
        case kDlgEggNeedsDiamonds: hud().showBoardDlg(kDlgDiamondOffer); break;
        case kDlgShopNeedsDiamonds: CShopLayer::open(CShopLayer::kDiamondList); break;

        case kDlgNextRoom1:
        case kDlgNextRoom2:
        case kDlgNextRoom3:
        case kDlgTowerRoomLimit: goToNextRoom(); break;
        case kDlgLeaveRoom: CSceneManager::getSingletonPtr()->UiToInterface(false); break;

        case kDlgZbPackOffer:
            CJniMgr::purchase(m_nOfferedIndex);
            CPlayerManager::getSingleton().changeToMaxFort(kSeatPlayer);
            break;
        case kDlgGoldOffer:
        case kDlgDiamondOffer:
        case kDlgWzPackOffer:
        case kDlgBwPackOffer:
        case kDlgFirstTopUpOffer:
        case kDlgMonthCardOffer: CJniMgr::purchase(m_nOfferedIndex); break;

        case kDlgGoodComment: payCoins(kCommentCoins, kCommentPrincipal, 0, 0); break;

        case kDlgTowerSkipWait: hud().m_pTowerTask->TaskLuckDiamond(); break;
        case kDlgSubNeedsFragment: goToFragmentSource(); break;
        case kDlgTreasureConsolation:
        case kDlgTreasureCell:
        case kDlgTreasureFinished: confirmTreasure(static_cast<enBoardDlgId>(m_nId)); break;
        case kDlgPromotion: CJniMgr::sendEvent(kEventPackPromptConfirmed); break;

        case kDlgBulletBought + int{kBulletRocket}:
            if (data.m_bEduOn) ClassicalMode::getSingletonPtr()->switEduScene();
            break;
        case kDlgPurchaseResult + int{kItemZbPack}:
        case kDlgPurchaseResult + int{kItemFirstPack}:
        case kDlgMonthCardResult: reportPackOffer(); break;
        default: break;
    }
}

void CBoardDlg::goToFragmentSource() {
    if (hud().m_pSubmarineUI->m_bShow) hud().m_pSubmarineUI->setSubmarineUIShow(false);
    if (m_fragmentSource == FragmentSource::kTower) hud().m_pTowerTask->setTowerTaskShow(true);
    if (m_fragmentSource == FragmentSource::kShop) CShopLayer::open(CShopLayer::kDiamondList);
}

void CBoardDlg::cancel() {
    switch (m_nId) {
        case kDlgNextRoom2:
        case kDlgNextRoom3: hud().setNextMapLevelTime(); break;
        case kDlgExitGame:
            CJniMgr::sendEvent(kEventExit);
            CGlobal::sendGoldandDiamondToServer();
            CDataMgr::instance().saveData();
            break;
        case kDlgGoldOffer:
            if (inRoom()) CShopLayer::open(CShopLayer::kCoinList);
            break;
        case kDlgZbPackOffer:
        case kDlgFirstTopUpOffer:
        case kDlgMonthCardOffer:
            reportPackOffer();
            followUpWithShop(CShopLayer::kCoinList);
            break;
        case kDlgDiamondOffer: followUpWithShop(CShopLayer::kDiamondList); break;
        case kDlgTreasureCell: hud().showBoardDlg(kDlgBuyBullet + hud().m_pTreasureMap->m_nKindWon); break;
        case kDlgPromotion: CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->popNoMoney(); break;
        default: break;
    }
}

void CBoardDlg::dismiss() {
    if (isAnyOf(m_nId, kDlgPhoneNeeded, kDlgPhoneAccepted)) CGlobal::getSingleton().m_bExchangeIdle = true;
    if (isLobbyPackOffer(m_nId)) reportPackOffer();
}

/// What must happen however the board goes: by a button, under a newer board or on the return to the foreground.
void CBoardDlg::onExit() {
    const Scene* scene = director().scene();
    if (!scene || !scene->isRunning()) return;

    // Every way out gives the cannon back, not OK alone: a board closed by its X or by a newer board left it held.
    CDataMgr::player().m_bPlayTouch = true;
    // Also when a newer board replaces it, which would otherwise leave the comment prompt taken for open.
    if (m_nId == kDlgGoodComment) CDataMgr::instance().m_bCommentDlgOpen = false;
    if (isAnyOf(m_nId, kDlgWheelNeedsCoupons, kDlgWheelNoSpins, kDlgWheelPrize)) settleWheel();
    // The video has been watched by the time this board shows: its coins are owed whichever way it closes.
    if (m_nId == kDlgVideoReward) payVideoReward();
}

void CBoardDlg::payVideoReward() {
    // The coins leave the file's list of what is owed in the save that records them.
    const CDataMgr::SaveScope oneSave;

    CDataMgr::instance().m_heldGrants.release(std::exchange(m_nHeldVideo, 0));
    payVideoCoins(videoCoins());
    hud().m_bVideoPending = true;
}

void CBoardDlg::payVideoCoins(int coins) {
    payCoins(coins, coins, 1, 3);
}

void CBoardDlg::settleWheel() {
    ActCorona* wheel = ClassicalMode::getSingletonPtr()->m_pActCorona;
    if (!wheel) return;
    if (m_nId == kDlgWheelPrize) {
        wheel->getCoronaPrize();
    } else {
        CGlobal::getSingleton().m_bCoronaInputIdle = true;
        wheel->cancelSpin();
    }
}

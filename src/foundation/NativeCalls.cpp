#include "foundation/NativeCalls.h"

#include <iostream>

#include "activities/ActCorona.h"
#include "activities/Prizes.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/NetManager.h"
#include "foundation/SoundManager.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/GameScene.h"
#include "play/PlayerManager.h"

namespace {

enum ConfigString : int { kServicePhone = 2, kAboutText = 99 };
enum PlayerInfo : int { kShownLevel = 0, kVipLevel = 1 };

/// Null until the play layer has been built.
CFort* playerFort() {
    const CGameScene* scene = CGlobal::getSingleton().m_pGameScene;
    const bool playing = scene && scene->child(CGameScene::kPlayLayer);
    return playing ? CPlayerManager::getSingleton().getPlayer(kSeatPlayer) : nullptr;
}

/// A purchase is credited by its popup, and no popup opens over a red packet.
bool canTakeGrant() {
    return playerFort() && !CGlobal::getSingleton().m_bRedPacketOpen;
}

void addGrantedCoins(int gold) {
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, gold, gold, 0, 1);
}

/// What a grant's amount adds. The Java part and the file may give any number, and one below zero would take.
int granted(int amount) {
    return std::max(amount, 0);
}

/// Each way of crediting saves, inside the scope in which the grant left the list.
struct Crediting {
    void operator()(const stHeldPurchase& purchase) const {
        // The game settles its own diamond-priced items at once: a result naming one would spend unasked.
        if (purchase.index >= kItemFirstBuiltIn) return;
        // A multiplier below zero, or none at all, would turn what was bought into a charge.
        const double multiplier = purchase.multiplier > 0 ? purchase.multiplier : 0;
        CUIManager::getSingletonPtr()->showBoardDlg(money::add(kDlgPurchaseResult, purchase.index), multiplier);
    }
    void operator()(const stHeldJavaGrant& grant) const {
        CDataMgr& data = CDataMgr::instance();
        const ConsumRecord record;
        if (const int gold = granted(grant.gold); gold != 0) {
            addGrantedCoins(gold);
            data.m_nGiftGoldNum = gold;
        }
        if (const int diamonds = granted(grant.diamonds); diamonds != 0) {
            playerFort()->setFortAddDiamond(diamonds);
            data.m_nGiftDiamondNum = diamonds;
        }
        record.send(kRecordJavaGrant);
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgGift);
        data.saveData();
    }
    void operator()(const stHeldGift& gift) const {
        addGrantedCoins(granted(gift.gold));
        CDataMgr::instance().saveData();
    }
    /// A video whose board an earlier run showed and did not pay: paid as that board pays, fountain and all.
    void operator()(const stHeldVideoReward& video) const {
        CBoardDlg::payVideoCoins(granted(video.coins));
        CDataMgr::instance().saveData();
    }
    /// A prize whose show an earlier run did not finish.
    void operator()(const stHeldPrize& prize) const {
        const ConsumRecord record;
        const bool paid = grantPrize(prize.itemId, granted(prize.amount));
        record.send(prize.record);
        // A prize for the phone is handed over by its prompt, which that run did not get to show.
        if (!paid && prize.record == kRecordCorona) owePhonePrompt();
        CDataMgr::instance().saveData();
    }
    /// A phone prize's prompt that an earlier run showed, and the player did not close.
    void operator()(const stHeldPhonePrompt&) const { owePhonePrompt(); }

    static void owePhonePrompt() {
        if (ActCorona* wheel = ClassicalMode::getSingletonPtr()->m_pActCorona) wheel->owePhonePrompt();
    }
};

/// Held until it can be credited, rather than lost when it comes before the play layer or over a red packet.
void grant(HeldGrant grant) {
    const CDataMgr::SaveScope oneSave;
    CHeldGrants& held = CDataMgr::instance().m_heldGrants;
    held.hold(std::move(grant));
    native::applyHeldGrants();
    // On the disk at once, so that not even a kill loses it.
    if (held.isWaiting()) CDataMgr::instance().saveData();
}

}  // namespace

namespace native {

void applyHeldGrants() {
    if (!canTakeGrant()) return;
    // The grant leaves the list in the save that records its credit: a kill between the two would lose it.
    const CDataMgr::SaveScope oneSave;
    if (const auto grant = CDataMgr::instance().m_heldGrants.takeNext()) std::visit(Crediting{}, *grant);
}

void addCoin(int index) {
    addCoinByFavorable(index, 1.0);
}

void addCoinByFavorable(int index, double multiplier) {
    if (index >= 0) {
        grant(stHeldPurchase{index, multiplier});
    } else if (playerFort()) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
    }
    CGlobal::m_bIsPayState = false;
}

void addCoinForNum(int gold, int diamonds) {
    grant(stHeldJavaGrant{gold, diamonds});
}

void addGift(int gold, bool granted) {
    if (gold != 0 && granted) grant(stHeldGift{gold});
}

void backPay() {
    CDataMgr::instance().saveData();
}

void receiveNetMsg(int id, std::string text) {
    CNetManager::getSingleton().receiveNetMsg(id, std::move(text));
}

std::string getConfigString(int which) {
    return which == kServicePhone ? gameConfig().telephoneNum : which == kAboutText ? gameConfig().about : "";
}

std::string getString(int key) {
    const auto found = Config::m_mapAppInfo.find(key);
    return found == Config::m_mapAppInfo.end() ? "" : found->second;
}

int getPlayerInfo(int which) {
    const stPlayerData& player = CDataMgr::player();
    return which == kShownLevel ? money::add(player.level, 1) : which == kVipLevel ? player.m_nVipLevel : 0;
}

std::string matchData() {
    return CGlobal::getMatchData(0, 0);
}

void initConfig() {
    // A file that cannot be read now leaves the tables of the launch as they are.
    try {
        Config::initConfig();
    } catch (const DataError& error) {
        std::cerr << error.what() << '\n';
    }
}

void enterGame() {
    // Once loading is over, a new loading screen would never end.
    const CGlobal& global = CGlobal::getSingleton();
    if (global.m_pGameScene && global.m_bLoading) global.m_pGameScene->runLayer(CGameScene::kLoadingLayer);
}

void exit() {
    CDataMgr::instance().saveData();
    engine::director().end();
}

void sendMsgToC(int what, int value) {
    CGlobal::onMsgFromJava(what, value);
}

void callShake() {
    ClassicalMode::getSingletonPtr()->callFuncShake();
}

void activityOnPause() {
    CSoundManager::getSingleton().pauseMusic();
}

void activityOnResume() {
    CSoundManager::getSingleton().resumeMusic();
}

}  // namespace native

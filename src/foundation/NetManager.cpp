#include "foundation/NetManager.h"

#include <map>

#include "activities/ActContinuousTopUp.h"
#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/SubmarineUI.h"
#include "foundation/AnswerTools.h"

namespace {

/// The answers that act through the HUD, the lobby or their dialogs.
bool needsScreens(int id) {
    constexpr int kIds[] = {kMsgUpdatePlayerInfoRes, kMsgExchangeRes,   kMsgCouponRankRes,      kMsgActivityRankRes,
                            kMsgTopUpClaimRes,       kMsgCoronaSpinRes, kMsgContinuousClaimRes, kMsgTowerClaimRes,
                            kMsgTowerRankRes,        kMsgTowerAwardRes, kMsgGoldEggRes,         kMsgSubFuseRes,
                            kMsgSubUnlockRes,        kMsgSubLevelUpRes, kPushSubChosen,         kMsgFragmentRes};
    return std::ranges::count(kIds, id) > 0;
}

}  // namespace

bool g_bHasGetANetMsg = false;

CNetManager& CNetManager::getSingleton() {
    static CNetManager manager;
    return manager;
}

void CNetManager::dealWithNetMsg() {
    if (answers::playerFort()) {
        for (Inbox::Message& message : std::exchange(m_held, {})) m_inbox.post(message.id, std::move(message.text));
    }
    for (m_bEndDrain = false; !m_bEndDrain;) {
        const auto message = m_inbox.take();
        if (!message) return;
        g_bHasGetANetMsg = true;
        // Held rather than applied, as the lobby and the HUD that these answers act on are not built yet.
        if (needsScreens(message->id) && !answers::playerFort()) {
            m_held.push_back(*message);
        } else {
            apply(*message);
        }
    }
}

void CNetManager::apply(const Inbox::Message& message) {
    // An answer is one change: what it charges and what it pays reach the disk in the same save.
    const CDataMgr::SaveScope oneSave;
    // A copy beyond the requests that are out, or an answer nobody asked for, would pay or charge once more.
    std::optional<std::any> order = m_inFlight.answered(message.id);
    if (!order) return;

    static const std::map<int, void (CNetManager::*)(const NetAnswer&)> kHandlers = {
        {kMsgLoginRes, &CNetManager::onLogin},
        {kMsgUpdatePlayerInfoRes, &CNetManager::onPlayerInfo},
        {kMsgAcquireCouponRes, &CNetManager::onCoupon},
        {kMsgExchangeRes, &CNetManager::onExchange},
        {kMsgCouponRankRes, &CNetManager::onRankList},
        {kPushOnlineSwitches, &CNetManager::onOnlineSwitches},
        {kPushConnection, &CNetManager::onConnection},
        {kPushNotice, &CNetManager::onNotice},
        {kMsgOnceFlagRes, &CNetManager::onOnceFlag},
        {kMsgMoneySyncRes, &CNetManager::onAcknowledged},
        {kPushActivities, &CNetManager::onActivities},
        {kMsgActivityRankRes, &CNetManager::onRankList},
        {kMsgTopUpRankRes, &CNetManager::onAcknowledged},
        {kMsgTopUpClaimRes, &CNetManager::onTopUpClaim},
        {kMsgMatchScoreRes, &CNetManager::onMatchScore},
        {kMsgCoronaDataRes, &CNetManager::onCoronaData},
        {kMsgCoronaSpinRes, &CNetManager::onCoronaSpin},
        {kMsgContinuousRecordRes, &CNetManager::onContinuousRecord},
        {kMsgContinuousClaimRes, &CNetManager::onContinuousClaim},
        {kMsgContestResultRes, &CNetManager::onContestResult},
        {kMsgServerDateRes, &CNetManager::onServerDate},
        {kMsgTowerDataRes, &CNetManager::onTowerData},
        {kMsgTowerClaimRes, &CNetManager::onTowerClaim},
        {kMsgTowerRankRes, &CNetManager::onTowerRank},
        {kMsgTowerAwardRes, &CNetManager::onTowerAward},
        {kMsgGoldEggRes, &CNetManager::onGoldEgg},
        {kMsgSubFuseRes, &CNetManager::onSubFuse},
        {kMsgSubUnlockRes, &CNetManager::onSubUnlock},
        {kMsgSubLevelUpRes, &CNetManager::onSubLevelUp},
        {kPushSubChosen, &CNetManager::onSubChosen},
        {kMsgFragmentRes, &CNetManager::onFragment},
    };

    const engine::Json body = engine::Json::parse(message.text);
    const NetAnswer answer{message.id, body.integer("res"), body, std::move(*order)};
    // Taken for a success without keys, a garbled answer would wipe values or pay rewards.
    const bool readsNoKeys = answer.id == kPushOnlineSwitches || answer.id == kPushConnection;
    const bool garbled = !body.isObject() && !message.text.empty() && !readsNoKeys;

    if (garbled || !isAcceptedResult(answer.res)) {
        releaseWaiters(answer.id);
        CGlobal::getSingleton().m_bOnline = false;
    } else if (const auto handler = kHandlers.find(answer.id); handler != kHandlers.end()) {
        (this->*handler->second)(answer);
    }
}

void CNetManager::releaseWaiters(int droppedId) {
    ClassicalMode* lobby = ClassicalMode::getSingletonPtr();
    // Held until the screens exist, so the lobby is built.
    if (droppedId == kMsgContinuousClaimRes && lobby->m_pContinuousTopUp) lobby->m_pContinuousTopUp->endClaim();
    if (!CGlobal::getSingleton().m_bMenuUI) return;
    lobby->setCovered(false);
    if (droppedId == kMsgCoronaSpinRes && lobby->m_pActCorona) lobby->m_pActCorona->cancelSpin();
    releasePanels();
}

void CNetManager::releasePanels() {
    if (!CSceneManager::getSingletonPtr()->m_bInGame) return;
    const CUIManager* hud = CUIManager::getSingletonPtr();
    if (hud->m_pSubmarineUI) hud->m_pSubmarineUI->m_bRequestLock = false;
    if (hud->m_pTowerTask) hud->m_pTowerTask->m_bClaimLock = false;
}

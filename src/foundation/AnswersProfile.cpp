#include "foundation/NetManager.h"

// TODO: apply these answers.
void CNetManager::onLogin(const NetAnswer&) {}
void CNetManager::onPlayerInfo(const NetAnswer&) {}
void CNetManager::onCoupon(const NetAnswer&) {}
void CNetManager::onExchange(const NetAnswer&) {}
void CNetManager::onRankList(const NetAnswer&) {}
void CNetManager::onOnlineSwitches(const NetAnswer&) {}
void CNetManager::onConnection(const NetAnswer&) {}
void CNetManager::onNotice(const NetAnswer&) {}
void CNetManager::onOnceFlag(const NetAnswer&) {}
void CNetManager::onAcknowledged(const NetAnswer&) {}
void CNetManager::onServerDate(const NetAnswer&) {}

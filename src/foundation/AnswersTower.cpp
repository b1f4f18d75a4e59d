#include "foundation/NetManager.h"

// TODO: apply these answers.
void CNetManager::onTowerData(const NetAnswer&) {}
void CNetManager::onTowerClaim(const NetAnswer&) {}
void CNetManager::onTowerRank(const NetAnswer&) {}
void CNetManager::onTowerAward(const NetAnswer&) {}
void CNetManager::onGoldEgg(const NetAnswer&) {}
void CNetManager::onSubFuse(const NetAnswer&) {}
void CNetManager::onSubUnlock(const NetAnswer&) {}
void CNetManager::onSubLevelUp(const NetAnswer&) {}
void CNetManager::onSubChosen(const NetAnswer&) {}
void CNetManager::onFragment(const NetAnswer&) {}

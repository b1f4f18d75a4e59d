#include "foundation/NetManager.h"

// TODO: apply these answers.
void CNetManager::onActivities(const NetAnswer&) {}
void CNetManager::onTopUpClaim(const NetAnswer&) {}
void CNetManager::onMatchScore(const NetAnswer&) {}
void CNetManager::onCoronaData(const NetAnswer&) {}
void CNetManager::onCoronaSpin(const NetAnswer&) {}
void CNetManager::onContinuousRecord(const NetAnswer&) {}
void CNetManager::onContinuousClaim(const NetAnswer&) {}
void CNetManager::onContestResult(const NetAnswer&) {}

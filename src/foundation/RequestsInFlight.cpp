#include "foundation/RequestsInFlight.h"

#include <algorithm>

#include "foundation/NetMsg.h"

bool RequestsInFlight::isCounted(int answerId) {
    constexpr int kIds[] = {kMsgTopUpClaimRes, kMsgCoronaSpinRes, kMsgContinuousClaimRes, kMsgTowerClaimRes,
                            kMsgTowerAwardRes, kMsgGoldEggRes,    kMsgSubUnlockRes,       kMsgSubLevelUpRes};
    return std::ranges::count(kIds, answerId) > 0;
}

void RequestsInFlight::sent(int requestId) {
    if (isCounted(requestId + 1)) ++m_outstanding[requestId + 1];
}

bool RequestsInFlight::answered(int answerId) {
    if (!isCounted(answerId)) return true;
    int& outstanding = m_outstanding[answerId];
    if (outstanding == 0) return false;
    --outstanding;
    return true;
}

/*
 * Takes a snapshot of the player's standing in the two tiered activities, joining the tier tables
 * in CGlobal with the progress and claim marks in the player data. Later payments or claims show
 * only in a new snapshot.
 */
#include "activities/RewardTiers.h"

#include <algorithm>

#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"

bool RewardTiers::anyClaimable() const {
    return std::ranges::any_of(tiers, [this](const Tier& tier) { return isClaimable(tier); });
}

RewardTiers topUpTiers() {
    const CGlobal& global = CGlobal::getSingleton();
    const stPlayerData& player = CDataMgr::player();
    const int rate = edition.isFan() ? gameConfig().rmbRate : 1;

    RewardTiers result;
    // The division comes first and drops the remainder: 1250 becomes 12, and 120 at a rate of 10.
    // The thresholds take the same rate, so that the comparison in isClaimable stays in one unit.
    result.progress = money::multiply(player.nActRmbNum / 100, rate);
    for (int i = 0; i < kRewardTierCount; ++i) {
        // Claimed here means above kTierOpen, whereas the rebate's marks are compared with 0.
        result.tiers[i] = {money::multiply(global.m_TopUpYuan[i].value(), rate), global.m_TopUpDiamonds[i].value(),
                           player.nTopUpSwitch[i] > kTierOpen};
    }
    return result;
}

RewardTiers rebateTiers() {
    const CGlobal& global = CGlobal::getSingleton();
    const stPlayerData& player = CDataMgr::player();

    RewardTiers result;
    result.progress = player.nActDiamond;
    for (int i = 0; i < kRewardTierCount; ++i) {
        result.tiers[i] = {global.m_RebateDiamonds[i].value(), global.m_RebateCoins[i].value(),
                           player.nActDiamondSwitch[i] > 0};
    }
    return result;
}

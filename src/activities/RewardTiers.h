#pragma once

#include <array>

#include "foundation/PlayerData.h"

/// How the player stands in an activity of five reward tiers, in the units that its dialog shows.
struct RewardTiers {
    /// One reward card: what it asks for, what it pays, and whether it was claimed.
    struct Tier {
        int threshold = 0;
        int reward = 0;
        bool claimed = false;
    };

    bool isClaimable(const Tier& tier) const { return !tier.claimed && progress >= tier.threshold; }
    bool anyClaimable() const;

    std::array<Tier, kRewardTierCount> tiers;
    int progress = 0;
};

/// Money paid, for diamonds.
RewardTiers topUpTiers();
/// Diamonds spent, for coins.
RewardTiers rebateTiers();

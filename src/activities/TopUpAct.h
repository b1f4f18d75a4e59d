#pragma once

#include "activities/TierRewardPanel.h"

/// Diamonds for the money paid during the top-up activity. A claim goes to the server, whose answer pays it. The lobby
/// keeps the one instance.
class CTopUpAct : public TierRewardPanel {
public:
    /// What a claim asks for; its answer pays this tier.
    struct Claim {
        int tier;
    };

    static CTopUpAct* create();

    void createTopUp();

private:
    void addThreshold(engine::Node* card, int threshold) override;
    void claim(int tier) override;
    void refreshBadge() override;
};

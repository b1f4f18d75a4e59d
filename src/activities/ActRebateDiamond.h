#pragma once

#include "activities/TierRewardPanel.h"

/// Coins for the diamonds spent during the rebate activity, paid at once. The lobby keeps the one instance.
class ActRebateDiamond : public TierRewardPanel {
public:
    static ActRebateDiamond* create();

    void createRebateDiamond();

private:
    void addThreshold(engine::Node* card, int threshold) override;
    void claim(int tier) override;
    void refreshBadge() override;
};

#pragma once

#include <array>

#include "activities/ActivityPanel.h"
#include "activities/RewardTiers.h"

class CUIButton;

/// A row of five reward cards, each with a claim button that works once its tier is reached. The top-up and the
/// rebate dialogs say what stands on the cards and what a claim does.
class TierRewardPanel : public ActivityPanel {
public:
    void closeInputBox();

protected:
    /// The claim buttons carry their tier, 0 to 4.
    enum ButtonTag : int { kCloseButton = 6, kShopButton = 7 };

    /// The pictures of a card's reward, and the places that depend on how many digits it has.
    struct RewardLook {
        const char* picture;
        float pictureScale;
        const char* icon;
        float iconX;
        float amountX;
        float smallCardAmountX;
    };

    /// Opens the dialog and returns the size of half its case.
    engine::Size openTiers(const RewardTiers& standing, const RewardLook& look);

    /// Writes what a tier asks for at the head of its card.
    virtual void addThreshold(engine::Node* card, int threshold) = 0;
    virtual void claim(int tier) = 0;
    /// Lets the lobby mark its button again.
    virtual void refreshBadge() = 0;

    engine::Weak<engine::Node> m_pBoard;

private:
    template <class T>
    using PerTier = std::array<engine::Weak<T>, kRewardTierCount>;

    void addCard(int tier, engine::Vec2 position, const RewardTiers& standing, const RewardLook& look);
    void showClaimed(int tier);

    PerTier<engine::Node> m_pTierCards;
    PerTier<CUIButton> m_pClaimBtns;
    PerTier<engine::Node> m_pClaimedStamps;
};

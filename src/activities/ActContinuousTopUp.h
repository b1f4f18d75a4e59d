#pragma once

#include <optional>
#include <vector>

#include "activities/ActivityPanel.h"
#include "activities/SwipePager.h"

class CUIButton;

/// The dialog of the continuous top-up: a strip with one card for each day of the activity, on which the days that
/// were paid for are claimed from the server. The lobby keeps the one instance.
class ActContinuousTopUp : public ActivityPanel {
public:
    static ActContinuousTopUp* create();

    void createContinuousTopUp();
    void closeInputBox();
    /// The server's answer to the claim: granted, or refused because the day is not paid for.
    void setCardState(bool success);
    /// The claim was answered otherwise, or its answer was dropped: no day is paid, and any may be claimed again.
    void endClaim();

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    /// The claim button of day i carries `kFirstClaimButton` + i.
    enum ButtonTag : int { kPreviousButton = 3, kNextButton = 4, kCloseButton = 5, kFirstClaimButton = 6 };

    /// The nodes of one day's card.
    struct stSlideBlock {
        engine::Weak<engine::Node> card;
        engine::Weak<CUIButton> claimButton;
        engine::Weak<engine::Node> claimedIcon;
        engine::Weak<engine::Node> notGotIcon;
    };

    void addTexts();
    void createContents(engine::Node* strip);
    void refreshCard(int day);
    void NextPageSpec(bool next);
    void claim(int day);

    engine::Weak<engine::Node> m_pCaseLeft;
    SwipePager m_pager;  // the strip of cards, the card in the middle and the last touch
    int m_nToday = 0;    // the card of the day the dialog opened on
    std::vector<stSlideBlock> m_vecCards;
    /// The day of the claim that waits for its answer, which does not name it. It outlasts a closing, so that a late
    /// answer pays its own day, and until then no other day can be claimed.
    std::optional<int> m_claimedDay;
};

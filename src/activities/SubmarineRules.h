#pragma once

#include "activities/SubmarineUI.h"

/// What the player's submarines cost and can do next, apart from the panel and the HUD's shortcut that show it.
/// A submarine is given by its row, 0 to 4.
namespace submarine {

/// In diamonds.
int unlockPrice(int row);
/// Whether a new order may spend `diamonds`, on top of what the orders out will take.
bool canPay(int diamonds);

/// The price of a submarine's next level.
struct Step {
    int fragmentStar;  ///< one fragment of this star index
    int diamonds;      ///< not 0 at a star's last level, where the step is a reform
};

Step nextStep(int row);
/// The level at which its present star is complete.
int lastLevelOfStar(int row);
/// Owned, below its last level, and the player has the price.
bool canLevelUp(int row);
/// Not owned, affordable, and of more stars than any that is owned.
bool isWorthUnlocking(int row);
/// What the HUD's shortcut has to offer.
enSubShowPR shortcutState();

}  // namespace submarine

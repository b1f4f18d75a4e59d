#pragma once

// Paying the player an activity's prize, with the fountain that goes with it.

/// `principalShare` is the part of the coins, 0 to 1, that counts as game principal.
void grantCoins(int coins, double principalShare);
void grantDiamonds(int diamonds);

/// Pays a prize given by its item id (`enAwardItemType`): coins with 30 % principal, one use of a skill, diamonds,
/// coupons or phone money. False, and nothing is paid, for any other id.
bool grantPrize(int itemId, int amount);

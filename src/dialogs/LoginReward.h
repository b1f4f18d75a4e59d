#pragma once

/// The rules of the seven-day login reward. Days count from 0.
namespace login {

/// The day of the series that the next claim pays.
int today();

/// The day's coins, multiplied by the VIP level from VIP 2 on.
int coins(int day);
int diamonds(int day);
int coupons(int day);

bool DiamondShow(int day);
/// Whether the day's once-only coupons are still on offer.
bool CallShow(int day);

/// Pays today's reward, moves the series on and saves.
void getBonus();

}  // namespace login

#pragma once

#include <string>

/// The HUD's waits, prices and conditions, apart from the nodes that show them. Times are in seconds; a level is
/// the stored one, which is one below the level shown.
namespace hud {

inline constexpr int kSkillPrice = 50;
inline constexpr int kFreeMoneyCoins = 10000;
inline constexpr int kWzPackOfferTime = 3 * 3600;
/// The levels at which the tutorial teaches a control.
inline constexpr int kDoubleGunLevel = 1;
inline constexpr int kBarrageLevel = 2;
inline constexpr int kBulletLevel = 3;
inline constexpr int kAimLevel = 4;
inline constexpr int kFreezeLevel = 5;
inline constexpr int kSpeedLevel = 6;
inline constexpr int kSubmarineLevel = 7;
inline constexpr int kGoldEggLevel = 8;
inline constexpr int kTopRoom = 3;

int redPacketWait(int claimed);
/// `daily` is the number of receipts a day; a reward for a video needs next to no wait.
int freeMoneyWait(int received, int daily, bool forVideo);
/// Whether the player is rich and experienced enough to be offered the room after `room` (0 to 2).
bool isReadyForNextRoom(int room, int coins, int level, int exp);
/// How full the submarine's charge bar is.
int goldFishPercent(int caught, int needed);

/// "mm:ss"; whole hours are dropped, and a negative time reads as none.
std::string minutesText(int seconds);
/// "hh:mm:ss".
std::string hoursText(int seconds);

}  // namespace hud

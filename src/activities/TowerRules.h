#pragma once

#include <array>
#include <string>

/// The rules of the tower task, apart from the panel and the HUD button that show them. A floor is given by the
/// number of floors cleared below it.
namespace tower {

inline constexpr int kFloorsInView = 100;
inline constexpr int kFreeTasks = 5;  ///< a day, plus one for each VIP level
inline constexpr int kTaskPrice = 200;

/// Ten floors that ask for the same kind of fish.
struct Decade {
    int fewest;
    int most;
    float panelScale;
    float buttonScaleLow;  ///< the fish on the HUD's button pulses between the two
    float buttonScaleHigh;
    float rotation;
};

inline constexpr std::array<Decade, 10> kDecades = {{
    {25, 35, 1.0f, 1.0f, 1.3f, 90},
    {20, 30, 1.0f, 1.0f, 1.3f, 90},
    {20, 25, 1.0f, 0.6f, 0.8f, 90},
    {15, 20, 1.0f, 0.6f, 0.8f, 90},
    {9, 13, 1.0f, 0.5f, 0.6f, 90},
    {9, 13, 1.0f, 0.5f, 0.6f, 90},
    {6, 9, 1.0f, 0.4f, 0.5f, 80},
    {6, 9, 0.7f, 0.4f, 0.5f, 90},
    {4, 6, 0.7f, 0.4f, 0.5f, 90},
    {4, 6, 0.6f, 0.25f, 0.3f, 180},
}};

/// 0 to 9, which is also the kind of fish that the floor asks for.
int decadeOf(int floor);
std::string fishFrame(int floor);

/// The lowest room whose catches count at a tower stage.
int lowestRoom(int stage);
/// The text that names that room.
std::string roomLimitText(int stage);
/// In percent.
int rewardCoeff(int stage);
/// Seconds until the next task once the day's tasks are used up.
int taskWait(int index, bool halved);

/// What clearing a floor pays; coupons are drawn between the two bounds.
struct Reward {
    int coins;
    int diamonds;
    int fewestCoupons;
    int mostCoupons;
    int skillUses;
    int fragmentStar;  ///< from 0
};

Reward rewardOf(int floor, int coeff);

}  // namespace tower

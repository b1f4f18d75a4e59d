#pragma once

// The cannon's numbers, apart from its looks.

#include <array>
#include <optional>

#include "engine/Geometry.h"
#include "play/FortTypes.h"

/// What a room allows: its cannon levels, its most expensive shot, the power bar's top and the weapons' win limit.
struct stRoomRules {
    enFortType lowestLevel;
    enFortType highestLevel;
    int topShotCost;
    int powerMax;
    int weaponWinLimit;
};

/// Rooms outside 0 to 3 read as the nearest one.
const stRoomRules& roomRules(int room);

/// The barrel angle toward a target `side` to the right of the cannon and `ahead` of it. The band more than 5 degrees
/// behind the cannon is left out; a target on the cannon itself has no angle.
std::optional<float> barrelAngle(float side, float ahead);

float reloadSeconds(enFortCOMType mode, int fortType, bool speedSkill);
int powerPerShot(int fortType);
int expPerShot(int fortType);

/// The last level; it gathers no more experience.
inline constexpr int kTopLevel = 98;
/// The experience that completes a level.
int expThreshold(int level);

/// Takes the tax on a shot of the player from the game principal, and refills that from a stored big wave.
void taxShot(int cost, float taxRate);

/// The height in percent of the gold stack's bar for a catch.
int goldBarPercent(int amount);

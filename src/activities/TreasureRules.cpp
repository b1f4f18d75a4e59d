/*
 * Decides which bullet kind a roll raises and which fragment a consolation pays, from fixed tables
 * and the caller's levels. drawWeight and kindForRoll share weightOf, so a roll from 0 to below
 * the total lands on a kind.
 */
#include "activities/TreasureRules.h"

#include "dialogs/BulletKinds.h"
#include "foundation/SmallTools.h"

namespace treasure {
namespace {

constexpr BulletLevels kWeights = {0, 0, 601, 1200, 2000, 3000, 4000, 4000, 5000, 9999};

/// By map, then by submarine.
constexpr int kFragmentStars[kMapCount][kSubmarineCount] = {
    {0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1},
    {1, 2, 2, 2, 2},
    {0, 2, 2, 3, 3},
};

int weightOf(const BulletLevels& levels, int kind) {
    return levels[kind] < kBulletKinds[kind].maxLevel ? kWeights[kind] : 0;
}

}  // namespace

const Map& map(int number) {
    return kMaps[std::clamp(number, 1, kMapCount) - 1];
}

int drawWeight(const BulletLevels& levels) {
    int total = 0;
    for (int kind = 0; kind < kBulletTypeCount; ++kind) total += weightOf(levels, kind);
    return total;
}

std::optional<int> kindForRoll(const BulletLevels& levels, int roll) {
    for (int kind = 0; kind < kBulletTypeCount; ++kind) {
        // With no kind capped, a roll of 700 leaves 99 after kind 2 and turns negative at kind 3.
        roll -= weightOf(levels, kind);
        if (roll < 0) return kind;
    }
    return std::nullopt;
}

int fragmentStar(int mapNumber, int submarine) {
    return clampedAt(clampedAt(kFragmentStars, mapNumber - 1), submarine);
}

}  // namespace treasure

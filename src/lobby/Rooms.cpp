/*
 * Turns a player away from a room or lets them in by checking coins and level against that room's
 * row of a constant table.
 */
#include "lobby/Rooms.h"

#include <array>
#include <limits>

#include "foundation/PlayerData.h"

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

struct EntryRule {
    int minCoins = 0;
    int minLevel = 0;
    int maxCoins = kNoLimit;
    int maxLevel = kNoLimit;
};

constexpr std::array<EntryRule, kRoomCount> kEntryRules{{
    {.maxCoins = 30000, .maxLevel = 14},
    {},
    {.minCoins = 100000, .minLevel = 7},
    {.minCoins = 300000, .minLevel = 11},
}};

}  // namespace

std::optional<enBoardDlgId> roomRefusal(int room, int coins, int level) {
    const EntryRule& rule = kEntryRules[room];
    // Both bounds are inclusive: room 0 admits 30000 coins at level 14 and refuses 30001.
    if (coins > rule.maxCoins || level > rule.maxLevel) return kDlgRoomOutgrown;
    if (coins < rule.minCoins) return kDlgRoomNeedsCoins;
    if (level < rule.minLevel) return kDlgRoomNeedsLevel;
    return std::nullopt;
}

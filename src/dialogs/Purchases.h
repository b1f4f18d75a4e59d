#pragma once

#include <array>
#include <optional>

#include "foundation/SkillType.h"

/// What a purchase gave the player.
struct stReceipt {
    int coins = 0;
    int diamonds = 0;
    int coupons = 0;
    std::array<int, kSkillCount> skills{};
};

/// Settles purchases: goods, money totals, flags, records and requests. Nothing here draws a board.
namespace purchases {

/// Credits a billing index that has been paid for, or buys an item of the built-in shop, and saves. `multiplier`
/// applies to diamond and gold packs. Nothing is credited for an item that is not on sale.
std::optional<stReceipt> credit(int index, double multiplier);

/// Buys a spin of the cannon's lucky turntable at the room's price.
void buyTurntable();

}  // namespace purchases

#pragma once

#include <array>
#include <optional>

/// The rules of the treasure maps, apart from the board that shows them.
namespace treasure {

/// One treasure map: its cells a side, the price of a paid run and the coins for finishing it.
struct Map {
    int side;
    int price;  // diamonds for a paid run
    int finishCoins;

    constexpr int cells() const { return side * side; }
};

inline constexpr int kMapCount = 4;
inline constexpr std::array<Map, kMapCount> kMaps = {{
    {3, 200, 888888},
    {5, 200, 2888888},
    {7, 200, 8888888},
    {8, 200, 18888888},
}};

/// Map `number`, 1 to 4; a number outside gives the nearest map.
const Map& map(int number);

using BulletLevels = std::array<int, 10>;

/// The summed weight of the bullet kinds that a new cell can still raise.
int drawWeight(const BulletLevels& levels);
/// The kind that `roll` (0 to drawWeight - 1) raises; none when every kind is at its cap.
std::optional<int> kindForRoll(const BulletLevels& levels, int roll);

/// The star index, 0 to 3, of the fragment that a consolation pays.
int fragmentStar(int mapNumber, int submarine);

}  // namespace treasure

#pragma once

/// A seat at the table: the player at the bottom, a simulated player at either side.
enum enPlayerID : int { kSeatPlayer = 0, kSeatLeft = 1, kSeatRight = 2 };

inline constexpr int kSeatCount = 3;
inline constexpr enPlayerID kAllSeats[] = {kSeatPlayer, kSeatLeft, kSeatRight};
inline constexpr enPlayerID kNpcSeats[] = {kSeatLeft, kSeatRight};

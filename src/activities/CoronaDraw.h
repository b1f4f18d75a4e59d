#pragma once

#include <optional>

/// The prize wheel's own draw, for a spin that the server leaves to it. Prizes count from 1; the first four are the
/// grand prizes, which only the server gives.
namespace corona {

inline constexpr int kFirstMinorPrize = 5;
inline constexpr int kMaxRoll = 100000;

/// The prize whose share of the weights holds a roll of 1 to `kMaxRoll`; none for a roll above them all.
std::optional<int> prizeForRoll(int roll);

/// Draws until a minor prize stands. A roll that hits nothing leaves the one before, at first `previous`.
int drawMinorPrize(int previous);

/// The prize to land on when the server names `index`, which is 0 to have it drawn here.
int prizeForAnswer(int index);

}  // namespace corona

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic on amounts that stops at the ends of int instead of wrapping round.
namespace money {

inline constexpr int kMaxCoins = 199999999;

constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int add(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int subtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int multiply(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

/// The integer part of a real amount; 0 when it is not a number.
constexpr int truncate(double value) {
    if (value != value) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// counter += amount.
constexpr void increase(int& counter, int amount = 1) {
    counter = add(counter, amount);
}

}  // namespace money

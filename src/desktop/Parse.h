#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace desktop {

/// The number that is the whole of `text`, when it lies in the range.
template <class T>
std::optional<T> parseNumber(std::string_view text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) return {};
    return value;
}

}  // namespace desktop

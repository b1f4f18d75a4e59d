/*
 * Formats text in the manner of printf, but by the type that each argument really has. The pattern
 * is walked from one percent sign to the next; each placeholder is parsed, its argument converted
 * to text, and that text padded to the width. A wrong letter therefore changes how a value looks,
 * not how it is read.
 */
#include "engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// What stands between a percent sign and its conversion letter.
struct Placeholder {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool showsPlus = false;
    int width = 0;
    int precision = -1;
    char conversion = '\0';
};

int takeNumber(std::string_view& rest) {
    constexpr int kLargest = 99;
    int number = 0;
    for (; !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; rest.remove_prefix(1)) {
        // All digits are consumed but the value stays at 99 at most, which bounds the padding and
        // keeps the longest fixed double within the buffer of `toChars`.
        number = std::min(kLargest, number * 10 + (rest[0] - '0'));
    }
    return number;
}

bool take(std::string_view& rest, char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
}

Placeholder takePlaceholder(std::string_view& rest) {
    Placeholder placeholder;
    // The flags are taken in this order only: `%-05d` is understood, while `%0-5d` is left in the
    // text as it is.
    placeholder.leftAligned = take(rest, '-');
    placeholder.showsPlus = take(rest, '+');
    placeholder.zeroPadded = take(rest, '0');
    placeholder.width = takeNumber(rest);
    if (take(rest, '.')) placeholder.precision = takeNumber(rest);
    // Length letters carry no meaning here, since the argument knows its own type.
    while (take(rest, 'l')) {
    }
    if (!rest.empty() && std::string_view("diuxXfgsc%").find(rest[0]) != std::string_view::npos) {
        placeholder.conversion = rest[0];
        rest.remove_prefix(1);
    }
    return placeholder;
}

template <class... Options>
std::string toChars(auto value, Options... options) {
    std::array<char, 512> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, options...).ptr};
}

std::string convert(const Placeholder& placeholder, std::string_view text) {
    // A precision of -1 turns into the largest size, which keeps the whole text. Otherwise it
    // counts bytes.
    return std::string(text.substr(0, static_cast<std::size_t>(placeholder.precision)));
}

std::string convert(const Placeholder& placeholder, double value) {
    constexpr int kDefaultPrecision = 6;
    const int precision = placeholder.precision < 0 ? kDefaultPrecision : placeholder.precision;
    switch (placeholder.conversion) {
        case 'f': return toChars(value, std::chars_format::fixed, precision);
        case 'g':
        case 's': return toChars(value, std::chars_format::general, precision);
        // The integer letters drop the fraction, so 2.9 gives 2. Adding 0.0 turns a negative zero
        // into a plain one, so -0.5 gives 0 and not -0.
        default: return toChars(std::trunc(value) + 0.0, std::chars_format::fixed, 0);
    }
}

std::string convert(const Placeholder& placeholder, long long value) {
    constexpr int kHex = 16;
    switch (placeholder.conversion) {
        case 'f':
        case 'g': return convert(placeholder, static_cast<double>(value));
        case 'c': return {static_cast<char>(value)};
        case 'x': return toChars(value, kHex);
        case 'X': {
            std::string digits = toChars(value, kHex);
            for (char& digit : digits) digit = static_cast<char>(std::toupper(digit));
            return digits;
        }
        default: return toChars(value);
    }
}

std::string pad(const Placeholder& placeholder, std::string text) {
    // The plus goes in before the width is measured, as it takes up a place.
    if (placeholder.showsPlus && !text.starts_with('-')) text.insert(0, 1, '+');
    if (std::ssize(text) >= placeholder.width) return text;
    const std::size_t gap = placeholder.width - text.size();
    if (placeholder.leftAligned) return text.append(gap, ' ');
    if (!placeholder.zeroPadded) return text.insert(0, gap, ' ');
    // Zeros go between the sign and the digits: `%+05d` with 42 gives +0042.
    return text.insert(text.starts_with('-') || text.starts_with('+') ? 1 : 0, gap, '0');
}

}  // namespace

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    auto next = arguments.begin();
    for (std::size_t mark; (mark = pattern.find('%')) != std::string_view::npos;) {
        result += pattern.substr(0, mark);
        pattern.remove_prefix(mark + 1);
        // Parsed on a copy, so that after a percent sign without a valid conversion the text
        // behind it is kept: `5% off` comes out unchanged.
        std::string_view rest = pattern;
        const Placeholder placeholder = takePlaceholder(rest);
        if (placeholder.conversion != '\0') pattern = rest;
        if (placeholder.conversion == '\0' || placeholder.conversion == '%') {
            result += '%';
        } else if (next != arguments.end()) {
            // Only a real conversion uses up an argument. When they run out, the placeholder
            // leaves nothing behind, and surplus arguments are ignored.
            result += pad(placeholder, std::visit([&](auto value) { return convert(placeholder, value); }, *next++));
        }
    }
    return result += pattern;
}

}  // namespace engine

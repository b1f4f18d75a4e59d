#pragma once

#include <cstdint>
#include <random>
#include <string>

/// `text` with its first `from` replaced. Throws when there is none.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// A data file's bytes for a text.
inline std::string scrambled(std::string text) {
    constexpr std::uint32_t kKeys[] = {
#include "foundation/RandomKey.inc"
    };
    constexpr char kIndex = 7;
    for (char& c : text) c = static_cast<char>(c ^ kKeys[std::size_t{kIndex}]);
    return std::string{kIndex, 0, 0, 0} + text;
}

inline const char* wildNumber(std::mt19937& random) {
    constexpr const char* kNumbers[] = {"-1",   "0", "1", "7", "100", "2147483647", "-2147483648", "99999999999999",
                                        "1e38", ""};
    return kNumbers[random() % std::size(kNumbers)];
}

/// `text` after one to three random accidents: a wrong byte, a lost or doubled piece, a wild number, an early end.
inline std::string damaged(std::string text, std::mt19937& random) {
    for (unsigned accidents = 1 + random() % 3; accidents > 0 && !text.empty(); --accidents) {
        const std::size_t at = random() % text.size();
        const std::size_t digit = text.find_first_of("0123456789", at);
        switch (random() % 8) {
            case 0: text[at] = static_cast<char>(random()); break;
            case 1: text.erase(at, random() % 40); break;
            case 2: text.insert(at, text.substr(random() % text.size(), random() % 40)); break;
            case 3: text.resize(at); break;
            default:
                if (digit == std::string::npos) break;
                text.replace(digit, text.find_first_not_of("0123456789", digit) - digit, wildNumber(random));
        }
    }
    return text;
}

/*
 * Both directions replace what they cannot represent instead of failing, and they share the table
 * of first characters: decoding uses it to refuse overlong forms, encoding to pick the length.
 */
#include "engine/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

bool isSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A count of 1 is
        // a stray continuation byte.
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // The byte that breaks a sequence is not consumed, so it is read as the start of the next
        // character.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // The bytes C0 80 decode to 0, which is below 0x80 and therefore refused as overlong.
        const bool sound = read == length && length >= 2 && length <= 4 && character >= kFirstOfLength[length - 1] &&
                           character <= kLastCharacter && !isSurrogate(character);
        characters += sound ? character : kReplacement;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) {
        if (character > kLastCharacter || isSurrogate(character)) character = kReplacement;
        // The search ends at the latest at index 0, whose first character is 0.
        int trailing = 3;
        while (character < kFirstOfLength[trailing]) --trailing;
        // The cast keeps the low byte: for two trailing bytes 0xFF80 >> 2 is 0x3FE0, giving 0xE0.
        // U+20AC becomes E2 82 AC.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(marker | character >> (6 * trailing));
        while (trailing-- > 0) bytes += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
    }
    return bytes;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The most bytes that the game parses from one file or answer; its largest table is a few hundred kilobytes.
inline constexpr std::size_t kMaxParsedBytes = std::size_t{8} << 20;
/// The deepest nesting of elements or values that the game parses; its own files go six levels deep.
inline constexpr int kMaxParsedDepth = 64;

/// Well-formed UTF-8: no stray, overlong or surrogate sequence and nothing above U+10FFFF.
bool isUtf8(std::string_view text);

/// Whether no element of an XML text lies deeper than `maxDepth`. Markup that could be read two ways, such as a '<'
/// inside a tag or a quote outside a value, counts as too deep, and so does markup that does not end, so that the
/// answer holds for any reader.
bool isShallowXml(std::string_view text, int maxDepth = kMaxParsedDepth);
/// Whether no array or object of a JSON text lies deeper than `maxDepth`.
bool isShallowJson(std::string_view text, int maxDepth = kMaxParsedDepth);

/// A text that a reader may be given: not too long, UTF-8 and shallow.
inline bool isParsableXml(std::string_view text) {
    return text.size() <= kMaxParsedBytes && isUtf8(text) && isShallowXml(text);
}
inline bool isParsableJson(std::string_view text) {
    return text.size() <= kMaxParsedBytes && isUtf8(text) && isShallowJson(text);
}

}  // namespace engine

#include "engine/Parsable.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the character that starts at `at`, or 0 when it is not one.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1Fu, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) return 0;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowest || surrogate || code > 0x10FFFF ? 0 : length;
}

/// Where the end mark after `from` ends, or npos.
std::size_t after(std::string_view text, std::size_t from, std::string_view mark) {
    const std::size_t found = text.find(mark, from);
    return found == std::string_view::npos ? found : found + mark.size();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Where the markup that starts with the '<' at `at` ends: at its first '>', or npos when a reader could end it
/// elsewhere. Readers that honour quotes agree with those that do not only when no value holds a '<' or '>', and a
/// quote away from a value may open one for some reader and not for another. In a declaration, whose attributes some
/// readers skip word by word, a value may hold no space either.
std::size_t markupEnd(std::string_view text, std::size_t at) {
    const bool declaration = text.substr(at).starts_with("<?");
    const bool unknown = text.substr(at).starts_with("<!");
    bool valueMayFollow = false;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            if (!valueMayFollow && !unknown) return std::string_view::npos;
            const std::size_t close = text.find(c, i + 1);
            if (close == std::string_view::npos) return close;
            const std::string_view value = text.substr(i + 1, close - i - 1);
            if (value.find_first_of("<>") != std::string_view::npos) return std::string_view::npos;
            if (declaration && std::ranges::any_of(value, isSpace)) return std::string_view::npos;
            i = close;
            valueMayFollow = false;
        } else if (c == '<') {
            return std::string_view::npos;
        } else if (c == '>') {
            // A declaration ends at "?>" for some readers and at '>' for others.
            return !declaration || (i > at + 2 && text[i - 1] == '?') ? i : std::string_view::npos;
        } else if (c == '=') {
            valueMayFollow = true;
        } else if (!isSpace(c)) {
            valueMayFollow = false;
        }
    }
    return std::string_view::npos;
}

}  // namespace

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

bool isShallowXml(std::string_view text, int maxDepth) {
    int depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = after(text, at + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = after(text, at + 9, "]]>");
        } else {
            const std::size_t end = markupEnd(text, at);
            if (end == std::string_view::npos) return false;
            if (rest.starts_with("</")) {
                // Some readers take "</a/>" for an empty element, which closes nothing.
                if (text[end - 1] == '/') return false;
                depth = std::max(0, depth - 1);
            } else if (!rest.starts_with("<?") && !rest.starts_with("<!")) {
                // An empty element lies a level deeper too.
                if (depth + 1 > maxDepth) return false;
                if (text[end - 1] != '/') ++depth;
            }
            at = end + 1;
        }
        // A reader may end what does not end here at some later mark, and go on to nest what lies beyond it.
        if (at == std::string_view::npos) return false;
    }
    return true;
}

bool isShallowJson(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            depth = std::max(0, depth - 1);
        }
    }
    return true;
}

}  // namespace engine

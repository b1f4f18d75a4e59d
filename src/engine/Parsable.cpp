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

enum class Tag { kOpening, kEmpty, kAmbiguous, kUnended };

/// Reads the start tag at `at` up to its '>', and leaves `at` after it.
Tag readStartTag(std::string_view text, std::size_t& at) {
    bool valueMayFollow = false;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            if (!valueMayFollow) return Tag::kAmbiguous;
            const std::size_t close = text.find(c, i + 1);
            if (close == std::string_view::npos) return Tag::kUnended;
            if (text.substr(i, close - i).find('<') != std::string_view::npos) return Tag::kAmbiguous;
            i = close;
            valueMayFollow = false;
        } else if (c == '<') {
            return Tag::kAmbiguous;
        } else if (c == '>') {
            at = i + 1;
            return text[i - 1] == '/' ? Tag::kEmpty : Tag::kOpening;
        } else if (c == '=') {
            valueMayFollow = true;
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            valueMayFollow = false;
        }
    }
    return Tag::kUnended;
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
    // What a reader cannot finish (an unended comment or tag) holds no deeper element than those before it.
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = after(text, at + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = after(text, at + 9, "]]>");
        } else if (rest.starts_with("<?") || rest.starts_with("<!") || rest.starts_with("</")) {
            const std::size_t end = text.find('>', at);
            if (end != std::string_view::npos && text.substr(at + 1, end - at).find('<') != std::string_view::npos) {
                return false;
            }
            if (rest.starts_with("</")) depth = std::max(0, depth - 1);
            at = end == std::string_view::npos ? end : end + 1;
        } else {
            switch (readStartTag(text, at)) {
                case Tag::kOpening:
                    if (++depth > maxDepth) return false;
                    break;
                case Tag::kEmpty: break;
                case Tag::kAmbiguous: return false;
                case Tag::kUnended: return true;
            }
        }
        if (at == std::string_view::npos) return true;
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

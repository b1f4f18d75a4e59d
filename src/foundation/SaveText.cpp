#include "foundation/SaveText.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

/// More than any element of a save carries; past it, each attribute would cost a search of all the others.
constexpr std::size_t kMaxAttributes = 32;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
/// Enough digits for the last character, with a leading zero or two.
constexpr std::size_t kMaxHexDigits = 8;
constexpr std::size_t kMaxDecimalDigits = 9;

constexpr std::array<std::pair<std::string_view, char>, 5> kNamedReferences = {{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&quot;", '"'},
    {"&apos;", '\''},
}};

/// The spaces that the writer lays between markup and that values may hold as they are.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

/// What the document's own reader counts as space when it decides whether a text is blank.
bool isBlankCharacter(char c) {
    return isSpace(c) || c == '\v' || c == '\f' || c == '\r';
}

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameCharacter(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

int digitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& text, char32_t code) {
    const auto byte = [&](unsigned value) { text += static_cast<char>(value); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

/// One pass over a save's text that builds the document as it goes. The open elements are a list of its own, not
/// calls within calls, and the list stops at the depth limit: no text, however deep, takes more than that.
class SaveReader {
public:
    SaveReader(std::string_view text, int maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

    std::unique_ptr<TiXmlDocument> read() {
        if (!engine::isUtf8(m_text)) return nullptr;
        auto document = std::make_unique<TiXmlDocument>();
        // Without the declaration, the document's own reader would take references for bytes, not characters.
        if (!startsWith("<?xml") || !declaration(*document)) return nullptr;
        skipSpaces();
        if (!elements(*document)) return nullptr;
        skipSpaces();
        return done() ? std::move(document) : nullptr;
    }

private:
    struct Open {
        TiXmlElement* element;
        std::string_view name;
    };

    bool done() const { return m_at >= m_text.size(); }
    char next() const { return done() ? '\0' : m_text[m_at]; }
    bool startsWith(std::string_view mark) const { return m_text.substr(m_at).starts_with(mark); }
    bool skip(std::string_view mark) {
        if (!startsWith(mark)) return false;
        m_at += mark.size();
        return true;
    }
    bool skipSpaces() {
        const std::size_t from = m_at;
        while (isSpace(next())) ++m_at;
        return m_at > from;
    }

    std::optional<std::string_view> name() {
        if (!isNameStart(next())) return std::nullopt;
        const std::size_t from = m_at;
        while (isNameCharacter(next())) ++m_at;
        return m_text.substr(from, m_at - from);
    }

    /// A reference at '&', appended to `value` as its character.
    bool reference(std::string& value) {
        for (const auto& [mark, character] : kNamedReferences) {
            if (skip(mark)) {
                value += character;
                return true;
            }
        }
        int base = 10;
        std::size_t maxDigits = kMaxDecimalDigits;
        if (skip("&#x")) {
            base = 16, maxDigits = kMaxHexDigits;
        } else if (!skip("&#")) {
            return false;
        }
        char32_t code = 0;
        std::size_t digits = 0;
        for (; digitValue(next(), base) >= 0; ++m_at, ++digits) {
            if (digits == maxDigits) return false;
            code = code * base + static_cast<char32_t>(digitValue(next(), base));
        }
        const bool character = code != 0 && code <= kLastCharacter && (code < kFirstSurrogate || code > kLastSurrogate);
        if (digits == 0 || !character || !skip(";")) return false;
        appendUtf8(value, code);
        return true;
    }

    /// A quoted value, taken as it stands but for its references.
    std::optional<std::string> quoted() {
        const char quote = next();
        if (quote != '"' && quote != '\'') return std::nullopt;
        ++m_at;
        std::string value;
        while (next() != quote) {
            const char c = next();
            if (done() || c == '<' || c == '>' || (static_cast<unsigned char>(c) < ' ' && !isSpace(c))) {
                return std::nullopt;
            }
            if (c == '&') {
                if (!reference(value)) return std::nullopt;
            } else {
                value += c;
                ++m_at;
            }
        }
        ++m_at;
        return value;
    }

    /// The attributes of a tag, each after a space, up to and not including its end; calls `take` with each.
    template <class Take>
    bool attributes(Take take) {
        std::unordered_set<std::string_view> names;
        while (skipSpaces()) {
            const std::size_t from = m_at;
            const auto key = name();
            if (!key) {
                m_at = from;
                break;
            }
            if (!skip("=")) return false;
            const auto value = quoted();
            if (!value || !names.insert(*key).second || names.size() > kMaxAttributes) return false;
            take(std::string(*key), *value);
        }
        return true;
    }

    bool declaration(TiXmlDocument& document) {
        skip("<?xml");
        std::string version;
        std::string encoding;
        std::string standalone;
        bool known = true;
        const bool read = attributes([&](const std::string& key, const std::string& value) {
            if (key == "version") {
                version = value;
            } else if (key == "encoding") {
                encoding = value;
            } else if (key == "standalone") {
                standalone = value;
            } else {
                known = false;
            }
        });
        // The writer writes these values as they are, so they may hold nothing that it would have to escape.
        const auto plain = [](const std::string& value) { return std::ranges::all_of(value, isNameCharacter); };
        if (!read || !known || !plain(version) || !plain(encoding) || !plain(standalone)) return false;
        const bool utf8 =
            encoding.empty() || std::ranges::equal(encoding, std::string_view("UTF-8"), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            });
        if (version.empty() || !utf8 || !skip("?>")) return false;
        document.InsertEndChild(TiXmlDeclaration(version.c_str(), encoding.c_str(), standalone.c_str()));
        return true;
    }

    /// The text up to the next markup, spaces condensed as the document's own reader condenses them: none at either
    /// end, one for each run within. A blank text is no node.
    bool text(TiXmlNode& parent) {
        std::string value;
        bool space = false;
        while (!done() && next() != '<') {
            const char c = next();
            if (isSpace(c)) {
                space = !value.empty();
                ++m_at;
                continue;
            }
            if (c == '>' || static_cast<unsigned char>(c) < ' ') return false;
            if (std::exchange(space, false)) value += ' ';
            if (c == '&') {
                if (!reference(value)) return false;
            } else {
                value += c;
                ++m_at;
            }
        }
        if (!std::ranges::all_of(value, isBlankCharacter)) parent.InsertEndChild(TiXmlText(value.c_str()));
        return true;
    }

    /// A start tag at '<' under `parent`: the element is added, and opened unless the tag closes it.
    bool startTag(TiXmlNode& parent, std::vector<Open>& open) {
        ++m_at;
        const auto tag = name();
        if (!tag) return false;
        if (static_cast<int>(open.size()) >= m_maxDepth) return false;
        TiXmlElement& element = *parent.InsertEndChild(TiXmlElement(std::string(*tag).c_str()))->ToElement();
        const bool read = attributes([&](const std::string& key, const std::string& value) {
            element.SetAttribute(key.c_str(), value.c_str());
        });
        if (!read) return false;
        if (skip("/>")) return true;
        if (!skip(">")) return false;
        open.push_back({&element, *tag});
        return true;
    }

    /// The one element of the document, with all that it holds.
    bool elements(TiXmlDocument& document) {
        std::vector<Open> open;
        if (next() != '<' || !startTag(document, open)) return false;
        while (!open.empty()) {
            if (skip("</")) {
                // Closes the element that is open, by its name, and nothing else.
                if (!skip(open.back().name) || !skip(">")) return false;
                open.pop_back();
            } else if (next() == '<') {
                if (!startTag(*open.back().element, open)) return false;
            } else if (done() || !text(*open.back().element)) {
                return false;
            }
        }
        return true;
    }

    std::string_view m_text;
    int m_maxDepth;
    std::size_t m_at = 0;
};

}  // namespace

std::unique_ptr<TiXmlDocument> readSaveText(std::string_view text, int maxDepth) {
    return SaveReader(text, maxDepth).read();
}

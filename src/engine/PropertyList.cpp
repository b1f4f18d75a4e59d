/*
 * Turns an XML property list into a tree of `PropertyList` values that own their text, so nothing
 * refers to the XML document after `load` returns. Scalars stay text until `flag`, `number` or
 * `numbers` interprets them.
 */
#include "engine/PropertyList.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>

#include "engine/Files.h"
#include "engine/Parsable.h"

namespace engine {
namespace {

std::string textOf(const tinyxml2::XMLElement& element) {
    // `GetText` gives null for an element without text, and a string must not be built from null.
    return element.GetText() ? element.GetText() : "";
}

PropertyList parseValue(const tinyxml2::XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "true" || kind == "false") return PropertyList(std::string(kind));
    if (kind != "dict") return PropertyList(textOf(element));

    PropertyList::Entries entries;
    for (const auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // A key's value is the element after it. A last key without one is skipped, and of
        // duplicate keys the first wins.
        if (const auto* value = key->NextSiblingElement()) entries.emplace(textOf(*key), parseValue(*value));
    }
    return PropertyList(std::move(entries));
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& path) {
    const std::string bytes = files().read(path, kMaxParsedBytes).value_or("");
    tinyxml2::XMLDocument document;
    // The check comes before the parser and also bounds the recursion of `parseValue`.
    if (isParsableXml(bytes) && document.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS) {
        const auto top = tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict");
        if (top.ToElement()) return parseValue(*top.ToElement());
    }
    noteMissing(path);
    return std::nullopt;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Static, so the reference stays valid and lookups can be chained through absent keys.
    static const PropertyList kAbsent;
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? kAbsent : found->second;
}

float PropertyList::number(float fallback) const {
    const auto all = numbers();
    return all.empty() ? fallback : all.front();
}

std::vector<float> PropertyList::numbers() const {
    std::vector<float> all;
    const char* const end = m_text.data() + m_text.size();
    for (const char* next = m_text.data(); next < end;) {
        float value = 0;
        const auto [after, error] = std::from_chars(next, end, value);
        if (error == std::errc() && std::isfinite(value)) all.push_back(value);
        // Where no number starts, one character is skipped: "1,2.5" gives 1, steps over the comma,
        // then gives 2.5.
        next = after == next ? next + 1 : after;
    }
    return all;
}

}  // namespace engine

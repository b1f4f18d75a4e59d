#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, or a scalar kept as its text. What is absent reads as empty.
class PropertyList {
public:
    using Entries = std::map<std::string, PropertyList, std::less<>>;

    /// The top dictionary of a file; nothing, and recorded as missing, when the file is absent or damaged.
    static std::optional<PropertyList> load(const std::string& path);

    PropertyList() = default;
    explicit PropertyList(std::string text) : m_text(std::move(text)) {}
    explicit PropertyList(Entries entries) : m_entries(std::move(entries)) {}

    bool has(std::string_view key) const { return m_entries.contains(key); }
    const PropertyList& operator[](std::string_view key) const;
    const Entries& entries() const { return m_entries; }

    const std::string& text() const { return m_text; }
    bool flag() const { return m_text == "true"; }
    float number(float fallback = 0) const;
    /// The finite numbers of a text such as "1,2.5,3".
    std::vector<float> numbers() const;

private:
    std::string m_text;
    Entries m_entries;
};

}  // namespace engine

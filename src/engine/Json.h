#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A read-only JSON value, cheap to copy. Reading is always safe: what is absent or of another type gives nothing.
class Json {
public:
    /// An absent value.
    Json() = default;
    /// Absent when the text is not JSON.
    static Json parse(std::string_view text);
    /// The text as it must stand between the quotes of a JSON string.
    static std::string escape(std::string_view text);

    bool isPresent() const { return m_value != nullptr; }
    bool isObject() const;
    bool isArray() const;

    /// A member of an object.
    Json operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<Json> elements() const;
    /// Nothing also for a number that is not a whole one within the range of `int`.
    std::optional<int> asInt() const;
    std::optional<std::string> asString() const;

    int integer(std::string_view key, int fallback = 0) const { return (*this)[key].asInt().value_or(fallback); }
    std::string text(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].asString().value_or(std::string(fallback));
    }

private:
    explicit Json(std::shared_ptr<const void> value) : m_value(std::move(value)) {}

    /// Points into the parsed document, and shares its ownership.
    std::shared_ptr<const void> m_value;
};

}  // namespace engine

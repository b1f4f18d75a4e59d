/*
 * Wraps a RapidJSON document in small read-only handles. parse puts the document on the heap, and
 * each handle taken from it by key or element points at a value inside while sharing ownership of
 * the whole, so a member stays valid after the handle it came from is gone.
 */
#include "engine/Json.h"

#include <rapidjson/document.h>

#include "engine/Format.h"
#include "engine/Parsable.h"

namespace engine {
namespace {

// An absent value reads as JSON null, so the type checks answer false for it and the accessors
// need no test of their own.
const rapidjson::Value& valueOf(const std::shared_ptr<const void>& pointer) {
    static const rapidjson::Value kNull;
    return pointer ? *static_cast<const rapidjson::Value*>(pointer.get()) : kNull;
}

}  // namespace

Json Json::parse(std::string_view text) {
    // Iterative, so that deep nesting cannot overflow the stack; what is too long, too deep or not UTF-8 is refused
    // before it reaches a reader.
    if (!isParsableJson(text)) return {};
    const auto document = std::make_shared<rapidjson::Document>();
    if (document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) return {};
    return Json({document, static_cast<const rapidjson::Value*>(document.get())});
}

std::string Json::escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') escaped += '\\';
        escaped += static_cast<unsigned char>(byte) < ' ' ? format("\\u%04x", byte) : std::string(1, byte);
    }
    return escaped;
}

bool Json::isObject() const {
    return valueOf(m_value).IsObject();
}

bool Json::isArray() const {
    return valueOf(m_value).IsArray();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    for (const auto& member : valueOf(m_value).GetObject()) {
        // Compared by length, so a key may contain a zero byte; of duplicate keys the first wins.
        if (key == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
            return Json({m_value, &member.value});
        }
    }
    return {};
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all;
    if (!isArray()) return all;
    for (const auto& element : valueOf(m_value).GetArray()) all.push_back(Json({m_value, &element}));
    return all;
}

std::optional<int> Json::asInt() const {
    const auto& value = valueOf(m_value);
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<std::string> Json::asString() const {
    const auto& value = valueOf(m_value);
    if (!value.IsString()) return std::nullopt;
    return std::string(value.GetString(), value.GetStringLength());
}

}  // namespace engine

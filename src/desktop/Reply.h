/*
 * Builds one JSON object as a list of finished `"key":value` strings, which str() joins and puts
 * in braces. The adders return the reply itself, so calls can be chained, and members come out in
 * the order in which they were added.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Utf8.h"

namespace desktop {

/// A JSON object under construction, for the script driver's answers. Each command builds one and writes it out.
class Reply {
public:
    static std::string quoted(std::string_view text) {
        return '"' + engine::Json::escape(engine::encodeUtf8(engine::decodeUtf8(text))) + '"';
    }
    // JSON has no infinity or NaN, so these become null. %g keeps six significant digits: 1234567
    // comes out as 1.23457e+06.
    static std::string numeral(double value) { return std::isfinite(value) ? engine::format("%g", value) : "null"; }
    /// Of values that are JSON already.
    static std::string array(const std::vector<std::string>& values) { return '[' + joined(values) + ']'; }

    // Key and value go in as they are, so the value must be valid JSON and the key must need no
    // escaping. A key added twice appears twice.
    Reply& json(std::string_view key, std::string_view value) {
        m_members.push_back(engine::format("\"%s\":%s", key, value));
        return *this;
    }
    Reply& text(std::string_view key, std::string_view value) { return json(key, quoted(value)); }
    Reply& number(std::string_view key, double value) { return json(key, numeral(value)); }
    Reply& flag(std::string_view key, bool value) { return json(key, value ? "true" : "false"); }

    std::string str() const { return '{' + joined(m_members) + '}'; }

private:
    // The comma depends on whether anything has been written yet, so the values must not be empty
    // strings.
    static std::string joined(const std::vector<std::string>& values) {
        std::string all;
        for (const std::string& value : values) all += all.empty() ? value : ',' + value;
        return all;
    }

    std::vector<std::string> m_members;
};

}  // namespace desktop

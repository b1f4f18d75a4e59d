/*
 * Turns an encoded data file into an XML tree and gives tolerant access to it. The DataFile
 * constructor reads the bytes, decodes them with the key that the header names, checks the text
 * and parses it, and a failure on the way throws DataError with the path. A DataElement is a view
 * of one node, or of none: looking inside a missing element gives another missing one, and its
 * values are the fallbacks, so lookups can be chained untested. Elements must not outlive the file
 * whose nodes they point to.
 */
#include "foundation/DataFile.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Parsable.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr int kMaxMeasure = 10000;

/// Shared with the baker.
constexpr std::array<std::uint32_t, 10> g_RANDOM_KEY = {
#include "foundation/RandomKey.inc"
};

}  // namespace

DataElement DataElement::operator[](const char* name) const {
    return DataElement(m_node ? m_node->FirstChildElement(name) : nullptr);
}

std::vector<DataElement> DataElement::all(const char* name) const {
    std::vector<DataElement> elements;
    // Starts at the first child of that name and follows its namesakes in file order; without one
    // the result is empty.
    for (const auto* node = (*this)[name].m_node; node; node = node->NextSiblingElement(name)) {
        elements.emplace_back(node);
    }
    return elements;
}

const char* DataElement::attribute(const char* name) const {
    return m_node ? m_node->ToElement()->Attribute(name) : nullptr;
}

int DataElement::integer(const char* name, int fallback) const {
    return attribute(name) ? SmallTools::toInt(attribute(name)) : fallback;
}

int DataElement::pixels(const char* name) const {
    // An excessive value is cut to the limit, 25000 becoming 10000, whereas real() discards it for
    // the fallback.
    return std::clamp(integer(name), -kMaxMeasure, kMaxMeasure);
}

float DataElement::real(const char* name, float fallback) const {
    const float value = m_node ? m_node->ToElement()->FloatAttribute(name, fallback) : fallback;
    // A NaN fails this comparison as well and so gives the fallback.
    return std::abs(value) <= kMaxMeasure ? value : fallback;
}

bool DataElement::boolean(const char* name, bool fallback) const {
    return m_node ? m_node->ToElement()->BoolAttribute(name, fallback) : fallback;
}

std::string DataElement::text(const char* name, const std::string& fallback) const {
    return attribute(name) ? attribute(name) : fallback;
}

int DataElement::content() const {
    const char* text = m_node ? m_node->ToElement()->GetText() : nullptr;
    return text ? SmallTools::toInt(text) : 0;
}

DataFile::DataFile(std::string path) : m_path(std::move(path)) {
    const std::string bytes = readDataBytes(m_path);
    // At least one byte must follow the header.
    require(bytes.size() > kHeaderSize, "the file is too short");
    const auto text = decodeData(bytes);
    if (!text) throw DataError(m_path, "the file names no known key");
    // Refused before the parser, which steps over whole characters and recurses once a level.
    require(engine::isUtf8(*text), "wrong key or broken UTF-8");
    require(engine::isShallowXml(*text), "its elements nest too deeply");
    m_document.Parse(text->data(), text->size());
    require(!m_document.Error(), engine::format("wrong key or malformed XML (line %d)", m_document.ErrorLineNum()));
}

std::optional<std::string> DataFile::decodeData(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    std::uint32_t index = 0;
    // The lowest byte comes first: 3, 0, 0, 0 names key 3, while 3, 1, 0, 0 gives 259 and is
    // refused below. The cast to an unsigned byte keeps values above 127 from extending their
    // sign.
    for (std::size_t i = 0; i < kHeaderSize; ++i)
        index |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    if (index >= g_RANDOM_KEY.size()) return std::nullopt;

    std::string text(bytes.substr(kHeaderSize));
    // Only the low eight bits of the key take part, and the same XOR both encodes and decodes.
    for (char& c : text) c = static_cast<char>(c ^ static_cast<char>(g_RANDOM_KEY[index]));
    return text;
}

void DataFile::require(bool condition, const std::string& fault) const {
    if (!condition) throw DataError(m_path, fault);
}

std::string readDataBytes(const std::string& path) {
    auto bytes = engine::files().read(path, engine::kMaxParsedBytes);
    // read() gives nothing in either case, so the file's existence tells which fault to report.
    if (!bytes) throw DataError(path, engine::files().exists(path) ? "the file is too large" : "the file is missing");
    return std::move(*bytes);
}

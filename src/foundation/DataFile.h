#pragma once

#include <tinyxml2.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An element of a data file, or the absence of one. Reading what is absent gives the fallback.
class DataElement {
public:
    explicit DataElement(const tinyxml2::XMLNode* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }
    /// The first child of that name.
    DataElement operator[](const char* name) const;
    std::vector<DataElement> all(const char* name) const;

    // Attributes.
    int integer(const char* name, int fallback = 0) const;
    /// A length or a coordinate, kept within what geometry can square.
    int pixels(const char* name) const;
    /// A speed, a time or a scale; an absurd one reads as absent.
    float real(const char* name, float fallback = 0) const;
    bool boolean(const char* name, bool fallback = false) const;
    std::string text(const char* name, const std::string& fallback = {}) const;
    /// The number between the tags.
    int content() const;

private:
    const char* attribute(const char* name) const;

    const tinyxml2::XMLNode* m_node;
};

/// One scrambled XML file, read and parsed. Its elements are valid for as long as it lives.
class DataFile {
public:
    /// Throws DataError when the file is missing or damaged.
    explicit DataFile(std::string path);

    /// The text of a scrambled file: four bytes that choose the key, then the text XOR that key. Nothing when the
    /// four are missing or choose none.
    static std::optional<std::string> decodeData(std::string_view bytes);

    /// A top-level element.
    DataElement operator[](const char* name) const { return DataElement(&m_document)[name]; }
    /// Throws a DataError that names this file unless `condition` holds.
    void require(bool condition, const std::string& fault) const;

private:
    std::string m_path;
    tinyxml2::XMLDocument m_document;
};

/// The bytes of an asset. Throws DataError when it is missing.
std::string readDataBytes(const std::string& path);

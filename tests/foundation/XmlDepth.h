#pragma once

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

/// Parses a text with the document's own reader, which steps over a whole character even where the text ends inside
/// one, so that it is given room to.
inline void parsePadded(TiXmlDocument& document, std::string text) {
    document.Parse(text.append(4, '\0').c_str());
}

/// How many levels of elements a document, or what a reader kept of it up to an error, holds.
inline int elementDepth(const TiXmlNode& top) {
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = {{&top, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
            if (child->ToElement()) deepest = std::max(deepest, depth + 1);
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

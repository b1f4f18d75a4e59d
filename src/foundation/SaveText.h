#pragma once

#include <memory>
#include <string_view>

#include "engine/Parsable.h"

class TiXmlDocument;

/// Reads the text of a save into a document, or gives null. It takes the language that the save's writer writes and
/// nothing else: a declaration of UTF-8, then one element; elements with a name and attributes quoted either way,
/// text, the references &amp; &lt; &gt; &quot; &apos; and numeric ones of a character, ended by ';'. No element may
/// lie deeper than `maxDepth`. Text is read as the writer's own reader reads it, runs of spaces as one.
std::unique_ptr<TiXmlDocument> readSaveText(std::string_view text, int maxDepth = engine::kMaxParsedDepth);

/*
 * Converts texts between the game's UTF-8 and Java's UTF-16, going through whole code points both
 * ways. Characters from 0x10000 up become two units on the way out and are joined again on the way
 * in.
 */
#include "foundation/JniStrings.h"

#include <vector>

#include "engine/Utf8.h"

namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kReplacement = 0xFFFD;

// Each half spans 0x400 values, so clearing the low ten bits leaves its base: 0xD83D gives 0xD800.
bool isSurrogate(char32_t unit, char32_t half) {
    return (unit & ~kSurrogateMask) == half;
}

}  // namespace

jstring toJavaString(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t c : engine::decodeUtf8(text)) {
        if (c < kFirstPaired) {
            units.push_back(static_cast<jchar>(c));
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. The low half
            // needs no subtraction, as 0x10000 has no low bits: 0x200 gives 0xDE00.
            units.push_back(static_cast<jchar>(kHighSurrogate + ((c - kFirstPaired) >> kSurrogateBits)));
            units.push_back(static_cast<jchar>(kLowSurrogate + (c & kSurrogateMask)));
        }
    }
    // An empty vector may have a null data pointer, so NewString is not given one.
    return units.empty() ? env->NewStringUTF("") : env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
    if (units.empty()) return {};
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isSurrogate(unit, kHighSurrogate) && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate)) {
            characters += static_cast<char32_t>(kFirstPaired + ((unit & kSurrogateMask) << kSurrogateBits) +
                                                (units[++i] & kSurrogateMask));
        } else {
            // A half without its partner has no valid UTF-8 form, so it becomes the replacement
            // character.
            characters += isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate) ? kReplacement : unit;
        }
    }
    return engine::encodeUtf8(characters);
}

/*
 * Maps a resource directory's name to its edition by position in a table.
 */
#include "foundation/Edition.h"

#include <algorithm>
#include <array>

namespace {

/// In the order of `Edition`.
constexpr std::array<std::string_view, static_cast<int>(Edition::kOther)> kDirectories = {
    "teRes", "teResEn", "teResFan", "teResRb", "viRes", "moRes", "moResFan", "neRes", "puRes", "roRes", "suRes"};

}  // namespace

void RunningEdition::select(std::string_view resourceDir) {
    // An unknown name finds the end, index 11, which is kOther.
    m_edition = static_cast<Edition>(std::ranges::find(kDirectories, resourceDir) - kDirectories.begin());
}

/*
 * Rebuilds the rank list inside a container from the rank data that CDataMgr holds, one strip of
 * fixed height per entry. fillRankRows empties and resizes the container, decides which row is the
 * player's, and has addCells write the three columns of a row. Nothing is kept between calls, so a
 * changed list shows only after another call.
 */
#include "activities/RankRows.h"

#include <algorithm>

#include "foundation/DataMgr.h"
#include "foundation/Ui.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 30;
constexpr int kPodiumRows = 3;
constexpr Color kStripes[] = {{244, 241, 210}, {242, 231, 130}};
constexpr Color kOwnRow{255, 100, 0};

void addCells(Node* row, const stActRankData& entry, Color color) {
    const auto addCell = [&](const std::string& text, float x) {
        // Shrunk only where a long name would run into the next column.
        addText(row, text, "Arial", 30).atFraction(x, 0.5f).fitWidth(0.3f * row->width()).color(color);
    };
    addCell(std::to_string(entry.rank), 0.2f);
    addCell(entry.name, 0.5f);
    addCell(entry.value, 0.8f);
}

}  // namespace

void fillRankRows(Node* container, std::string_view unrankedKey) {
    const CDataMgr& data = CDataMgr::instance();
    const std::string& nickname = CDataMgr::player().m_strNickName;
    // A negative count would give the container a negative height, and a large one is cut to
    // kRankRowCount rows.
    const int count = std::clamp(data.m_nRankCount, 0, CDataMgr::kRankRowCount);
    // The player's row among those listed; beyond them, the player's place.
    const int own = data.m_nRankOwnIndex;
    // With a count of 0 nothing is listed and the loop draws no row, not even the player's.
    const bool listed = own >= 0 && own < count;

    container->removeAllChildren();
    container->setSize({container->width(), kRowHeight * count});
    for (int index = 0; index < count; ++index) {
        // Rows are placed from the bottom up: of 10 rows, index 0 gets 9 and stands at y 270,
        // index 9 gets 0 and stands at y 0.
        const int fromBottom = count - 1 - index;
        // An unlisted player takes over the last row, so the entry at that index is not drawn.
        const bool isOwn = listed ? index == own : fromBottom == 0;
        auto row = add(container, ColorLayer::create(isOwn ? kOwnRow : kStripes[fromBottom % 2],
                                                     {container->width(), kRowHeight}));
        row.at(0, kRowHeight * fromBottom);

        const stActRankData& entry = data.m_stActRankData[index];
        const Color text = index < kPodiumRows ? kRed : kBlack;
        if (!isOwn) {
            addCells(row, entry, text);
        } else if (listed) {
            addCells(row, {entry.rank, nickname, entry.value}, text);
        } else if (own > 0) {
            // Here own is at least count and is printed as the place itself, while in a listed row
            // the place comes from the entry.
            addCells(row, {own, nickname, std::to_string(data.m_nRankOwnScore)}, text);
        } else {
            addText(row, localText(unrankedKey), "Arial", 28).centered().fitWidth(0.95f * row->width()).color(kYellow);
        }
    }
}

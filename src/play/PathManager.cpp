/*
 * Hands out paths: plain lines and queue paths from the file manager, and curves from the two
 * tables here. Lines and curves are dealt in order, each source with its own cursor that returns
 * to the start, while queue paths are drawn at random. Curves are rescaled from the design grid to
 * the window as they are taken.
 */
#include "play/PathManager.h"

#include <span>

#include "foundation/Convertor.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"

using namespace engine;

namespace {

/// On the grid below; what lies outside it is off screen.
struct Curve {
    // A cubic curve: it leaves the start towards control1 and reaches the end from the direction
    // of control2.
    Vec2 start;
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// The range of the draw in getQueuePath(), which may differ from the number of tides loaded.
constexpr int kTideCount = 14;

/// Where the two rotations of curves stand; shared by every caller for the whole process.
int g_nRandomBezierPos = 0;
int g_nBezierPos = 0;

// clang-format off
constexpr Curve g_BezierPoint[] = {
    {{150, -238}, {547, 408}, {26, 325}, {-141, -14}},
    {{1100, -214}, {726, 581}, {1379, 187}, {1438, -12}},
    {{424, 955}, {547, 309}, {26, 387}, {-141, 731}},
    {{357, 923}, {359, 60}, {973, 377}, {856, 935}},
    {{856, 935}, {973, 377}, {359, 60}, {150, 923}},
    {{791, 931}, {723, 127}, {1379, 527}, {1438, 723}},
    {{424, 955}, {547, 309}, {26, 387}, {-141, 731}},
    {{357, 923}, {359, 60}, {973, 377}, {856, 935}},
};

// The last eighteen curves largely retrace the first eighteen backwards, so a route and its return
// lie eighteen calls apart.
constexpr Curve g_RandomBezierPoint[] = {
    {{-300, -300}, {-119, 553}, {1497, 208}, {1580, 1120}},
    {{-300, 1120}, {-214, 210}, {1402, 553}, {1580, -300}},
    {{-300, 570}, {385, 600}, {418, 339}, {0, -300}},
    {{-300, 150}, {387, 117}, {416, 377}, {430, 1120}},
    {{0, -300}, {446, 226}, {128, 122}, {430, 1120}},
    {{1200, -300}, {836, 226}, {1155, 122}, {850, 1120}},
    {{1580, 150}, {897, 119}, {864, 375}, {850, 1120}},
    {{1580, 570}, {899, 600}, {864, 335}, {1200, -300}},
    {{-300, -300}, {38, 533}, {1246, 523}, {1580, -300}},
    {{-300, 1120}, {-187, 307}, {1208, 70}, {1580, 1120}},
    {{-300, 150}, {1135, 367}, {834, 351}, {1200, -300}},
    {{0, -300}, {460, 327}, {147, 369}, {1580, 150}},
    {{-300, 570}, {1135, 347}, {830, 404}, {850, 1120}},
    {{430, 1120}, {347, 137}, {519, 505}, {1579, 567}},
    {{-300, -300}, {296, 690}, {981, 56}, {850, 1120}},
    {{-300, 1120}, {296, 26}, {981, 656}, {1200, -300}},
    {{0, -300}, {305, 652}, {981, 20}, {1580, 1120}},
    {{430, 1120}, {305, 56}, {981, 690}, {1580, -300}},
    {{1580, 1120}, {1497, 208}, {-119, 553}, {-300, -300}},
    {{1580, -300}, {1402, 553}, {-214, 210}, {-300, 1120}},
    {{0, -300}, {418, 339}, {385, 600}, {-300, 570}},
    {{430, 1120}, {416, 377}, {387, 117}, {-300, 150}},
    {{430, 1120}, {128, 122}, {446, 226}, {0, -300}},
    {{850, 1120}, {1155, 122}, {836, 226}, {1200, -300}},
    {{850, 1120}, {864, 375}, {897, 119}, {1580, 150}},
    {{1200, -300}, {864, 335}, {899, 600}, {1580, 570}},
    {{1580, -300}, {1246, 523}, {38, 533}, {-300, -300}},
    {{1580, 1120}, {1208, 70}, {-187, 307}, {-300, 1120}},
    {{1200, -300}, {834, 351}, {1135, 367}, {-300, 150}},
    {{1580, 150}, {147, 369}, {460, 327}, {0, -300}},
    {{850, 1120}, {830, 404}, {1135, 347}, {-300, 570}},
    {{1579, 567}, {519, 505}, {347, 137}, {430, 1120}},
    {{850, 1120}, {981, 56}, {296, 690}, {-300, -300}},
    {{1100, -300}, {981, 656}, {296, 26}, {-300, 1120}},
    {{1580, 1120}, {981, 20}, {305, 652}, {0, -300}},
    {{1580, -300}, {981, 690}, {305, 56}, {430, 1120}},
};
// clang-format on

/// Takes the curve at the cursor, rescaled from the grid to the window, and moves the cursor on.
void takeNextCurve(std::span<const Curve> table, int& cursor, Size grid, Size window, stPathInfo& path) {
    // The cursor may be left one past the end, so it is wrapped before use: with eight curves the
    // ninth call takes curve 0 again.
    if (cursor >= std::ssize(table)) cursor = 0;
    const Curve& curve = table[cursor++];
    const auto toWindow = [&](Vec2 point) {
        Convertor::posRadio(grid, window, point);
        return point;
    };
    path.start = toWindow(curve.start);
    path.end = toWindow(curve.end);
    // Only the first leg is written. It repeats the end point, as a leg carries its own end beside
    // its two control points.
    path.legs[0] = {path.end, toWindow(curve.control1), toWindow(curve.control2)};
}

}  // namespace

CPathManager& CPathManager::getSingleton() {
    static CPathManager manager;
    return manager;
}

CPathManager::CPathManager()
    : m_nLineCount(static_cast<int>(CFileManager::getSingleton().m_vecFixedLinePath.size())),
      m_winSize(Convertor::m_curSize) {}

void CPathManager::getPath(stPathInfo& path) {
    if (m_nLineIndex >= m_nLineCount) m_nLineIndex = 0;
    getChoosePath(path, m_nLineIndex++);
}

void CPathManager::getChoosePath(stPathInfo& path, int index) const {
    const auto& lines = CFileManager::getSingleton().m_vecFixedLinePath;
    if (lines.empty()) return;
    const stPathInfo& line = lines[index < std::ssize(lines) ? index : 0];
    path.start = line.start;
    path.end = line.end;
}

// The curves come in table order; nothing is drawn at random here.
void CPathManager::getRandomPath(stPathInfo& path) {
    takeNextCurve(g_RandomBezierPoint, g_nRandomBezierPos, m_designSize, m_winSize, path);
}

void CPathManager::getBeizerPath(stPathInfo& path) {
    takeNextCurve(g_BezierPoint, g_nBezierPos, m_designSize, m_winSize, path);
}

stQueuePathInfo CPathManager::getQueuePath() {
    const auto& tides = CFileManager::getSingleton().m_vecQueuePath;
    if (tides.empty()) return {};
    // The draw runs from 0 to 13, and a number past the loaded tides becomes 0. With ten tides,
    // tide 0 answers for 0 and for 10 to 13, five draws in fourteen, and the others for one each.
    m_nQueueIndex = SmallTools::RandomRange(0, kTideCount - 1);
    if (m_nQueueIndex >= std::ssize(tides)) m_nQueueIndex = 0;
    return tides[m_nQueueIndex];
}

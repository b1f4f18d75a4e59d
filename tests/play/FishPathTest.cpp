/*
 * Checks the routes that fish swim: the rotating tables of curves and lines, and the copies of a
 * route that the members of a group receive. CPathManager moves on with each call, so the tests
 * compare calls with each other and do not rely on where the rotation starts. The window size has
 * to be set before finishLoading, as the coordinates are scaled to it.
 */
#include "foundation/FileManager.h"
#include "play/Fish.h"
#include "play/FishGroup.h"
#include "play/PathManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class FishPaths : public GameTest {
protected:
    // A straight path still fills its first leg, with control1 on the start, because a group
    // shifts that leg along with the two end points.
    static stPathInfo line(Vec2 start, Vec2 end) {
        stPathInfo path;
        path.kind = kPathStraight;
        path.start = start;
        path.end = end;
        path.legs[0] = {end, start, end};
        return path;
    }
};

TEST_F(FishPaths, TheFixedCurvesComeRoundEveryEightCallsScaledToTheWindow) {
    setup.window = {1920, 1080};
    finishLoading();
    CPathManager& paths = CPathManager::getSingleton();

    std::vector<stPathInfo> curves(9);
    for (stPathInfo& curve : curves) paths.getBeizerPath(curve);
    EXPECT_EQ(curves[8].start, curves[0].start);
    EXPECT_EQ(curves[8].legs[0].control1, curves[0].legs[0].control1);

    // The first row of the table, every coordinate times 1.5; it comes once in the eight.
    const auto first = std::ranges::find_if(curves.begin(), curves.begin() + 8,
                                            [](const stPathInfo& curve) { return curve.start == Vec2(225, -357); });
    ASSERT_NE(first, curves.begin() + 8);
    EXPECT_EQ(first->end, Vec2(-211.5f, -21));
    EXPECT_EQ(first->legs[0].end, first->end);
    EXPECT_EQ(first->legs[0].control1, Vec2(820.5f, 612));
    EXPECT_EQ(first->legs[0].control2, Vec2(39, 487.5f));

    // Two pairs of rows are alike, so six different curves make up the eight.
    const auto sameCurve = [](const stPathInfo& a, const stPathInfo& b) {
        return a.start == b.start && a.end == b.end && a.legs[0].control1 == b.legs[0].control1;
    };
    // Two separate pairs count as 2 here, while three equal rows would count as 3, so the total
    // also tells how the repeats are spread.
    int repeats = 0;
    for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j) repeats += sameCurve(curves[i], curves[j]) ? 1 : 0;
    }
    EXPECT_EQ(repeats, 2);
}

TEST_F(FishPaths, AChosenLineBeyondTheListIsTheFirstAndTheRotationWrapsAround) {
    finishLoading();
    CPathManager& paths = CPathManager::getSingleton();
    const auto& lines = CFileManager::getSingleton().m_vecFixedLinePath;
    ASSERT_EQ(lines.size(), 24U);

    stPathInfo chosen;
    paths.getChoosePath(chosen, 30);
    EXPECT_EQ(chosen.start, lines[0].start);
    EXPECT_EQ(chosen.end, lines[0].end);

    // One call more than there are lines, so the last path must be the first one again.
    std::vector<Vec2> starts(lines.size() + 1);
    for (Vec2& start : starts) {
        stPathInfo path;
        paths.getPath(path);
        start = path.start;
    }
    EXPECT_EQ(starts.front(), starts.back());
}

TEST_F(FishPaths, AGroupSwimsItsRouteShiftedByItsFormation) {
    finishLoading();
    CFishGroup three;
    three.initFishGroup(kFishLv10, 3, 40);
    three.getPath(line({-200, 300}, {1200, 300}));
    // With a spacing of 40, slot 0 starts at (-160, 300), slot 1 at (-240, 300) and slot 2 at
    // (-200, 340).
    for (const auto& [slot, shift] : {std::pair{0, Vec2(40, 0)}, {1, Vec2(-40, 0)}, {2, Vec2(0, 40)}}) {
        EXPECT_EQ(three.m_arrPath[slot].start, Vec2(-200, 300) + shift) << slot;
        EXPECT_EQ(three.m_arrPath[slot].end, Vec2(1200, 300) + shift) << slot;
        EXPECT_EQ(three.m_arrPath[slot].legs[0].control1, Vec2(-200, 300) + shift) << slot;
    }

    CFishGroup one;
    one.initFishGroup(kFishLv10, 1, 40);
    one.getPath(line({-200, 300}, {1200, 300}));
    EXPECT_EQ(one.m_arrPath[0].start, Vec2(-200, 300));

    CFishGroup tooMany;
    // A size of 9 is cut to 7, for the fish created as well as for the stored size.
    tooMany.initFishGroup(kFishLv10, 9, 40);
    EXPECT_EQ(tooMany.m_nGroupSize, 7);
    EXPECT_EQ(tooMany.m_vecFish.size(), 7U);

    // Once all are idle the next pass starts, each member on its own slot.
    for (CFish* fish : three.m_vecFish) fish->m_nState = kFishIdle;
    three.update();
    for (std::size_t i = 0; i < three.m_vecFish.size(); ++i) {
        EXPECT_EQ(three.m_vecFish[i]->m_nState, kFishSwimming) << i;
        EXPECT_EQ(three.m_vecFish[i]->m_stPathInfo.start, three.m_arrPath[i].start) << i;
    }
    EXPECT_EQ(three.m_arrPath[0].start - three.m_arrPath[1].start, Vec2(80, 0));
}

}  // namespace

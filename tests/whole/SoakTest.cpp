/*
 * Plays one room for 120 minutes of game time and compares the average footprint of an early
 * quarter of an hour with that of the last. play() both advances the game and takes the samples,
 * so the stretches between the two measurements are played by the same call with the result
 * dropped. Growth is judged by ratio, except for the idle pool, which has a fixed limit.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "support/GameTest.h"
#include "whole/Monkey.h"
#include "whole/Outside.h"

namespace {

constexpr int kMinute = 60 * engine::kFramesPerSecond;

/// A pool that failed to take its sprites back would pass this within minutes; the biggest catches need a few hundred.
constexpr double kMostIdlePooled = 1000;

struct Footprint {
    double nodes = 0;  ///< without the idle pooled sprites
    double pooled = 0;
    double heap = 0;
    double resident = 0;
};

// The first two fields of statm count pages; the first is read only to get to the second.
double residentBytes() {
    double mapped = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * getpagesize();
}

/// Plays on, and returns the mean over that time: tides and bursts come and go.
Footprint play(Monkey& monkey, int minutes) {
    Footprint sum;
    int samples = 0;
    for (const int end = monkey.frames() + minutes * kMinute; monkey.frames() < end; ++samples) {
        // A sample every five seconds of play, so 15 minutes give about 180. At least one minute
        // must be asked for, or the means would divide by zero.
        monkey.fish(kMinute / 12);
        const auto heap = mallinfo2();
        const int pooled = idlePooledSprites();
        // Idle pooled sprites are live nodes too; taken out here, they don't blur the 5% limit on
        // the rest.
        sum.nodes += engine::Node::liveCount() - pooled;
        sum.pooled += pooled;
        // Blocks in use from the arenas plus those mapped on their own, which uordblks leaves out.
        sum.heap += static_cast<double>(heap.uordblks + heap.hblkhd);
        sum.resident += residentBytes();
    }
    return {sum.nodes / samples, sum.pooled / samples, sum.heap / samples, sum.resident / samples};
}

using SoakTest = GameTest;

TEST_F(SoakTest, TwoHoursInARoomLeaveNothingBehind) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to freed memory";
#endif
    launch();
    player().level = 30;
    player().nEnterUiNum = 5;
    player().coin.setValue(50'000'000);
    Outside outside(java, home, setup.seed);
    Monkey monkey(app(), outside, 1);
    monkey.returnToCannon();

    // Left unmeasured, so that what the game allocates once at the start of play doesn't count as
    // the baseline's growth.
    play(monkey, 10);
    const Footprint early = play(monkey, 15);
    play(monkey, 80);
    const Footprint late = play(monkey, 15);

    std::cout << engine::format(
        "nodes %.0f to %.0f and idle pooled sprites %.0f to %.0f, resident %.2f to %.2f MB, of it heap %.2f to %.2f "
        "MB\n",
        early.nodes, late.nodes, early.pooled, late.pooled, early.resident / 1e6, late.resident / 1e6, early.heap / 1e6,
        late.heap / 1e6);
    // 2000 nodes early on allow 2100 at the end. The heap is printed to help explain a failure but
    // has no limit of its own.
    EXPECT_LE(late.nodes, 1.05 * early.nodes);
    EXPECT_LE(late.pooled, kMostIdlePooled);
    EXPECT_LE(late.resident, 1.05 * early.resident);
    monkey.returnToCannon();
}

}  // namespace

// A monkey plays each edition. KESTREL_MONKEY_FRAMES sets the length of a run, KESTREL_MONKEY_SEED gives other runs,
// and KESTREL_MONKEY_TRACE=1 prints every deed.

#include "whole/Monkey.h"

#include "desktop/Window.h"
#include "foundation/Config.h"
#include "foundation/Money.h"
#include "support/GameTest.h"
#include "whole/Outside.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// The position in this table is the test parameter and part of the seed, and the name itself
// becomes the test's name. A new edition must therefore have a name of its own made of letters,
// digits or underscores, and it changes the seeds of the runs.
constexpr const char* kEditions[] = {"teResEn",  "teRes", "teResFan", "teResRb", "viRes", "moRes",
                                     "moResFan", "neRes", "puRes",    "roRes",   "suRes"};
constexpr Size kWindows[] = {{960, 640}, {1280, 720}, {800, 480}, {1024, 768}, {2340, 1080}};

// A state of play to start from. Level 0 stands for a new save, for which takeUp() is skipped
// altogether. One number in coupons or fragments fills several server fields.
struct Career {
    int level;
    int coins;
    int diamonds;
    int spent;
    int coupons;
    int fragments;
};
/// The first is a new save.
constexpr Career kCareers[] = {
    {},
    {1, 40, 0, 0, 0, 0},
    {6, 120'000, 900, 0, 0, 0},
    {3, 8000, 300, 0, 100, 2},
    {9, 150'000, 5000, 30, 3000, 30},
    {25, 5'000'000, 200'000, 600, 50'000, 500},
    {99, money::kMaxCoins - 1000, 1'000'000, 20'000, 50'000, 500},
};

// An unset variable gives the default, while one that is set but doesn't begin with a number makes
// std::stoi throw.
int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

/// The GL driver keeps what it allocates.
void withGl(const std::function<void()>& work) {
#ifdef __SANITIZE_ADDRESS__
    // Exempts from the leak check what this thread allocates until the function returns, so only
    // GL work should go through here: a leak of the game's own inside work() would go unreported
    // too.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    work();
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Needs a launched game, and must run before Outside is built, because that starts the server
    // on the same home directory and server.json should be there by then.
    void takeUp(const Career& career) {
        home.write("server.json", format(R"({"id":1,"created":"2026-03-01","coupons":%d,"phoneMoney":%d,)"
                                         R"("fragments":[%d,%d,%d,%d,%d]})",
                                         career.coupons, career.coupons, career.fragments, career.fragments,
                                         career.fragments, career.fragments, career.fragments));
        player().level = career.level;
        player().nEnterUiNum = 5;
        // One room for every four levels, up to the last: level 9 gives 2 and level 3 gives 0.
        player().nMapMax = std::min(career.level / 4, kRoomCount - 1);
        player().coin.setValue(career.coins);
        player().diamond.setValue(career.diamonds);
        player().nCostRmbNum = career.spent;
        if (career.level > 20) player().bBulletLocked.fill(false);
        CDataMgr::instance().VipLevelUpdate();
    }

    /// The switches that a store's build or the online parameters may set otherwise.
    void varySwitches(std::mt19937& random) {
        // Every draw comes from the run's one generator, so adding or moving a draw changes all
        // that follows for a given seed.
        java.onlineConfig = std::to_string(random() % 4);
        if (random() % 3 == 0) java.configParams["WM"] = "0";
        gameConfig().isOpenAD = static_cast<int>(random() % 4);
        gameConfig().isPopupShop = random() % 2 == 0;
        gameConfig().isGoodComment = random() % 2 == 0;
    }
};

TEST_P(MonkeyTest, BreaksNothing) {
    // Each edition gets a different seed for every KESTREL_MONKEY_SEED. With 2 and parameter 3 it
    // is 2 * 11 + 3 = 25, which picks career 25 % 7 = 4 and opens no window, as 25 % 4 is 1. Since
    // 11 and 7 share no factor, seven successive settings take an edition through all careers.
    const int seed = setting("KESTREL_MONKEY_SEED", 0) * std::ssize(kEditions) + GetParam();
    std::mt19937 random(seed);
    setup = {kEditions[GetParam()], kWindows[random() % std::size(kWindows)], seed};
    const Career& career = kCareers[seed % std::size(kCareers)];
    std::optional<desktop::Window> window;
    if (seed % 4 == 0) withGl([&] { window.emplace(setup.window, true); });
    ASSERT_TRUE(launch());
    if (career.level > 0) takeUp(career);
    if (random() % 3 == 0) varySwitches(random);

    Outside outside(java, home, seed);
    Monkey monkey(app(), outside, seed);
    monkey.verbose = setting("KESTREL_MONKEY_TRACE", 0) != 0;
    // The length is checked between rounds only, so a run may overshoot it by a whole round.
    while (monkey.frames() < setting("KESTREL_MONKEY_FRAMES", 6000)) {
        monkey.romp();
        if (window) withGl([] { director().draw(); });
        // Half the rounds go straight on to the next romp from wherever the last one ended. The
        // others return to the cannon, and then a third leave the room, a third fish and a third
        // do neither.
        if (random() % 2 == 0) continue;
        monkey.returnToCannon();
        if (random() % 3 == 0) {
            monkey.leaveRoom();
        } else if (random() % 2 == 0) {
            monkey.fish((random() % 8 == 0 ? 125 : 10) * kFramesPerSecond);
        }
    }
    // The loop can end just after a romp, so the way back is taken once more from there.
    monkey.returnToCannon();

    std::cout << monkey.frames() << " frames reached";
    for (const std::string& place : monkey.reached()) std::cout << ' ' << place;
    for (const int id : outside.requestsSeen) std::cout << " request" << id;
    std::cout << std::endl;
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range<int>(0, std::size(kEditions)),
                         [](const auto& run) { return kEditions[run.param]; });

}  // namespace

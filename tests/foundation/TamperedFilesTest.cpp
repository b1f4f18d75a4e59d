// Files that pass the readers and still hold absurd numbers, played through the lobby and a room.

#include <regex>

#include "Damage.h"
#include "foundation/DataFile.h"
#include "foundation/NetMsg.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The parameter seeds the random numbers and also picks the table and the room, so each instance
// repeats the same damage and the same play.
class TamperedFiles : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Replaces one in `rarity` of the numbers that stand between the given marks.
    std::string tampered(const std::string& text, const char* before, const char* after, unsigned rarity) {
        // The mark before the number is captured, so that it can be kept. The one after it is only
        // looked at, not consumed, and so can open the next match.
        const std::regex number(format(R"((%s)-?[0-9.]+(?=%s))", before, after));
        std::string result;
        auto copied = text.begin();
        for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match) {
            // A number that is spared needs no copying here: copied stays where it is, and the
            // next append takes the number along.
            if (random() % rarity != 0) continue;
            // With >12< the text up to and including > is kept, a wild number follows, and copied
            // moves on to the <.
            result.append(copied, (*match)[1].second).append(wildNumber(random));
            copied = (*match)[0].second;
        }
        return result.append(copied, text.end());
    }

    /// Presses buttons at random.
    void pressButtons(int count) {
        for (int i = 0; i < count; ++i) {
            // Gathered anew for each press, since a tap may open or close screens. The tap waits
            // until the walk over the scene is done.
            std::vector<MenuItem*> buttons;
            director().scene()->forEachVisible([&](Node& node) {
                if (auto* button = dynamic_cast<MenuItem*>(&node)) buttons.push_back(button);
            });
            if (!buttons.empty()) tap(buttons[random() % buttons.size()]);
            runFor(0.5f);
            closeMessageBox();
        }
    }

    void play() {
        enterLobby();
        goOnline();
        answer(kPushActivities, R"({"activityList":[{"activityType":6,"strStartTime":"0"},{"activityType":10,
            "strStartTime":"0"},{"activityType":11,"strStartTime":"0"},{"activityType":12},{"activityType":14},
            {"activityType":15},{"activityType":16}]})");
        // Seeds 0, 3, 6 and 9 stay in the lobby; the others play in a room first, with a touch
        // held down for 20 seconds.
        if (GetParam() % 3 != 0) {
            enterRoom(GetParam() % kRoomCount);
            touchDispatcher().began(1, {400, 400});
            runFor(20);
            touchDispatcher().ended(1, {400, 400});
        }
        pressButtons(80);

        ASSERT_TRUE(CDataMgr::instance().saveData());
        // Whatever the file said, the saved coins must be a number, or stoi throws, and lie within
        // the game's own bounds.
        const int coins = std::stoi(saved("coin"));
        EXPECT_TRUE(coins >= 0 && coins <= money::kMaxCoins) << coins;
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(TamperedFiles, ASaveStaysPlayable) {
    files().setWritableDirectory(home.path());
    // A temporary manager writes the first save, so there is a real file to damage before the
    // shared instance plays with it.
    ASSERT_TRUE(CDataMgr().init());
    home.write("gamedata.xml", tampered(home.read("gamedata.xml"), R"(>|int="|locked=")", "[<\"]", 2));
    play();
}

TEST_P(TamperedFiles, ATableStopsTheLaunchOrStaysPlayable) {
    constexpr std::pair<const char*, unsigned> kTables[] = {{"billingInfo.krel", 4},
                                                            {"teResEn/data/fort.krel", 4},
                                                            {"teResEn/data/fish.krel", 150},
                                                            {"teResEn/data/path.krel", 400},
                                                            {"teResEn/data/resource.krel", 60}};
    // Ten seeds over five tables give each table two different sets of damage.
    const auto [name, rarity] = kTables[GetParam() % std::size(kTables)];
    // The table is decoded, damaged and scrambled again, so that the absurd numbers get past the
    // decoding and reach the code that uses them.
    const auto text = DataFile::decodeData(files().read(bakedAssets() / name).value());
    home.write(format("assets/%s", name), scrambled(tampered(text.value(), "[\">]", "[\"<]", rarity)));

    testing::internal::CaptureStderr();
    const bool launched = launch();
    // The capture has to end before the branch, or the output of play() would be held back too.
    const std::string complaint = testing::internal::GetCapturedStderr();
    if (launched) {
        play();
    } else {
        // The whole output has to match: a single line that names the table and gives a reason.
        EXPECT_THAT(complaint, testing::MatchesRegex(format("%s: [^\n]+\n", name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TamperedFiles, testing::Range(0, 10));

}  // namespace

/*
 * Drives the HUD's timers by setting the wall clock to chosen seconds and stepping a frame, then
 * checks countdown texts, buttons and saved values. Start times and indices that a test needs
 * restored go into the player data before the room is entered. The fixture launches a veteran and
 * holds helpers for the clock and for owning the first submarine; a parameterised fixture derives
 * from it to repeat one case per edition. Waits are probed one second before their end and again
 * at it, so a shift of one second fails.
 */
#include "activities/TreasureMap.h"
#include "foundation/Config.h"
#include "lobby/ClassicalMode.h"
#include "support/RoomTest.h"

namespace {

class Countdowns : public RoomTest {
protected:
    void SetUp() override { launchVeteran(); }

    static int now() { return static_cast<int>(ClassicalMode::getCurrentTimeInter()); }
    /// Sets the wall clock to a moment and lets the HUD see it.
    static void at(int time) {
        engine::clock().set(time);
        step();
    }
    static void ownSubmarine() {
        player().nSubmairType.setValue(0);
        CDataMgr::instance().m_stSubmarineInfo[0].bOwned = true;
    }
};

}  // namespace

// The HUD is built after `launch`, so it meets these values as it would those of a save file.
TEST_F(Countdowns, AllGoOnFromTheirSavedStart) {
    const int start = now();
    player().tLastTime = player().tFreeMRLastTime = player().tTowerLastTime = player().tSubTime = start;
    player().tFirstTime = start;
    player().nGetRPNum = 4;         // 240 s
    player().nFreeMRTimeIndex = 2;  // 120 s
    player().isFreeMReceOk = true;
    player().nTowerTimeIndex = 3;  // 300 s
    player().nTowerTaskFreeDayNum = 99;
    player().nCostRmbNum = 5000;
    player().isSubMarineEnd = true;  // 179 s
    ownSubmarine();
    // Time passes between the saved starts and the HUD's creation. A timer that began anew with
    // the HUD would show about 50 s too much below.
    skipSeconds(50);
    enterOnline();

    at(start + 100);
    // Each text is the wait less 100 s: 240 - 100 = 140 gives 02:20, 120 leaves 00:20, 300 leaves
    // 03:20 and 179 leaves 01:19.
    for (const char* rest : {"02:20", "00:20", "03:20", "01:19"}) EXPECT_TRUE(reads(rest)) << rest;

    // The waits are listed in rising order so that the clock only moves forward through the loop.
    for (auto [tag, wait] : {std::pair{kHudFreeMoney, 120}, {kHudTreasureBox, 179}, {kHudRedPacket, 240}}) {
        at(start + wait - 1);
        EXPECT_FALSE(button(tag)->isEnabled()) << tag;
        at(start + wait);
        EXPECT_TRUE(button(tag)->isEnabled()) << tag;
    }
    EXPECT_EQ(player().nTowerTaskFishMax, 0);
    at(start + 300);
    EXPECT_GT(player().nTowerTaskFishMax, 0);
    EXPECT_EQ(player().nTowerTimeIndex, 4);
}

namespace {

struct PackOffer {
    const char* edition;
    bool goesOn;  ///< from the start that the save holds, or anew with the HUD
};

void PrintTo(const PackOffer& offer, std::ostream* out) {
    *out << offer.edition;
}

class DailyPackOffer : public Countdowns, public testing::WithParamInterface<PackOffer> {
protected:
    void SetUp() override {
        // The edition has to be chosen before the launch that uses it.
        setup.edition = GetParam().edition;
        launchVeteran();
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Editions, DailyPackOffer,
                         testing::Values(PackOffer{"teResFan", true}, PackOffer{"moResFan", true},
                                         PackOffer{"teResEn", false}));

TEST_P(DailyPackOffer, GoesOnFromItsSavedStartOnlyWhereTheHudRestoresIt) {
    const int start = now();
    player().tFirstTime = start;
    skipSeconds(50);
    enterOnline();
    at(start + 100);
    if (GetParam().goesOn) {
        EXPECT_EQ(player().tFirstTime, start);
    } else {
        EXPECT_GT(player().tFirstTime, start);
    }
}

TEST_F(Countdowns, FreeMoneyIsPaidAfterEachWaitUntilTheDayIsUsedUp) {
    gameConfig().FreeMoneyNum = 2;
    enterRoom();
    // The index rises with each payment, so the first wait is 30 s and the second 60 s.
    for (int wait : {30, 60}) {
        const int before = coins();
        hud().setFreeMrTime();
        // Measured from the start time that setFreeMrTime has just set, not from the loop's own
        // clock, so it must be read after that call.
        at(player().tFreeMRLastTime + wait - 1);
        EXPECT_FALSE(button(kHudFreeMoney)->isEnabled());
        at(now() + 1);
        tap(button(kHudFreeMoney));
        EXPECT_EQ(coins(), before + 10000);
        hud().showBoardDlg(kDlgClose);
    }
    EXPECT_EQ(saved("nFreeMRTimeIndex"), "2");
    EXPECT_THAT(java.bodies(kMsgDailyFlag), testing::ElementsAre(R"({"A1":"7"})", R"({"A1":"8"})"));
    EXPECT_FALSE(button(kHudFreeMoney)->isEnabled());
    // After the second payment the button is disabled at once but leaves the screen only some
    // seconds later.
    runFor(6);
    EXPECT_EQ(button(kHudFreeMoney), nullptr);
}

TEST_F(Countdowns, AVideoEditionPlaysAVideoInPlaceOfTheRedPacket) {
    gameConfig().isOpenAD = 2;
    enterOnline();
    at(now() + 30);
    tap(button(kHudRedPacket));
    EXPECT_EQ(openDialog(), kDlgVideoReward);
    EXPECT_THAT(java.events, testing::Contains(kEventVideoReward));
    EXPECT_TRUE(hud().m_bVideoPending);
    EXPECT_EQ(saved("nGetRPNum"), "1");
    // The first packet took 30 s; the index is now 1 and the next wait 60 s, so one second in
    // leaves 00:59.
    at(player().tLastTime + 1);
    EXPECT_TRUE(reads("00:59"));
}

TEST_F(Countdowns, AChargedSubmarineTravelsAndGoldenFishHurryIt) {
    ownSubmarine();
    // One fish more than the charge costs, so exactly 1 is left afterwards.
    player().nGoldFishNum = g_TreasuerGoldFishNum[0] + 1;
    player().nSubMarineNum = 8;
    enterOnline();
    hud().isSubGo();
    tap(button(kHudSubmarine));
    EXPECT_EQ(saved("nSubMarineNum"), "9");
    EXPECT_EQ(saved("nGoldFishNum"), "1");
    EXPECT_EQ(saved("nSubEnergyNum"), "0");
    EXPECT_THAT(java.bodies(kMsgDailyFlag), testing::ElementsAre(R"({"A1":"20"})"));

    hud().reduceTime();
    // A plain run takes 179 s. The single reduceTime call takes 2 s off, so the box still counts
    // at 176 and is done at 177.
    at(player().tSubTime + 176);
    EXPECT_EQ(hud().m_nSubBoxState, CUIManager::kSubBoxCounting);
    at(player().tSubTime + 177);
    runFor(1);
    tap(button(kHudTreasureBox));
    EXPECT_TRUE(hud().m_pTreasureMap->isVisible());
    EXPECT_EQ(button(kHudTreasureBox), nullptr);
}

TEST_F(Countdowns, APaidRunCountsAsDiamondsSpentAndIsShort) {
    ownSubmarine();
    player().nSubMarineNum = 9;
    enterOnline();
    hud().setSubGoldFishShow();
    tap(button(kHudTreasureDraw));
    tap(button(kHudTreasureDraw));
    // The two taps cost 200 of the veteran's 1000 diamonds, and the same 200 is added to
    // nActDiamond. Unlike the charged run, no daily flag is sent.
    EXPECT_EQ(diamonds(), 800);
    EXPECT_EQ(player().nActDiamond, 200);
    EXPECT_TRUE(java.bodies(kMsgDailyFlag).empty());
    runFor(6);
    EXPECT_TRUE(button(kHudTreasureBox)->isEnabled());
}

/*
 * Tests the treasure map from the rules that pick a bullet kind up to whole draws in a room. The
 * fixture reveals chosen cells and plays a draw to its result board, which reports a new cell, a
 * consolation or a finished map. Revealed cells are kept as '1' characters and as a count, and the
 * tests hold both against the save and the requests sent. The last fixture collects a submarine's
 * treasure through the HUD and ends the game at chosen moments, to show that a draw is neither
 * lost nor made twice.
 */
#include "activities/TreasureMap.h"

#include "activities/TreasureRules.h"
#include "dialogs/DialogTest.h"
#include "dialogs/ShopLayer.h"
#include "foundation/NetMsg.h"
#include "hud/HudTag.h"
#include "play/SceneManager.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

TEST(TreasureRules, ANewCellRaisesTheKindOfItsRollsBand) {
    treasure::BulletLevels levels{};
    const std::pair<int, int> edges[] = {{0, 2},     {600, 2},   {601, 3},   {1800, 3},  {1801, 4},  {3800, 4},
                                         {3801, 5},  {6800, 5},  {6801, 6},  {10800, 6}, {10801, 7}, {14800, 7},
                                         {14801, 8}, {19800, 8}, {19801, 9}, {29799, 9}};
    // The weight is the number of valid rolls, so they run from 0 to 29799, the last edge in the
    // table.
    EXPECT_EQ(treasure::drawWeight(levels), 29800);
    for (const auto& [roll, kind] : edges) EXPECT_EQ(treasure::kindForRoll(levels, roll), kind) << roll;

    // At its cap of 10 kind 2 leaves the draw with its 601 rolls, 0 to 600, and the other bands
    // move down, so roll 0 now gives kind 3.
    levels[2] = 10;
    EXPECT_EQ(treasure::drawWeight(levels), 29800 - 601);
    EXPECT_EQ(treasure::kindForRoll(levels, 0), 3);
    levels.fill(30);
    // With every kind at its cap there is nothing to raise, and the result is empty.
    EXPECT_EQ(treasure::kindForRoll(levels, 0), std::nullopt);
}

class TreasureMapTest : public DialogTest {
protected:
    // Enters a room with a submarine of that level and the given cells of the map revealed.
    void start(int mapNumber, const std::string& cells, int submarineLevel = 1) {
        launch();
        player().level = 9;
        player().nDrawMapId = mapNumber;
        // Overwrites only the first characters; the rest of the map stays as it was, and an empty
        // string changes nothing.
        player().sChouJiangNum.replace(0, cells.size(), cells);
        enterRoom();
        goOnline();
        player().nSubmairType.setValue(0);
        CDataMgr::instance().m_stSubmarineInfo[0].bOwned = true;
        CDataMgr::instance().m_stSubmarineInfo[0].nLevel = submarineLevel;
    }

    static CTreasureMap& map() { return *hud().m_pTreasureMap; }

    // Plays a draw to its result board, whose id it returns.
    static int draw() {
        map().setMapStart(true);
        runFor(0.5f);
        tap(Vec2{480, 350});
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(runUntil([] { return board() != nullptr; }, 10));
        return boardId();
    }
};

TEST_F(TreasureMapTest, DrawsFinishTheMapAndPayItOnce) {
    start(1, "");
    player().nSubMarineNum = 10;
    const int before = coins();
    ASSERT_EQ(draw(), kDlgTreasureCell);
    // Kind 1 has no band in the roll table; it is the first cell that raises it, so this result is
    // certain although draws are random.
    EXPECT_THAT(player().nBulletLevel, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    press(kOk);

    int cells = 1;
    int consolations = 0;
    for (int result = draw(); result != kDlgTreasureFinished; result = draw()) {
        ++(result == kDlgTreasureCell ? cells : consolations);
        // The save must hold the cell while the board is still open, before the player confirms
        // it.
        ASSERT_EQ(std::ranges::count(saved("sChouJiangNum"), '1'), cells);
        // Ends the test if the map never finishes; otherwise the loop would not stop.
        ASSERT_LT(consolations, 200);
        press(kOk);
    }
    // The map has nine cells. The ninth is reported as the finished map, not as a cell, so the
    // loop counts eight.
    EXPECT_EQ(cells, 8);
    EXPECT_EQ(CDataMgr::instance().getFragStarNum(0), consolations);
    EXPECT_EQ(std::ssize(java.bodies(kMsgFragment)), consolations);
    // The first cell, seven drawn ones, and a level for each of the eight kinds that are below their cap.
    EXPECT_EQ(std::reduce(player().nBulletLevel.begin(), player().nBulletLevel.end()), 1 + 7 + 8);
    press(kOk);
    EXPECT_EQ(player().nDrawMapId, 2);
    EXPECT_EQ(player().m_nDrawMapNum, 0);

    EXPECT_EQ(draw(), kDlgTreasureConsolation) << "one star does not open the second map";
    // Compared after one more draw, so a second payment of the map's reward would show as well.
    EXPECT_EQ(saved("coin"), std::to_string(before + 888888));
}

TEST_F(TreasureMapTest, TheLastMapStaysAndConsolesBySubmarine) {
    // All 64 cells of the last map are revealed, so each draw can only console.
    start(4, std::string(64, '1'), 51);
    std::set<int> coinPrizes;
    for (int draws = 0; draws < 12; ++draws) {
        const int before = coins();
        ASSERT_EQ(draw(), kDlgTreasureConsolation);
        // The set drops repeats and keeps the two outcomes: no coins, or 200 per submarine level,
        // here 200 * 51 = 10200.
        coinPrizes.insert(coins() - before);
        press(kOk);
    }
    EXPECT_THAT(coinPrizes, ElementsAre(0, 200 * 51));
    EXPECT_EQ(player().nDrawMapId, 4);
}

TEST_F(TreasureMapTest, WithEveryKindAtItsCapANewCellRaisesNone) {
    start(2, "1", 21);
    // Every kind stands at its own cap: 1 for kind 1, 10 for kind 2 and 30 from kind 3 on.
    const treasure::BulletLevels caps = {0, 1, 10, 30, 30, 30, 30, 30, 30, 30};
    player().nBulletLevel = caps;
    ASSERT_EQ(draw(), kDlgTreasureCell);
    EXPECT_EQ(player().nBulletLevel, caps);
    EXPECT_FALSE(button(kCancel)->isVisible());
}

TEST_F(TreasureMapTest, TheServersCountRestoresCellsOnlyOntoAnEmptyMap) {
    launch();
    const auto restore = [](const std::string& cells, int count) {
        player().nDrawMapId = 2;
        player().sChouJiangNum = cells;
        player().m_nDrawMapNum = count;
        // Creating the map is what reconciles the count with the cells. Whatever it decides, both
        // must agree afterwards.
        CTreasureMap::create();
        EXPECT_EQ(std::ranges::count(player().sChouJiangNum, '1'), player().m_nDrawMapNum);
        return player().m_nDrawMapNum;
    };
    EXPECT_EQ(restore("", 5), 5);
    // The count is cut to the 25 cells of the second map.
    EXPECT_EQ(restore("", 99), 25);
    // Two cells are already revealed, so they win over the count of 7.
    EXPECT_EQ(restore("0101", 7), 2);
}

TEST_F(TreasureMapTest, PagingWrapsAndALockedMapSaysSo) {
    start(1, "101");
    map().setMapStart(false);
    EXPECT_THAT(shownTexts(), Contains("(2/9)"));
    // Nine units are too short to turn the page; the next drag covers 100 and does. From the first
    // map it wraps to the last, with 64 cells.
    drag({400, 400}, {409, 400});
    EXPECT_EQ(map().m_nShownMap, 1);
    drag({400, 400}, {500, 400});
    EXPECT_THAT(shownTexts(), Contains("(0/64)"));
    EXPECT_TRUE(shows("text_treasureNotice03.png"));
    drag({500, 400}, {400, 400});
    EXPECT_EQ(map().m_nShownMap, 1);

    EXPECT_FALSE(shows("bulletTit_01.png"));
    tap(Vec2{200, 60});  // the chooser's left arrow
    EXPECT_TRUE(shows("bulletTit_01.png"));

    tap("returnUiBtn.png");
    EXPECT_FALSE(map().isVisible());
}

TEST_F(TreasureMapTest, ADrawInterruptedFromOutsideEndsWithExactlyOneResult) {
    start(3, "", 31);
    const std::function<void()> interruptions[] = {
        [] { pressBack(); },
        [] { open(kDlgPurchaseResult); },
        [] { CShopLayer::open(CShopLayer::kCoinList); },
        [this] { app().enterBackground(), skipSeconds(5), app().enterForeground(); },
        [] { CSceneManager::getSingletonPtr()->UiToInterface(false); },
    };
    player().nSubMarineNum = 10;
    int draws = 0;
    for (const auto& interrupt : interruptions) {
        map().setMapStart(true);
        // Each round waits half a second longer, from 1 to 3 seconds, so the interruptions strike
        // at different points of the draw.
        runFor(1 + 0.5f * draws++);
        interrupt();
        runFor(20);
        // Every draw so far must have left either one cell or one fragment request, so the two
        // together equal the number of draws.
        EXPECT_EQ(player().m_nDrawMapNum + std::ssize(java.bodies(kMsgFragment)), draws);
        press(kOk);
        EXPECT_EQ(board(), nullptr);
    }
}

// A treasure run, sent out and collected through the HUD.
class TreasureAcrossRuns : public TreasureMapTest, public testing::WithParamInterface<GameTest::Ending> {
protected:
    void collect() {
        start(3, "", 31);
        hud().isSubGo();
        tap(hudButton(kHudSubmarine));
        // Ten minutes outlast the dive, which takes less than three even at level 1.
        skipSeconds(600);
        runFor(1);
        tap(hudButton(kHudTreasureBox));
        EXPECT_TRUE(map().isVisible());
    }
    // Counts in the save and not in memory, so it can be used after the earlier run has ended.
    int revealed() const { return static_cast<int>(std::ranges::count(saved("sChouJiangNum"), '1')); }
    /// Null while the HUD does not show it.
    static MenuItem* hudButton(enHudButton tag) {
        MenuItem* found = nullptr;
        // Visits visible nodes only, so a hidden button is not found.
        hud().m_pUILayer->forEachVisible([&found, tag](Node& node) {
            if (node.tag() == tag) found = dynamic_cast<MenuItem*>(&node);
        });
        return found;
    }
};

TEST_P(TreasureAcrossRuns, ADrawThatTheEndOfTheGameCutsShortIsOfferedAgain) {
    playEarlierRun(
        [this] {
            collect();
            // Long enough for the draw to begin but not to reveal a cell, as the checks after the
            // run confirm.
            runFor(1);
            return "";
        },
        GetParam());
    EXPECT_EQ(saved("isSubMarineEnd"), "1");
    EXPECT_EQ(revealed(), 0);

    start(3, "", 31);
    // The box is still offered without another dive, and this time the draw is played to its
    // board.
    tap(hudButton(kHudTreasureBox));
    ASSERT_TRUE(runUntil([] { return board() != nullptr; }, 20));
    EXPECT_EQ(player().m_nDrawMapNum, 1);
    EXPECT_EQ(revealed(), 1);
    EXPECT_EQ(saved("isSubMarineEnd"), "0");
}

TEST_P(TreasureAcrossRuns, ADrawIsCreditedWhenItsLightStopsBeforeTheBoardTellsIt) {
    playEarlierRun(
        [this] {
            collect();
            // Stops in the short span where the cell already counts but the board is not up yet,
            // so the credit cannot depend on the board.
            EXPECT_TRUE(runUntil([] { return player().m_nDrawMapNum == 1; }, 20));
            EXPECT_EQ(board(), nullptr);
            return "";
        },
        GetParam());
    EXPECT_EQ(revealed(), 1);
    EXPECT_EQ(saved("isSubMarineEnd"), "0");

    start(3, "", 31);
    runFor(1);
    // The treasure is used up: no box is offered again, and the count stays at 1 after the
    // relaunch.
    EXPECT_EQ(hudButton(kHudTreasureBox), nullptr);
    EXPECT_EQ(player().m_nDrawMapNum, 1);
}

INSTANTIATE_FOR_EVERY_ENDING(TreasureAcrossRuns);

}  // namespace

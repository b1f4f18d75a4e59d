/*
 * Drives the submarine panel in an online room, with the server's answers played by the tests. The
 * setup writes submarines, fragments and diamonds before the panel is shown; taps then send
 * requests, whose JSON bodies are checked, and the answers change the balance and the levels.
 * Because request and answer are separate steps, a test can close the panel, repeat an answer or
 * refuse it in between.
 */
#include "activities/SubmarineUI.h"
#include "dialogs/ShopLayer.h"
#include "foundation/Ui.h"
#include "support/RoomTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Submarine : public RoomTest {
protected:
    /// The first submarine is owned and active, and the panel open on it.
    void openPanel(int diamondsHeld, int level = 1, const char* fragments = "0,0,0,0,0") {
        launchVeteran();
        enterOnline();
        // A record holds the submarine's number from 1, whether it is owned, and its level;
        // records are joined by "|". The active type set below counts from 0 instead, so 0 is
        // submarine 1.
        CGlobal::SubOffKeyName(format("1,1,%d", level));
        CGlobal::StarOffKeyNum(fragments);
        player().nSubmairType.setValue(0);
        player().diamond.setValue(diamondsHeld);
        panel().setSubmarineUIShow(true);
    }

    static CSubmarineUI& panel() { return *hud().m_pSubmarineUI; }

    static bool levelUpEnabled() {
        // Stays false when the button is not visible, so false means disabled or absent.
        bool enabled = false;
        panel().forEachVisible([&](Node& node) {
            auto* item = dynamic_cast<MenuItem*>(&node);
            if (item && item->tag() == CSubmarineUI::kTagLevelUp) enabled = item->isEnabled();
        });
        return enabled;
    }

    /// The carousel stands left of the middle.
    static constexpr Vec2 kCards{360, 360};

    static void swipe(bool left) {
        drag(kCards, {kCards.x + (left ? -80 : 80), 360}, 2);
        runFor(0.3f);
    }
};

TEST_F(Submarine, TheCarouselWrapsBothWaysAndTakesOneSwipeAtATime) {
    openPanel(0);
    swipe(false);
    EXPECT_TRUE(reads(localText("SubmairName4")));
    // The second drag falls into the turn that the first one started. The first wraps from card 4
    // to card 0; were both counted, the carousel would stand at 1.
    drag(kCards, {kCards.x - 80, 360}, 2);
    drag(kCards, {kCards.x - 80, 360}, 2);
    runFor(0.3f);
    EXPECT_EQ(panel().m_nCurCard, 0);

    // Names are joined, so a second submarine image at the same spot would break the match below.
    std::string inMiddle;
    panel().forEachVisible([&](Node& node) {
        if (node.imageName().starts_with("Fish_Lv20") && node.hits(kCards)) inMiddle += node.imageName();
    });
    EXPECT_THAT(inMiddle, testing::MatchesRegex("Fish_Lv20_Move_0...png"));
}

TEST_F(Submarine, AReformTakesItsDiamondsOnceTheServerAgrees) {
    openPanel(60, 20, "5,1,0,0,0");
    EXPECT_TRUE(levelUpEnabled());
    tap("SubReformGoldTit.png");
    EXPECT_FALSE(levelUpEnabled());
    // The button is disabled while the request is pending, so this tap must not send another one.
    tap("SubReformGoldTit.png");
    EXPECT_THAT(java.bodies(kMsgSubLevelUp), ElementsAre(R"({"A1":1})"));
    EXPECT_EQ(diamonds(), 60);

    // The reform costs 50 diamonds, 60 - 50 = 10, and uses up the one fragment of the second kind.
    answer(kMsgSubLevelUpRes, R"({"res":0,"nSubID":1,"strStart":"5,0,0,0,0","strSubData":"1,1,21"})");
    EXPECT_EQ(saved("diamond"), "10");
    EXPECT_TRUE(reads("21") && reads("/30"));

    // At level 21 the five fragments of the first kind do not help. The lack is found before
    // anything is sent, so the request count stays at 1.
    tap("SubUpGoldTit.png");
    EXPECT_EQ(openDialog(), kDlgSubNeedsFragment);
    EXPECT_TRUE(panel().m_bShow);
    EXPECT_EQ(java.bodies(kMsgSubLevelUp).size(), 1);
}

TEST_F(Submarine, ARefusedLevelUpCanBeAskedAgain) {
    openPanel(0, 3, "1,0,0,0,0");
    tap("SubUpGoldTit.png");
    answer(kMsgSubLevelUpRes, R"({"res":985})");
    closeMessageBox();
    EXPECT_TRUE(levelUpEnabled());
    tap("SubUpGoldTit.png");
    EXPECT_EQ(java.bodies(kMsgSubLevelUp).size(), 2);
}

TEST_F(Submarine, AnUnlockCostsItsOwnPriceOnceWhateverHappensToThePanelMeanwhile) {
    openPanel(30000);
    while (panel().m_nCurCard != 3) swipe(true);
    tap("BtnLuckTit.png");
    EXPECT_THAT(java.bodies(kMsgSubUnlock), ElementsAre(R"({"A1":4,"A2":1})"));
    // Reopening the panel moves it to another card. The answer must therefore be applied to
    // submarine 4, not to the card in the middle.
    pressBack();
    hud().showBoardDlg(kDlgClose);
    panel().setSubmarineUIShow(true);
    ASSERT_NE(panel().m_nCurCard, 3);

    answer(kMsgSubUnlockRes, R"({"res":0,"strStart":"0,0,0,0,0","strSubData":"1,1,1|4,1,31"})");
    // A repeated answer must not charge again: 30000 - 20000 leaves 10000, and a second charge
    // would show.
    answer(kMsgSubUnlockRes, R"({"res":0,"strStart":"0,0,0,0,0","strSubData":"1,1,1|4,1,31"})");
    EXPECT_EQ(diamonds(), 10000);
    EXPECT_EQ(player().nSubmairType.value(), 3);
    EXPECT_FALSE(panel().m_bShow);
    tap(Vec2{480, 400});
    EXPECT_LT(coins(), 20000) << "the cannon takes touches again";
}

TEST_F(Submarine, WithoutTheDiamondsUnlockingLeadsToTheShop) {
    openPanel(4999);
    swipe(true);
    tap("BtnLuckTit.png");
    EXPECT_THAT(java.bodies(kMsgSubUnlock), IsEmpty());
    EXPECT_FALSE(panel().m_bShow);
    EXPECT_TRUE(CShopLayer::find()->isVisible());
}

TEST_F(Submarine, FusionNeedsTenFragmentsAndATopSubmarineHasNoNextLevel) {
    // Nine fragments of the first kind are one short of a fusion, while ten of the second suffice
    // and ask for kind 3.
    openPanel(0, 50, "9,10,0,0,0");
    EXPECT_TRUE(reads("9/10") && reads(localText("SubFortMax")));
    EXPECT_FALSE(shows("SubReformGoldTit.png") || shows("SubUpGoldTit.png"));
    tap("SubFusionGoldTit.png");
    EXPECT_THAT(java.bodies(kMsgSubFuse), ElementsAre(R"({"A1":3,"A2":1})"));
}

TEST_F(Submarine, DivesShortenWithTheLevelAndWithoutAPreferenceTheFirstCardOpens) {
    openPanel(5000);
    CGlobal::SubOffKeyName("1,1,1|2,0,21|3,1,50|4,1,51|5,1,100");
    panel().setSubTreasureTime();
    // Rows count from 0. The times fit 180 minus the level up to 50, then two seconds less per
    // level: 130 - 2 = 128 at level 51 and 130 - 100 = 30 at level 100. Rows outside the five
    // records give 0.
    for (const auto& [row, seconds] : {std::pair{0, 179}, {2, 130}, {3, 128}, {4, 30}, {5, 0}, {-1, 0}}) {
        EXPECT_EQ(panel().getTreasureTime(row), seconds) << row;
    }
    player().nSubmairType.setValue(-1);
    for (const enSubShowPR mode : {kSubShowActive, kSubShowAffordable, kSubShowUpgradable}) {
        EXPECT_EQ(panel().setSubShowPriority(mode), 0);
    }
}

}  // namespace

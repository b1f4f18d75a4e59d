/*
 * Fills the rank boards with made-up lists, then reads the screen by text, colour and position,
 * and the requests sent. The board behind the lobby button asks for one list after another, so
 * tests answer in that order; the tower's is opened through createRankType and has its own answer.
 * The player's row is matched by login id, so tests that look for it set the id first.
 */
#include "activities/ActRankLayer.h"
#include "activities/LobbyActivityTest.h"
#include "foundation/NetManager.h"
#include "foundation/Ui.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

class RankBoard : public LobbyActivityTest {
protected:
    /// Place n is held by "player n", whose login id is n.
    void sendList(enNetMsg id, int rows) {
        std::string list;
        for (int n = 1; n <= rows; ++n) {
            list += format(R"(%s{"ranking":%d,"name":"player %d","value":"9","score":"9","idLogin":%d})",
                           n > 1 ? "," : "", n, n, n);
        }
        answer(id, R"({"res":0,"rankList":[)" + list + "]}");
    }
    // The tests use receive 1 for a reward that can be claimed and 2 for none due. The fixed
    // nStage of 3 comes back as A1 in the claim.
    void sendTowerList(int ownPlace, int receive) {
        answer(kMsgTowerRankRes, format(R"({"res":0,"nRank":%d,"nScore":77,"nReceive":%d,"nStage":3,"list":[)"
                                        R"({"nRank":1,"strNick":"first","nScore":90}]})",
                                        ownPlace, receive));
    }
    static Node* label(std::string_view text) {
        Node* found = nullptr;
        CGlobal::sceneRoot()->forEachVisible([&](Node& node) {
            if (node.shownText() && *node.shownText() == text) found = &node;
        });
        return found;
    }
    // A visible node can still lie outside its scroll window, so the node is also asked whether
    // its centre can be hit.
    static bool inView(std::string_view text) {
        const Node* node = label(text);
        return node && node->hits(node->worldBounds().center());
    }
};

TEST_F(RankBoard, AHundredRowsScrollFromTheBestToThePlayer) {
    // Matches the id of the last of the 100 rows, which then shows the nickname in place of
    // "player 100".
    CNetManager::getSingleton().m_strLoginId = "100";
    player().m_strNickName = "myself";
    tap("ui_button2.png");
    EXPECT_THAT(java.bodies(kMsgCouponRank), ElementsAre(R"({"A1":"allCoupon","A3":0})"));
    sendList(kMsgCouponRankRes, 2);
    EXPECT_THAT(java.bodies(kMsgActivityRank), ElementsAre(R"({"A1":115, "A2":1, "A3":0})"));
    sendList(kMsgActivityRankRes, 100);
    EXPECT_TRUE(inView("player 1"));
    EXPECT_FALSE(inView("myself"));

    for (int i = 0; i < 20; ++i) drag({480, 120}, {480, 310});
    runFor(2);
    EXPECT_TRUE(inView("myself"));
    EXPECT_EQ(label("player 100"), nullptr);

    // This tab's list has two rows and none with login id 100, so RankPlayerNo must appear.
    tap(label(localText("allCoupon")));
    EXPECT_TRUE(inView("player 2"));
    EXPECT_TRUE(inView(localText("RankPlayerNo")));

    tap(label(localText("ActRankTxt4")));
    EXPECT_TRUE(inView("player 1")) << "a tab that is selected again starts from its top";
    EXPECT_FALSE(inView("myself"));
}

TEST_F(RankBoard, ThePodiumReadsRedThePlayersRowIsOrangeAndOtherTabsGrey) {
    // The fourth place is the first below the podium. Its orange is on the row, the label's
    // parent, while the text stays black.
    CNetManager::getSingleton().m_strLoginId = "4";
    player().m_strNickName = "myself";
    tap("ui_button2.png");
    sendList(kMsgCouponRankRes, 2);
    sendList(kMsgActivityRankRes, 6);
    const struct {
        const char* text;
        Color color;
    } cases[] = {{"player 1", kRed}, {"player 3", kRed}, {"player 5", kBlack}, {"myself", kBlack}};
    for (const auto& [text, color] : cases) {
        ASSERT_NE(label(text), nullptr) << text;
        EXPECT_EQ(label(text)->color(), color) << text;
    }
    EXPECT_EQ(label("myself")->parent()->color(), (Color{255, 100, 0}));
    EXPECT_EQ(label(localText("allCoupon"))->color(), grey(130));
    EXPECT_EQ(label(localText("ActRankTxt4"))->color(), kYellow);
}

TEST_F(RankBoard, ARefreshLocksItsTabForTwoMinutesAndALateListDoesNotReopenTheBoard) {
    tap("ui_button2.png");
    sendList(kMsgCouponRankRes, 2);
    java.clear();
    const Vec2 refresh = nodeShowing("ui_RefreshTit.png")->worldBounds().center();
    tap(refresh);
    // After 60.5 of the 120 seconds, 59.5 are left and show as 00:59. The tap sends nothing; the
    // further 60 seconds pass the end of the lock.
    runFor(60.5f);
    tap(refresh);
    EXPECT_THAT(shownTexts(), Contains("00:59"));
    EXPECT_THAT(java.bodies(kMsgActivityRank), ElementsAre(R"({"A1":115, "A2":1, "A3":1})"));
    runFor(60);
    tap(refresh);
    EXPECT_EQ(java.bodies(kMsgActivityRank).size(), 2u);

    tap("X.png");
    // Answers the second refresh after the board was closed.
    sendList(kMsgActivityRankRes, 3);
    EXPECT_FALSE(lobby().m_pActRank->isVisible());
    tap("ui_button2.png");
    sendList(kMsgCouponRankRes, 2);
    EXPECT_TRUE(lobby().m_pActRank->isVisible());
}

TEST_F(RankBoard, TheTowersRewardIsClaimedOnceByAPlayerWhoHasAPlace) {
    lobby().createRankType(kRankTower);
    sendTowerList(40, 1);
    EXPECT_TRUE(inView("40"));
    EXPECT_TRUE(inView("77"));
    tap("TowerRankBtnAwar.png");
    tap("TowerRankBtnAwar.png");
    EXPECT_THAT(java.bodies(kMsgTowerAward), ElementsAre(R"({"A1":3})"));
}

TEST_F(RankBoard, WithNoRewardDueTheTowerOpensOnTheRunningSeasonRankedAnewOnceAMinute) {
    lobby().createRankType(kRankTower);
    sendTowerList(1, 2);
    EXPECT_FALSE(shows("TowerRankBtnAwar.png"));
    // Switches away from the running season, presses the claim button there and switches back.
    // Within the minute the return asks with A3 at 0 instead of 1, and no claim goes out.
    tap("cutuverBtn.png");
    tap("TowerRankBtnAwar.png");
    tap("cutuverBtn.png");
    EXPECT_THAT(java.bodies(kMsgActivityRank),
                ElementsAre(R"({"A1":115, "A2":1, "A3":1})", R"({"A1":115, "A2":1, "A3":0})"));
    EXPECT_TRUE(java.bodies(kMsgTowerAward).empty());
}

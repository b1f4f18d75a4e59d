/*
 * Tests the room limits on their own and then the lobby's card carousel, which applies them when a
 * card is tapped. Gestures start at the front card's place, and the results are read from the card
 * images' positions, the lobby's m_nCurMap and the scene manager's m_bInGame. A turn or a change
 * of scene takes time, so the tests let it run before they look.
 */
#include "foundation/Global.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/Rooms.h"
#include "play/SceneManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr Vec2 kFrontCard{480, 300};

ClassicalMode& lobby() {
    return *ClassicalMode::getSingletonPtr();
}

bool inRoom() {
    return CSceneManager::getSingletonPtr()->m_bInGame;
}

void swipe(float travel) {
    drag(kFrontCard, kFrontCard + Vec2(travel, 0), 2);
}

float cardX(int room) {
    return nodeShowing(format("bg/Background_00%d_mini.png", room))->x();
}

/// The cards whose scene effect shows, by the card's room.
std::vector<int> cardsWithEffect() {
    std::vector<int> rooms;
    CGlobal::sceneRoot()->forEachVisible([&](Node& node) {
        if (node.imageName().starts_with("Scene_Effect")) rooms.push_back(node.parent()->tag());
    });
    return rooms;
}

}  // namespace

// The cases sit on both sides of each limit: room 0 closes above 30000 coins or level 14, room 2
// opens at 100000 coins and level 7, room 3 at 300000 and level 11. With both too low, as in {2,
// 99999, 6}, the coins are reported.
TEST(RoomRules, AdmitAndRefuseAtTheirLimits) {
    constexpr std::optional<enBoardDlgId> kAdmitted;
    const struct {
        int room, coins, level;
        std::optional<enBoardDlgId> prompt;
    } cases[] = {
        {0, 0, 0, kAdmitted},
        {0, 30000, 14, kAdmitted},
        {0, 30001, 14, kDlgRoomOutgrown},
        {0, 30000, 15, kDlgRoomOutgrown},
        {1, 0, 0, kAdmitted},
        {1, 199999999, 100, kAdmitted},
        {2, 100000, 7, kAdmitted},
        {2, 99999, 7, kDlgRoomNeedsCoins},
        {2, 99999, 6, kDlgRoomNeedsCoins},
        {2, 100000, 6, kDlgRoomNeedsLevel},
        {3, 300000, 11, kAdmitted},
        {3, 299999, 11, kDlgRoomNeedsCoins},
        {3, 300000, 10, kDlgRoomNeedsLevel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roomRefusal(c.room, c.coins, c.level), c.prompt) << c.room << ' ' << c.coins << ' ' << c.level;
    }
}

using Carousel = GameTest;

TEST_F(Carousel, TurnsBySwipeAndArrowWrapsRoundAndRestsWhileItTurns) {
    enterLobby();
    swipe(10);
    // The carousel is still turning from the swipe before, so this one is dropped: one turn leads
    // from room 0 back to 3, two would end at 2.
    swipe(100);
    runFor(1);
    EXPECT_EQ(lobby().m_nCurMap, 3);
    EXPECT_EQ(cardX(3), 480);
    EXPECT_GT(cardX(0), 480);

    swipe(-100);
    runFor(1);
    EXPECT_EQ(lobby().m_nCurMap, 0);

    tap(Vec2(480 + 170, 320));
    runFor(1);
    EXPECT_EQ(lobby().m_nCurMap, 1);
    EXPECT_FALSE(inRoom());
}

TEST_F(Carousel, ACardsSceneEffectWaitsForTheFirstTurnAndFollowsTheFrontCard) {
    enterLobby();
    EXPECT_THAT(cardsWithEffect(), testing::IsEmpty());
    swipe(-100);
    runFor(1);
    EXPECT_THAT(cardsWithEffect(), testing::ElementsAre(1));
}

TEST_F(Carousel, OnlyTheFrontCardEntersAndOnlyWhenItsRoomAdmits) {
    enterLobby();
    tap(Vec2(760, 300));
    runFor(1);
    EXPECT_FALSE(inRoom());

    // One coin above room 0's limit.
    player().coin.setValue(30001);
    tap(kFrontCard);
    runFor(1);
    EXPECT_FALSE(inRoom());
    EXPECT_THAT(shownTexts(), testing::Contains(localText("NoMap1")));
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);

    swipe(-100);
    runFor(1);
    // Nine points of travel still count as a tap and enter the room, while the ten in the turning
    // test count as a swipe.
    swipe(9);
    runFor(1);
    EXPECT_TRUE(inRoom());
    EXPECT_EQ(lobby().m_nCurMap, 1);
    EXPECT_EQ(lobby().m_nEnterState, kEnterInRoom);
    EXPECT_EQ(player().nMapMax, 1);
}

TEST_F(Carousel, ComesBackFromARoomShowingTheBestRoomForThePlayer) {
    enterRoom(1);
    player().coin.setValue(150000);
    player().level = 8;
    // 150000 coins and level 8 satisfy room 2 but not room 3, so room 2's card comes to the front
    // although the player was in room 1.
    CSceneManager::getSingletonPtr()->UiToInterface(false);
    runFor(2);
    EXPECT_EQ(lobby().m_nEnterState, kEnterInLobby);
    EXPECT_LT(cardX(1), 480);
    EXPECT_EQ(cardX(2), 480);
    EXPECT_GT(cardX(3), 480);

    tap("gotoButton0.png");
    runFor(1);
    EXPECT_TRUE(inRoom());
    EXPECT_EQ(lobby().m_nCurMap, 2);
}

TEST_F(Carousel, FourteenSecondsAwayKeepTheRoomAndFifteenLeaveIt) {
    enterRoom();
    const auto stayAway = [&](int seconds) {
        app().enterBackground();
        skipSeconds(seconds);
        app().enterForeground();
        runFor(2);
    };
    // The shorter absence has to come first, because the longer one ends the stay in the room.
    stayAway(14);
    EXPECT_TRUE(inRoom());
    stayAway(15);
    EXPECT_FALSE(inRoom());
    EXPECT_TRUE(shows("gotoButton0.png"));
}

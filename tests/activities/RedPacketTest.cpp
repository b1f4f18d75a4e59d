/*
 * Checks the bands and the daily diamond limit of the red packet's prizes, and that a picked prize
 * is credited exactly once however the packet or the game ends. The helpers open the packet from
 * the HUD, pick a card by touch and compare the amount shown with the growth of one sum over
 * coins, diamonds and skill uses, so a random prize can be checked without knowing its kind. The
 * parameterised fixture makes the pick in an earlier run, then looks at the saved data and the
 * next launch.
 */
#include "activities/RedPacketLayer.h"
#include "dialogs/DialogTest.h"
#include "foundation/NetMsg.h"
#include "play/SceneManager.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

TEST(RedPacketPrize, FollowsItsBandsAndTheDailyDiamondLimit) {
    // The bands cover 1 to 100 without a gap. Trying both ends of each shows an edge that moved by
    // one: 65 pays coins, 66 pays diamonds.
    const std::tuple<int, int, enRedPacketPrize> bands[] = {
        {83, 100, kRedPacketCoins}, {66, 82, kRedPacketDiamonds}, {48, 65, kRedPacketCoins},
        {32, 47, kRedPacketAim},    {16, 31, kRedPacketFreeze},   {1, 15, kRedPacketSpeed},
    };
    for (const auto& [low, high, prize] : bands) {
        EXPECT_EQ(getRPProbability(low), prize) << low;
        EXPECT_EQ(getRPProbability(high), prize) << high;
    }

    const auto paysDiamonds = [](int diamondsToday) {
        for (int draws = 0; draws < 500; ++draws) {
            if (RedPacketRandNum(diamondsToday).type == kRedPacketDiamonds) return true;
        }
        return false;
    };
    // The limit is inclusive: with 60 diamonds today a draw can still pay them, with 61 none of
    // the 500 draws may.
    EXPECT_TRUE(paysDiamonds(60));
    EXPECT_FALSE(paysDiamonds(61));
}

class RedPacketTest : public DialogTest {
protected:
    static RedPacketLayer* packet() { return CGlobal::screen<RedPacketLayer>(kTagRedPacket); }
    static int skills() { return player().nSkillAimNum + player().nSkillFreezeNum + player().nSkillSpeedNum; }
    // Grows by the amount of any prize.
    static int wealth() { return coins() + diamonds() + skills(); }

    // Opens a packet and picks a card; returns the amount that it shows.
    static int pick() {
        hud().redPacket();
        runFor(0.5f);
        tap(Vec2{430, 370});
        runFor(0.6f);
        const std::string amount = shownTexts().back();
        // Only this text needs a case of its own, as std::stoi throws on text that starts with a
        // letter.
        return amount == "x1" ? 1 : std::stoi(amount);
    }
};

TEST_F(RedPacketTest, ThePrizeShownIsGrantedOnceHoweverThePacketEnds) {
    enterRoom();
    const std::function<void()> endings[] = {
        [] {},
        [] {
            tap(Vec2{530, 370});
        },
        [] { pressBack(); },
        [] { packet()->removeRedLayer(); },
        [] { hud().showBoardDlg(kDlgGift); },
        [this] { app().enterBackground(), skipSeconds(5), app().enterForeground(); },
        [] { CSceneManager::getSingletonPtr()->UiToInterface(false); },
    };
    for (const auto& end : endings) {
        const int before = wealth();
        java.clear();
        const int shown = pick();
        end();
        // The wait comes before the comparison, so that a second grant arriving late would be
        // caught too.
        runFor(3);
        EXPECT_EQ(wealth() - before, shown);
        EXPECT_EQ(java.bodies(kMsgConsumRecord).size(), 1u);
        EXPECT_EQ(packet(), nullptr);
        EXPECT_FALSE(CGlobal::getSingleton().m_bRedPacketOpen);
        hud().showBoardDlg(kDlgClose);
    }
    // The endings share one session, so the saved counter has risen once for each of the seven
    // picks.
    EXPECT_EQ(saved("nGetRPNum"), "7");
}

class RedPacketAcrossRuns : public RedPacketTest, public testing::WithParamInterface<GameTest::Ending> {
protected:
    int savedWealth() const {
        int sum = 0;
        for (const char* key : {"coin", "diamond", "nSkillAimNum", "nSkillFreezeNum", "nSkillSpeedNum"}) {
            sum += std::stoi(saved(key));
        }
        return sum;
    }
};

TEST_P(RedPacketAcrossRuns, APrizePickedAsTheGameEndsIsGrantedOnceAtTheNextLaunch) {
    const std::string shown = playEarlierRun(
        [this] {
            enterRoom();
            return std::to_string(pick());
        },
        GetParam());
    // Read from the save between the two runs. The prize must not be in it yet, as the launch
    // below is expected to add it.
    const int before = savedWealth();

    enterLobby();
    EXPECT_EQ(wealth(), before + std::stoi(shown));
    EXPECT_EQ(savedWealth(), wealth());
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
    EXPECT_THAT(java.bodies(kMsgConsumRecord), Contains(HasSubstr(R"("A1":"Red")")));

    // Entering a room must not pay the prize a second time.
    enterRoom();
    runFor(3);
    EXPECT_EQ(wealth(), before + std::stoi(shown));
}

INSTANTIATE_FOR_EVERY_ENDING(RedPacketAcrossRuns);

TEST_F(RedPacketTest, ClosedBeforeThePickItGrantsNothingAndWaits) {
    enterRoom();
    // Cleared beforehand, so that finding it true below proves that closing the packet set it.
    player().bisRand = false;
    const int before = wealth();
    hud().redPacket();
    step(5);
    packet()->removeRedLayer();
    runFor(3);
    EXPECT_EQ(wealth(), before);
    EXPECT_TRUE(player().bisRand);
    EXPECT_TRUE(player().m_bPlayTouch);
}

}  // namespace

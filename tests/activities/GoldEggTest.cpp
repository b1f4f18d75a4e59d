/*
 * Plays the gold egg panel by taps and by answers given in the server's place, then checks the
 * orders sent and the wallet. Price, coins and prizes move together when the answer is handled, so
 * a test can close the panel, reopen it or place another order in between. An answer does not name
 * its order, and these gaps show whether it is still paid by the right one's terms.
 */
#include <map>

#include "activities/LobbyActivityTest.h"
#include "activities/SmashGoldEgg.h"
#include "foundation/Config.h"
#include "foundation/GameText.h"

using namespace engine;
using testing::ElementsAre;

class GoldEgg : public LobbyActivityTest {
protected:
    // Coins start at 0, so what a test reads afterwards is the egg's payment alone.
    static void open(int diamondsOwned) {
        player().coin.setValue(0);
        player().diamond.setValue(diamondsOwned);
        egg().createUIsmashGoldEgg();
        step();
    }
    static SmashGoldEgg& egg() { return *lobby().m_pSmashGoldEgg; }
    // The wait lets the smash run until its request is out; an answer given sooner would find no
    // order.
    static void smash(const char* image = "ui_goldegg_001.png") {
        tap(image);
        runFor(3);
    }
    /// Each prize is 7 diamonds.
    void serverDraws(int prizes) {
        std::string list;
        for (int i = 0; i < prizes; ++i) list += std::string(i ? "," : "") + R"({"nItemID":4,"nItemNum":7})";
        answer(kMsgGoldEggRes, R"({"res":0,"nDrawNum":0,"drawCardList":[)" + list + "]}");
    }
};

TEST_F(GoldEgg, TakesItsPriceAndPaysTheFixedSumAndThePrizes) {
    for (const auto& [image, eggs, price, sum] :
         {std::tuple{"ui_goldegg_001.png", 1, 1000, 100000}, {"ui_btn_titten.png", 10, 8888, 1200000}}) {
        java.clear();
        // One diamond short, 999 or 8887: the board must name the full price, not the single
        // diamond missing.
        open(price - 1);
        smash(image);
        EXPECT_TRUE(boardIsOpen());
        EXPECT_EQ(CDataMgr::instance().m_nNeedDiamond, price);
        CGlobal::screen(kTagBoardDlg)->removeFromParent();

        open(price);
        smash(image);
        // Back is pressed while the order is out. The panel has to stay, because the prizes are
        // counted on it below.
        smash("returnUiBtn.png");
        EXPECT_THAT(java.bodies(kMsgGoldEgg), ElementsAre(format(R"({"A1":%d})", eggs)));
        serverDraws(eggs);
        EXPECT_EQ(diamonds(), 7 * eggs);
        EXPECT_EQ(saved("coin"), std::to_string(sum));
        EXPECT_EQ(std::ssize(allShown("dimond2.png")), eggs);

        runFor(2.5f);
        tap(Vec2(480, 320));
        EXPECT_FALSE(egg().isOpen());
    }
}

TEST_F(GoldEgg, ALateAnswerIsPaidUnseenAndTheNextEggWorks) {
    open(10000);
    smash("ui_btn_titten.png");
    egg().closeSmashGoldEgg();
    CGlobal::getSingleton().m_nGoldEggMode = 1;  // as the shop's row does
    egg().createUIsmashGoldEgg();
    serverDraws(10);
    // Paid as the ten eggs ordered, though the mode was set to 1 meanwhile: 1182 diamonds remain,
    // enough for the single smash below.
    EXPECT_EQ(diamonds(), 10000 - 8888 + 70);
    EXPECT_EQ(coins(), 1200000);
    EXPECT_FALSE(shows("gold_03.png"));

    smash();
    EXPECT_EQ(java.bodies(kMsgGoldEgg).size(), 2u);
}

TEST_F(GoldEgg, TwoOrdersOutAtOnceArePaidEachByItsOwnAndAStrayAnswerByNone) {
    const auto image = [](int eggs) { return eggs == 1 ? "ui_goldegg_001.png" : "ui_btn_titten.png"; };
    const auto wallet = [] { return std::pair(diamonds(), coins()); };
    const auto records = [this](const char* deal) {
        return std::ranges::count_if(java.bodies(kMsgConsumRecord), [deal](const std::string& body) {
            return body.find(format(R"("A1":"%s")", deal)) != std::string::npos;
        });
    };
    std::map<int, std::pair<int, int>> alone;  // by eggs: what one order moves by itself
    for (const int eggs : {1, 10}) {
        open(20000);
        const auto before = wallet();
        smash(image(eggs));
        serverDraws(eggs);
        // By the sums of the first test, one egg moves -993 and 100000, ten move -8818 and
        // 1200000.
        alone[eggs] = {diamonds() - before.first, coins() - before.second};
        egg().closeSmashGoldEgg();
    }
    for (const auto& [first, second] : {std::pair(1, 10), std::pair(10, 1)}) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        open(20000);
        java.clear();
        smash(image(first));
        egg().closeSmashGoldEgg();  // as the room's back key does
        // Refilling the wallet here loses nothing, as the first order takes its price only with
        // its answer.
        open(20000);
        smash(image(second));
        serverDraws(first);
        serverDraws(second);
        EXPECT_EQ(wallet(), std::pair(20000 + alone[first].first + alone[second].first,
                                      alone[first].second + alone[second].second));
        EXPECT_EQ(records("OnceGoldEgg"), 1);
        EXPECT_EQ(records("TenGoldEgg"), 1);

        const auto paid = wallet();
        serverDraws(second);
        EXPECT_EQ(wallet(), paid) << "an answer with no order out";
        egg().closeSmashGoldEgg();
    }
}

TEST_F(GoldEgg, TheTutorialsEggStaysFreeWhenItsAnswerComesLate) {
    CDataMgr::instance().m_bEduOn = true;
    open(2000);
    smash();
    egg().closeSmashGoldEgg();
    serverDraws(1);
    // The price of 1000 is not taken, even though the panel was closed before the answer: 2000
    // plus the prize of 7.
    EXPECT_EQ(diamonds(), 2007);
    EXPECT_EQ(coins(), 100000);
    EXPECT_TRUE(player().bisFirstGoldEgg);
    EXPECT_FALSE(CDataMgr::instance().m_bEduOn);
}

TEST_F(GoldEgg, TheDeclaredBuildAllowsFiveSingleSmashesADay) {
    gameConfig().isDeclareVer = true;
    // One below the limit, so the first smash is the fifth and the next is refused. 5000 diamonds
    // rule out the price as the reason.
    player().nSmashGoldEggNum = 4;
    open(5000);
    EXPECT_FALSE(shows("ui_btn_titten.png"));
    smash();
    serverDraws(1);
    open(5000);
    smash();
    EXPECT_EQ(messageBoxText(), gameText(kTextEggDailyLimit));
    EXPECT_EQ(java.bodies(kMsgGoldEgg).size(), 1u);
}

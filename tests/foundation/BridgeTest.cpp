/*
 * Drives the calls between the Java part and the game in both directions: grants, payment results
 * and enterGame come in through native, while payments, requests and analytics events go out and
 * are collected in java for comparison. Grants that arrive during loading or over an open red
 * packet must be held, kept in the save file and credited once, even across a quit or a kill. The
 * remaining tests fix the form and timing of what goes out, such as consumption records, balance
 * syncs, login attempts and statistics.
 */
#include "dialogs/BoardDlg.h"
#include "foundation/AwardItem.h"
#include "foundation/Config.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "play/GameScene.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

class Bridge : public GameTest {
protected:
    // Gives -1 when no board is open, so a test can check for closing with the same call.
    static int openBoard() {
        const auto* board = CGlobal::screen<CBoardDlg>(kTagBoardDlg);
        return board ? board->id() : -1;
    }

    /// The analytics events since the last call, as "kind name value".
    std::vector<std::string> takeStatistics() {
        std::vector<std::string> texts;
        // The exchange empties the collected list, so each call starts where the last one ended.
        for (const auto& event : std::exchange(java.statistics, {})) {
            texts.push_back(format("%d %s %d", event.kind, event.name, event.value));
        }
        return texts;
    }
};

TEST_F(Bridge, PurchasesGoToJavaExceptThosePaidInDiamonds) {
    enterLobby();
    CGlobal::getSingleton().m_nPayMode = kPayModePackList;
    CJniMgr::purchase(201);
    // Item 201 opens board 1201 inside the game and reaches neither the payments nor the pay
    // state.
    EXPECT_EQ(openBoard(), 1201);
    EXPECT_FALSE(CGlobal::m_bIsPayState);

    // In the pack list mode the first 99 goes out as 1099; the later one is a plain 99.
    for (const int id : {99, 22, 99}) CJniMgr::purchase(id);
    EXPECT_THAT(java.payments, ElementsAre(1099, 22, 99));
    EXPECT_TRUE(CGlobal::m_bIsPayState);

    // A result of -1 grants nothing but still closes the board and ends the pay state.
    native::addCoinByFavorable(-1, 2);
    EXPECT_EQ(openBoard(), -1);
    EXPECT_FALSE(CGlobal::m_bIsPayState);
}

TEST_F(Bridge, WhatIsGrantedDuringLoadingIsCreditedOnceAfterIt) {
    ASSERT_TRUE(launch());
    // With these fourteen flags set, the purchase pays its common and present diamonds and nothing
    // on top.
    player().strFirstDia = std::string(14, '1');
    const stBillingInfo pack = CFileManager::getSingleton().m_mapBillingInfo.at(1);
    native::addCoin(1);
    native::addGift(500, true);
    // With false the gift touches neither balance: no 70 appears in the sums below.
    native::addGift(70, false);
    native::addCoinForNum(1000, 5);
    EXPECT_THAT(java.bodies(kMsgConsumRecord), IsEmpty());

    finishLoading();
    runFor(1);
    const int bought = pack.commonDiamond.value() + pack.presentDiamond.value();
    // 28000 at the start, 500 from the gift and 1000 from the last grant.
    EXPECT_EQ(saved("coin"), "29500");
    EXPECT_EQ(saved("diamond"), std::to_string(bought + 5));
    // The second record spans the last grant alone: its coins start at 28500, with the gift
    // already in, and its diamonds rise by 5.
    EXPECT_THAT(
        java.bodies(kMsgConsumRecord),
        ElementsAre(_, format(R"({"A1":"DHM", "A2":%d, "A3":%d, "A4":28500, "A5":29500})", bought, bought + 5)));
    EXPECT_EQ(openBoard(), 317);
}

TEST_F(Bridge, APurchaseWaitsForAnOpenRedPacket) {
    enterLobby();
    CGlobal::getSingleton().m_bRedPacketOpen = true;
    native::addCoin(1);
    runFor(1);
    EXPECT_EQ(player().diamond.value(), 0);
    CGlobal::getSingleton().m_bRedPacketOpen = false;
    // One step after the packet closes is enough for the held purchase to be paid.
    step();
    EXPECT_GT(player().diamond.value(), 0);
}

/// Where an earlier run was when the grants came, and how it ended.
class HeldAcrossRuns : public Bridge, public testing::WithParamInterface<std::tuple<const char*, GameTest::Ending>> {};

TEST_P(HeldAcrossRuns, WhatWasHeldWhenTheGameEndedIsCreditedOnceAtTheNextLaunch) {
    const auto [held, ending] = GetParam();
    // A std::string makes the comparison below one of texts; two char pointers would compare
    // addresses.
    playEarlierRun(
        [this, where = std::string(held)] {
            EXPECT_TRUE(launch());
            player().strFirstDia = std::string(14, '1');
            if (where == "over a red packet") {
                enterLobby();
                CUIManager::getSingletonPtr()->redPacket();
                runFor(0.5f);
            }
            native::addCoinByFavorable(1, 2);
            native::addGift(500, true);
            native::addCoinForNum(1000, 5);
            step();
            // While held, the grants must not show in the balances, or the next launch would pay
            // them a second time.
            EXPECT_EQ(player().diamond.value(), 0);
            EXPECT_EQ(player().coin.value(), 28000);
            return "";
        },
        ending);
    EXPECT_EQ(saved("coin"), "28000");

    finishLoading();
    runFor(1);
    const stBillingInfo pack = CFileManager::getSingleton().m_mapBillingInfo.at(1);
    // The purchase came with a multiplier of 2, so both parts of the pack count twice.
    const int bought = 2 * (pack.commonDiamond.value() + pack.presentDiamond.value());
    EXPECT_EQ(saved("coin"), "29500");
    EXPECT_EQ(saved("diamond"), std::to_string(bought + 5));
    EXPECT_THAT(java.bodies(kMsgConsumRecord), Contains(HasSubstr(R"("A1":"DHM")")).Times(1));
    // The held entry has to leave the file once it is paid; if it stayed, a later launch would
    // credit it again.
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);

    enterRoom();
    EXPECT_EQ(player().coin.value(), 29500);
    EXPECT_EQ(player().diamond.value(), bought + 5);
}

// GoogleTest allows just letters, digits and underscores in these names, so the spaced texts are
// turned into words such as OverARedPacketKill.
INSTANTIATE_TEST_SUITE_P(Runs, HeldAcrossRuns,
                         Combine(Values("during loading", "over a red packet"),
                                 Values(GameTest::Ending::kQuit, GameTest::Ending::kKill)),
                         [](const auto& info) {
                             const bool loading = std::string(std::get<0>(info.param)) == "during loading";
                             const bool quit = std::get<1>(info.param) == GameTest::Ending::kQuit;
                             return std::string(loading ? "DuringLoading" : "OverARedPacket") +
                                    (quit ? "Quit" : "Kill");
                         });

TEST_F(Bridge, NoGrantOfTheJavaPartTakesAnything) {
    enterLobby();
    const std::pair<const char*, std::function<void()>> grants[] = {
        {"a purchase multiplied by -5", [] { native::addCoinByFavorable(3, -5); }},
        {"coins below zero", [] { native::addCoinForNum(-100000, 0); }},
        {"diamonds below zero", [] { native::addCoinForNum(0, -100000); }},
        {"the least gift", [] { native::addGift(std::numeric_limits<int>::min(), true); }},
        {"the result of a shop item paid in diamonds", [] { native::addCoin(kItemGoldEgg); }},
        {"the result of a bullet type paid in diamonds", [] { native::addCoin(kItemBulletBase + 1); }},
    };
    // Balances are set afresh for each grant, so a loss is reported under the name of the grant
    // that caused it.
    for (const auto& [name, grant] : grants) {
        player().coin.setValue(30000);
        player().diamond.setValue(4160);
        grant();
        runFor(0.5f);
        EXPECT_EQ(player().coin.value(), 30000) << name;
        EXPECT_EQ(player().diamond.value(), 4160) << name;
        EXPECT_TRUE(player().bBulletLocked[1]) << name;
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
    }
}

TEST_F(Bridge, NoGrantThatTheFileHoldsTakesAnything) {
    playEarlierRun(
        [this] {
            EXPECT_TRUE(launch());
            player().diamond.setValue(4160);
            // The same kinds of harmful amounts as above, but put straight into the held list and
            // saved, so they come back from the file and not through a native call.
            const HeldGrant grants[] = {stHeldPurchase{3, -5},
                                        stHeldPurchase{kItemGoldEgg, 1},
                                        stHeldJavaGrant{-100000, -100000},
                                        stHeldGift{std::numeric_limits<int>::min()},
                                        stHeldVideoReward{-10000},
                                        stHeldPrize{kAwardCoins, -5000, kRecordRedPacket},
                                        stHeldPrize{kAwardDiamonds, -9, kRecordCorona}};
            for (const HeldGrant& grant : grants) CDataMgr::instance().m_heldGrants.hold(grant);
            CDataMgr::instance().saveData();
            return "";
        },
        Ending::kKill);

    finishLoading();
    runFor(1);
    // Refused entries must be removed too, not kept for the next launch.
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
    EXPECT_EQ(player().coin.value(), 28000);
    EXPECT_EQ(player().diamond.value(), 4160);
}

TEST_F(Bridge, EnterGameSkipsTheLogoAndIsIgnoredAfterLoading) {
    ASSERT_TRUE(launch());
    const CGameScene* scene = CGlobal::getSingleton().m_pGameScene;
    native::enterGame();
    // The first call moves on from the logo to loading; the second, made in the play layer, must
    // not lead back there.
    EXPECT_EQ(scene->m_nCurLayer, CGameScene::kLoadingLayer);
    finishLoading();
    native::enterGame();
    EXPECT_EQ(scene->m_nCurLayer, CGameScene::kPlayLayer);
}

TEST_F(Bridge, AConsumptionRecordIsFollowedByOneSyncForEachChange) {
    player().coin.setValue(900);
    player().level = 4;
    player().nDrawMapId = 2;
    player().m_nDrawMapNum = 13;
    player().nBulletLevel = {7, 9, 0, 5};
    player().bBulletLocked[2] = false;
    // Built between the two balance changes on purpose: it remembers 0 diamonds and 900 coins, so
    // the first record reads 0 to 60 and 900 to 900.
    const ConsumRecord record;
    player().diamond.setValue(60);
    record.send(kRecordDiamondPack, 6);
    record.send(kRecordTreasure, 6);
    record.send(static_cast<enConsumRecord>(27));

    EXPECT_THAT(java.bodies(kMsgConsumRecord),
                ElementsAre(R"({"A1":"ZS6", "A2":0, "A3":60, "A4":900, "A5":900})", StartsWith(R"({"A1":"Treasure",)"),
                            StartsWith(R"({"A1":"",)")));
    // Three records but one sync, as the balances changed once. In A4, 213 is map 2 with number
    // 13, 90 is level 9 unlocked and 51 is level 5 locked; the level 7 at index 0 is left out.
    EXPECT_THAT(java.bodies(kMsgMoneySync),
                ElementsAre(R"({"A1":900, "A2":60, "A3":4,"A4":"213,90,0,51,1,1,1,1,1,1"})"));
}

TEST_F(Bridge, LoginAttemptsComeEverMoreRarely) {
    finishLoading();
    java.clear();
    std::vector<int> gaps;
    for (std::size_t attempts = 1; attempts <= 6; ++attempts) {
        const auto start = engine::clock().nowMillis();
        // The limit of 130 seconds lies just above the longest gap of 120.
        ASSERT_TRUE(runUntil([&] { return java.bodies(kMsgLogin).size() == attempts; }, 130));
        // Adding 500 rounds to whole seconds, so a gap of 9980 ms counts as 10 and not 9.
        gaps.push_back(static_cast<int>(engine::clock().nowMillis() - start + 500) / 1000);
    }
    EXPECT_THAT(gaps, ElementsAre(10, 20, 30, 60, 120, 120));
}

TEST_F(Bridge, AnalyticsEventsAreNamedAndFunnelStepsSentOnce) {
    ASSERT_TRUE(launch());
    EXPECT_THAT(takeStatistics(), ElementsAre("28  1", "13 enStartGame 0"));

    // Five entries give three events, and the second call finds the list already emptied.
    m_vecStatiEvent = {26, 13, 110, -1, 5};
    StatiHelper::sendPendingEvents();
    StatiHelper::sendPendingEvents();
    EXPECT_THAT(takeStatistics(), ElementsAre("13 AcquireCoupon 0", "13 NULL 0", "13 enNetMsg_AskActivity 0"));

    // The start step went out at launch, so it is not sent again, and level 20 is sent for the
    // first of its two calls.
    for (const auto step : {kPathStartGame, kPathLevel20, kPathLevel20}) StatiHelper::sendCriticalPathdata(step);
    // With a flag text this short, the next step sends nothing.
    player().sCriticalPathFlag = "000";
    StatiHelper::sendCriticalPathdata(kPathStartPlay);
    // An amount of 0 produces no event.
    StatiHelper::isStatFunc(kStatPayment, 0, "ignored");
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, 50, "255");
    EXPECT_THAT(takeStatistics(), ElementsAre("13 enLevel20 0", "14 255 1"));
}

}  // namespace

/*
 * Follows a player's advance through rewards, skill lessons and room offers, along with the HUD's
 * periodic money sync, ticker and boss effects. Level-ups are staged by filling in the fort's
 * reward and raising its flag; the frames run afterwards pay it out and show the board. Tests
 * check totals at chosen moments, because base and VIP rewards arrive at different times.
 */
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "support/RoomTest.h"

namespace {

class Progress : public RoomTest {
protected:
    /// As the cannon does when the experience bar is full.
    static void reachLevel(int level) {
        CFort& fort = *CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
        const int vip = player().m_nVipLevel;
        player().level = level;
        // The order is base coins, base diamonds, VIP coins, VIP diamonds. At VIP level 2 the last
        // two are 4000 and 100.
        fort.m_LevelUpReward = {CEncryptValue(1000), CEncryptValue(50), CEncryptValue(vip * 2000),
                                CEncryptValue(vip * 50)};
        fort.m_bLevelUp = true;
    }
};

}  // namespace

TEST_F(Progress, ALevelUpPaysItsBaseAndVipRewardsOnce) {
    launchVeteran();
    enterRoom();
    reachLevel(13);
    runFor(2);
    EXPECT_FALSE(shows("ico_VIPaddition.png"));
    runFor(3);
    EXPECT_EQ(coins(), 21000);
    EXPECT_EQ(diamonds(), 1050);

    player().m_nVipLevel = 2;
    reachLevel(14);
    runFor(0.5f);
    // The base 1000 is paid early; the VIP 4000 follows later and brings the total to 26000.
    EXPECT_EQ(coins(), 22000);
    runFor(1.5f);
    // The board shows sums of both parts: 1000 + 4000 = 5000 coins and 50 + 100 = 150 diamonds.
    EXPECT_TRUE(shows("ico_VIPaddition.png") && reads("5000") && reads("150"));
    runFor(5);
    EXPECT_EQ(coins(), 26000);
    EXPECT_EQ(diamonds(), 1200);
    // One record for the first level, whose VIP part is zero, and two for the second.
    EXPECT_EQ(java.bodies(kMsgConsumRecord).size(), 3u);
    EXPECT_FALSE(CGlobal::getSingleton().m_bBossEffectOn);
}

TEST_F(Progress, ABoardCutShortByTheNextStillPaysItsVipReward) {
    launchVeteran();
    player().m_nVipLevel = 1;
    enterRoom();
    for (int level : {13, 14, 15}) {
        reachLevel(level);
        // The next level arrives before the board has run its course. Each level is still worth
        // 1000 + 2000 = 3000 coins.
        runFor(level == 13 ? 0.1f : 0.6f);
    }
    runFor(5);
    EXPECT_EQ(coins(), 20000 + 3 * 3000);
}

TEST_F(Progress, TheLevelOfASkillGivesTwoUsesAndTeachesIt) {
    enterRoom();
    reachLevel(4);
    runFor(4);
    EXPECT_EQ(player().nSkillAimNum, 2);
    ASSERT_TRUE(CDataMgr::instance().m_bEduOn);

    tap(button(kHudSkillAim));
    EXPECT_FALSE(CDataMgr::instance().m_bEduOn);
    EXPECT_TRUE(shows("SkillEduAimTit.png"));
    const int expBefore = player().exp;
    // Long enough to outlast the skill's run of about 12 s.
    runFor(13);
    EXPECT_GT(player().exp, expBefore) << "the skill never fired";
    EXPECT_FALSE(shows("SkillEduAimTit.png"));
}

TEST_F(Progress, TheNextRoomIsOfferedOnceItCanBeAffordedAndLessOftenAfterward) {
    launchVeteran();
    player().coin.setValue(30000);
    enterRoom();
    hud().m_bNpcOn = false;
    // The offer's timer runs out here, but 30000 coins are not enough. One coin more brings the
    // offer on the next frame.
    runFor(125);
    EXPECT_EQ(openDialog(), kDlgClose);
    player().coin.setValue(30001);
    step();
    EXPECT_EQ(openDialog(), kDlgNextRoom1);
    EXPECT_TRUE(player().bMapOk[0]);

    for (float wait : {300, 600}) {
        hud().showBoardDlg(kDlgClose);
        hud().setNextMapLevelTime();
        // Stops one second short of the wait; the 2 s that follow cross it. The wait is 300 s the
        // first time and 600 s the next.
        hud().update(wait - 1);
        EXPECT_EQ(openDialog(), kDlgClose);
        hud().update(2);
        EXPECT_EQ(openDialog(), kDlgNextRoom1);
    }
}

TEST_F(Progress, MoneyIsSyncedEveryNinetySecondsUnlessPaused) {
    launchVeteran();
    enterLobby();
    const auto syncs = [&] { return java.bodies(kMsgMoneySync).size(); };
    // Drops the messages sent on entering the lobby, so that the count starts at zero.
    java.clear();
    player().coin.offset(1);
    ASSERT_TRUE(runUntil([&] { return syncs() == 1; }, 91));

    player().coin.offset(1);
    runFor(89);
    CGlobal::getSingleton().m_bPause = true;
    // Paused time must not count: 89 + 10 would already pass 90 s. After the pause 1.2 s more
    // complete the interval.
    runFor(10);
    EXPECT_EQ(syncs(), 1u);
    CGlobal::getSingleton().m_bPause = false;
    runFor(1.2f);
    EXPECT_EQ(syncs(), 2u);
}

TEST_F(Progress, TheTickerCrossesTheScreenAndRests) {
    launchVeteran();
    enterRoom();
    const auto number = [] {
        std::optional<engine::Rect> box;
        hud().m_pUILayer->forEachVisible([&](engine::Node& node) {
            // The ticker's number is recognised by four asterisks starting at its fourth
            // character.
            if (node.shownText() && node.shownText()->find("****") == 3) box = node.worldBounds();
        });
        // Throws if no such text is visible, which fails the test.
        return box.value();
    };
    runFor(10);
    // The number starts beyond the right edge of the 960-wide screen, leaves on the left and then
    // waits on the right again.
    EXPECT_GT(number().minX(), 960);
    EXPECT_TRUE(runUntil([&] { return number().maxX() < 0; }, 25));
    EXPECT_TRUE(runUntil([&] { return number().minX() > 960; }, 10));
}

TEST_F(Progress, TheBossTitleAndAtMostTwentyFireworksClearThemselvesAway) {
    enterRoom();
    const auto fireworks = [] {
        int count = 0;
        CGlobal::sceneRoot()->forEachVisible([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->imageName().starts_with("fireworks_")) ++count;
        });
        return count;
    };
    hud().OpenFireWork(25);
    hud().BossShowTit(true);
    EXPECT_EQ(fireworks(), 20);
    EXPECT_TRUE(shows("bossShowTit.png"));
    runFor(15);
    EXPECT_EQ(fireworks(), 0);
    EXPECT_FALSE(shows("bossShowTit.png"));
}

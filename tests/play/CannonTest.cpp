/*
 * Tests the cannons and the level around them: aiming, paying for shots, running out of coins,
 * levelling up, the simulated players, activities and the scrolling map. Most tests start with
 * enterRange(), an empty room in which the simulated players are well funded and their wheel and
 * skill timers are set far ahead, so changes come from the test's own actions. Input goes through
 * the touch dispatcher or straight to a cannon, and results are read from the shared player data
 * and the node tree. The order inside a test matters, since coins, bullets and aim carry over from
 * one step to the next.
 */
#include "CannonRange.h"
#include "play/FortRules.h"

using namespace engine;
using namespace world;
using testing::Contains;
using testing::ElementsAre;

namespace {

using Cannon = CannonRange;

// The rotation is relative to the cannon, which is itself turned for its seat; 0 points straight
// ahead from any seat.
float barrel(const CFort& fort) {
    return fort.m_pFortSprite->rotation();
}

TEST(CannonRules, TablesAtTheirEdges) {
    // An empty amount still shows 2 percent, and from 50000 on the bar stays at 100.
    for (const auto& [amount, percent] :
         {std::pair{0, 2}, {999, 30}, {1000, 34}, {10000, 74}, {49999, 90}, {50000, 100}, {2000000000, 100}}) {
        EXPECT_EQ(goldBarPercent(amount), percent) << amount;
    }
    for (const auto& [level, exp] : {std::pair{0, 450}, {5, 4476}, {6, 5604}, {97, 610572}, {98, 622740}}) {
        EXPECT_EQ(expThreshold(level), exp) << level;
    }
}

TEST_F(Cannon, AimsWithinItsFieldAndKeepsItsAngleForItsOwnPosition) {
    enterRange();
    for (const enPlayerID seat : kAllSeats) {
        CFort& cannon = fort(seat);
        const auto aimed = [&](float side, float forward) {
            // Turns the same side and forward distances into each seat's own directions: forward
            // is up for the first, right for the second and left for the third. The seat's value
            // is the index.
            const Vec2 offsets[] = {{side, forward}, {forward, -side}, {-forward, side}};
            cannon.aimAt(cannon.position() + offsets[seat]);
            return barrel(cannon);
        };
        EXPECT_NEAR(aimed(-50, 50), -45, 0.01);
        // A target on the cannon itself has no direction, so the -45 from the line above has to
        // remain.
        EXPECT_NEAR(aimed(0, 0), -45, 0.01);
        EXPECT_NEAR(aimed(50, 0), 90, 0.01);
        // Almost straight behind, at about 179 degrees, the aim stops at the field's limit of 95.
        // The mirrored target stops at 265, which is 95 to the other side.
        EXPECT_EQ(aimed(1, -50), 95);
        EXPECT_EQ(aimed(-1, -50), 265);
    }
}

TEST_F(Cannon, AHeldFingerFiresAtTheReloadRateAndPaysEveryShot) {
    enterRange();
    const int before = coins();
    tap(Vec2{300, 10});
    EXPECT_EQ(coins(), before) << "the player's own panel";

    hold({480, 400});
    runFor(1);
    lift();
    runFor(0.5f);
    // The half second after lifting the finger adds no shot: coins, experience and power all come
    // to ten shots, while five bullets of this cannon are still out.
    EXPECT_EQ(inUse(fort()).size(), 5);
    EXPECT_EQ(before - coins(), 10 * 10000);
    EXPECT_EQ(player().exp, 10 * 16);
    EXPECT_EQ(player().power[3], 10 * 14);
}

TEST_F(Cannon, TwoFingersAimOneBarrelEach) {
    enterRange();
    hud().setAutoFire(false);
    hold({800, 400}, 0);
    hold({200, 400}, 1);
    EXPECT_LT(barrel(twin()), -30);
    EXPECT_GT(barrel(fort()), 30);

    lift(1);
    touchDispatcher().moved(0, {810, 400});
    // The move of the remaining finger would otherwise swing both barrels at once; only after the
    // second is over does it take the twin along.
    EXPECT_LT(barrel(twin()), -30) << "for a second the barrel of the lifted finger stays";
    runFor(1.1f);
    touchDispatcher().moved(0, {820, 400});
    EXPECT_GT(barrel(twin()), 30);

    hud().setAutoFire(true);
    hold({200, 400}, 1);
    // Finger 1 is still down, so lifting finger 0 must not stop the fire.
    lift(0);
    EXPECT_TRUE(level().m_bFiring);
    touchDispatcher().cancelAll();
    EXPECT_FALSE(level().m_bFiring) << "a touch that the system takes away is over too";
}

TEST_F(Cannon, StepsDownAsCoinsRunShortAndOffersMoreOnceNoBulletIsLeft) {
    enterRange(1);
    CDataMgr::instance().setPlayerMoney(kSeatPlayer, 1500);
    player().nBuyMoney = 5;
    hold({480, 400});
    step();
    // 1500 coins do not pay for two shots at the room's usual price, so both barrels step down to
    // 700: 1500 - 2 * 700 leaves the 100 checked below.
    EXPECT_EQ(twin().m_stFortInfo.score, 700);
    EXPECT_EQ(fort().m_stFortInfo.score, 700);
    runFor(1);
    EXPECT_EQ(coins(), 100);
    // Bullets still in flight could bring coins in, so the offer waits until both barrels have
    // none.
    EXPECT_EQ(openDialog(), kDlgClose);

    ASSERT_TRUE(runUntil([] { return openDialog() != kDlgClose; }));
    EXPECT_TRUE(fort().isNoBullet() && twin().isNoBullet());
    runFor(1);
    EXPECT_EQ(player().nBuyMoney, 6);
    // The finger is still down here, so it is the offer that ends the firing.
    EXPECT_FALSE(level().m_bFiring);
}

TEST_F(Cannon, ANewPlayerOutOfCoinsIsAskedForACommentAndThenShownTheGoldenEgg) {
    enterRange();
    goOnline();
    CFileManager::getSingleton().m_stGameConfig.isGoodComment = true;
    CDataMgr::instance().setPlayerMoney(kSeatPlayer, 0);
    tap(Vec2{480, 400});
    EXPECT_EQ(openDialog(), kDlgGoodComment);

    hud().showBoardDlg(kDlgClose);
    tap(Vec2{480, 400});
    EXPECT_EQ(CDataMgr::instance().m_nEduNext, kTeachGoldEgg);
    // Both the request for a comment and the golden egg count as one time out of coins.
    EXPECT_EQ(player().nBuyMoney, 2);
}

TEST_F(Cannon, TheOfferDependsOnWhatIsLeftToBuy) {
    enterRange();
    // The comma runs popNoMoney() first and then returns the dialog it opened. Unlike at login,
    // where nothing is left to offer after the daily pack, this chain ends with the gold offer.
    const auto offer = [] { return fort().popNoMoney(), openDialog(); };
    player().m_strSwitchXSLB = "1";
    EXPECT_EQ(offer(), kDlgFirstTopUpOffer);
    player().m_bFirstPackOpen = true;
    EXPECT_EQ(offer(), kDlgZbPackOffer);
    player().nZBPackDayNum[0] = 1;
    EXPECT_EQ(offer(), kDlgGoldOffer);
}

TEST_F(Cannon, TheShotTaxDrawsOnThePrincipalAndThenOnAStoredBigWave) {
    enterRange();  // room 3: a big wave refills the principal of a player below 200000 coins (times 0.5 to 3)
    struct Case {
        const char* name;
        int level, coins;
        double principal;
        int bigWave;
        double principalAfter;
        int bigWaveAfter;
    };
    for (const Case& c : {
             Case{"a beginner pays no tax", 5, 1, 50, 20005000, 50, 20005000},
             Case{"the principal covers the tax", 6, 1, 150, 20005000, 50, 20005000},
             Case{"half the stored wave refills it", 6, 1, 50, 20005000, 2500, 10002500},
             Case{"at least 100", 6, 1, 50, 10000100, 100, 100},
             Case{"no multiplier left", 6, 1, 50, 5000, -50, 5000},
             Case{"too rich for a refill", 6, 1000000, 50, 20005000, -50, 20005000},
             Case{"far below the floor", 6, 1000000, -9999950, 20005000, -1, 20005000},
         }) {
        // One coin and a million lie outside the limit's range of 100000 to 600000 (200000 times
        // 0.5 to 3), so the factor does not change a result.
        CDataMgr::instance().setPlayerMoney(kSeatPlayer, c.coins);
        player().level = c.level;
        player().nGamePrincipal = c.principal;
        player().nBigWaveNum = c.bigWave;
        // The tax is 1000 * 0.1 = 100. A principal of 50 falls to -50, and a stored wave of
        // 20005000, multiplier 2 and amount 5000, then sets it to half the amount, 2500, leaving
        // 10002500. From 10000100 half would be 50, so both the principal and the rest become 100.
        // A principal of -9999950 ends at -1, not at the floor.
        taxShot(1000, 0.1f);
        EXPECT_NEAR(player().nGamePrincipal, c.principalAfter, 0.01) << c.name;
        EXPECT_EQ(player().nBigWaveNum, c.bigWaveAfter) << c.name;
    }
}

TEST_F(Cannon, EverySeatsShotsStartAtItsMuzzleAndKickItsBarrelBack) {
    enterRange();
    for (const enPlayerID seat : kAllSeats) {
        CFort& cannon = fort(seat);
        cannon.changeBullet(kBulletNet);
        // Clears earlier shots, so that the one fired below is the only one in use.
        cannon.removeBullet();
        cannon.resume();
        cannon.m_pFortSprite->setRotation(30);
        cannon.onFire();
        const std::vector<CBullet*> shots = inUse(cannon);
        ASSERT_EQ(shots.size(), 1) << seat;
        // 30 points behind the cannon's position toward its edge, then 89 along the barrel.
        const Vec2 pivot = cannon.position() - headingVector(seatAngle(seat)) * 30;
        const Vec2 expected = pivot + headingVector(30 + seatAngle(seat)) * 89;
        EXPECT_NEAR(shots[0]->x(), expected.x, 0.01) << seat;
        EXPECT_NEAR(shots[0]->y(), expected.y, 0.01) << seat;

        step(3);
        // The barrel is a child of the turned cannon: it moves back along its own axis, away from its aim.
        const Vec2 kick = cannon.m_pFortSprite->position() - Vec2{0, -20};
        // The seat's angle is left out here, because the barrel's position is measured inside the
        // cannon.
        const Vec2 back = headingVector(30) * -1;
        EXPECT_GT(kick.length(), 5) << seat;
        // The cross product is zero when the kick lies on the barrel's axis; the dot product below
        // then tells that it goes back and not forward.
        EXPECT_NEAR(kick.x * back.y - kick.y * back.x, 0, 0.01) << seat;
        EXPECT_GT(kick.x * back.x + kick.y * back.y, 0) << seat;
    }
}

TEST_F(Cannon, ACannonThatGoesTakesItsBulletsFromTheNets) {
    enterRange();
    // The nets hang in a batch shared by the cannons, not below their own cannon, so they do not
    // disappear with it unless it takes them out.
    const Node& nets = *CGlobal::getSingleton().m_pNetBatch;
    const std::size_t before = nets.children().size();
    // Nothing holds on to this cannon, so it is gone after the next frame, and its 60 nodes have
    // to go with it.
    make<CFort>()->init(kSeatPlayer, kSubFortSide0);
    EXPECT_EQ(nets.children().size(), before + 60);
    step();
    EXPECT_EQ(nets.children().size(), before);
}

TEST_F(Cannon, LevelUpsPayAndRaiseTheCannonUpToLevelNine) {
    enterRange(2);
    for (CFort* cannon : {&fort(), &twin()}) cannon->changeToMinFort();
    player().m_nVipLevel = 3;
    player().level = 8;
    // Enough for two level-ups at once: levels 8 and 9 are paid for and 7 points are left at level
    // 10.
    player().exp = expThreshold(8) + expThreshold(9) + 7;
    step(3);
    EXPECT_EQ(std::pair(player().level, player().exp), std::pair(10, 7));
    EXPECT_EQ(saved("level"), "10");
    EXPECT_EQ(std::pair(+fort().m_nFortLevel, +twin().m_nFortLevel), std::pair(12, 12));
    const stLevelUpReward& reward = fort().m_LevelUpReward;
    EXPECT_THAT((std::array{reward.coins.value(), reward.diamonds.value(), reward.vipCoins.value(),
                            reward.vipDiamonds.value()}),
                ElementsAre(11000, 50, 6000, 150));

    for (const int top : {98, 99, 100}) {
        player().level = top;
        // More than the 622740 asked for at level 98, yet the level stays and the points are
        // dropped.
        player().exp = 999999;
        EXPECT_EQ(fort().getExpRate(), 0);
        step();
        EXPECT_EQ(std::pair(player().level, player().exp), std::pair(top, 0));
    }
}

TEST_F(Cannon, TheGoldStackShowsFiveCatchesAndClosesUp) {
    enterRange();
    for (const int amount : {11, 50002, 50003, 50004, 50005, 50006}) fort().setOnceTotalMoney(amount);
    runFor(1.4f);
    const auto texts = shownTexts();
    // The first catch, 11, has already run out, and 50006 came when five were stacked and was left
    // out, so the four between them remain.
    EXPECT_THAT(texts, testing::IsSupersetOf({"50002", "50005"}));
    EXPECT_THAT(texts, testing::Not(Contains(testing::AnyOf("11", "50006"))));

    std::vector<float> places;
    std::vector<Rect> amounts;
    fort().forEachVisible([&](Node& node) {
        if (node.imageName().ends_with("goldpower.spr")) places.push_back(node.x());
        if (dynamic_cast<BitmapLabel*>(&node) && node.parent()->imageName().ends_with("goldpower.spr")) {
            amounts.push_back(node.worldBounds());
        }
    });
    // The remaining four have moved up to the first place, 40 points apart, with no gap where 11
    // stood.
    EXPECT_THAT(places, ElementsAre(-160, -200, -240, -280));
    ASSERT_EQ(amounts.size(), 4);
    EXPECT_GE(amounts[0].minX() - amounts[1].maxX(), 2) << "two amounts read as one number";
    runFor(1);
    fort().setOnceTotalMoney(77);
    runFor(0.5f);
    EXPECT_THAT(shownTexts(), Contains("77"));
}

TEST_F(Cannon, TheDoubleGunButtonSwitchesItOffAndOnButNotDuringASlide) {
    enterRange();
    MenuItem& button = *fort().m_pDoubleGunBtn;
    button.setEnabled(true);
    for (const bool expected : {false, true}) {
        button.activate();
        // The second press comes while the first one's slide still runs. If it counted, it would
        // undo the first and the flag would not change.
        button.activate();
        runFor(1);
        EXPECT_EQ(player().m_bDoubleGun, expected);
    }
}

// The level around the cannons

using Level = CannonRange;

TEST_F(Level, ALongFrameCountsAsAHundredthOfASecond) {
    enterRange();
    CDataMgr::seat(kSeatLeft).m_nNpcFortChange = 5;
    CDataMgr::seat(kSeatLeft).m_fNpcFortChangeTime = 5;
    director().tick(0.25f);
    // The frame took 0.25 seconds, but the timer drops by just 0.01, so a stall does not make the
    // game leap ahead.
    EXPECT_FLOAT_EQ(CDataMgr::seat(kSeatLeft).m_fNpcFortChangeTime, 4.99f);
}

TEST_F(Level, SimulatedPlayersRestInEmptyWaterAndLeaveWhenBroke) {
    enterRange();
    stPlayerData& npc = CDataMgr::seat(kSeatLeft);
    const int before = npc.fireScoreCal;
    // Twelve fish do not get the simulated player to fire; with the five added below, seventeen
    // do.
    for (int i = 0; i < 12; ++i) addFish(kFishLv12, {20 + i, 620});
    runFor(8);
    EXPECT_EQ(npc.fireScoreCal, before);

    for (int i = 0; i < 5; ++i) addFish(kFishLv12, {40 + i, 620});
    EXPECT_TRUE(runUntil([&] { return npc.fireScoreCal > before; }, 8));
    // A bullet still in flight could catch a fish and fill the purse again after it is emptied.
    fort(kSeatLeft).removeBullet();
    twin(kSeatLeft).removeBullet();
    CDataMgr::instance().setPlayerMoney(kSeatLeft, 0);
    EXPECT_TRUE(runUntil([&] { return npc.m_nNpcState == kNpcLeft; }, 8));
}

TEST_F(Level, EachRoomOffersItsProfiles) {
    const auto idsOf = [](int room) {
        std::vector<stNPCAiData> profiles;
        CPlayerManager::getSingleton().getNpcAiDataByMapId(room, profiles);
        std::string ids;
        // The last character of a profile's name serves as its id, so the expected strings list
        // the profiles in table order.
        for (const stNPCAiData& profile : profiles) ids += profile.name.back();
        return ids;
    };
    EXPECT_THAT((std::array{idsOf(0), idsOf(1), idsOf(2), idsOf(3)}), ElementsAre("12", "234567", "345678", "35678"));
}

TEST_F(Level, ActivitiesAreOrderedByRankWithTheCouponRankFirst) {
    launch();
    auto& table = CDataMgr::instance().m_stActivityInfo;
    table = {{{kActivityTower, 1, false, "", "", 5},
              {kActivityCouponRank, 2, true, "", "", 1},
              {kActivityTower, 3, true, "", "", 5},
              {kActivityCorona, 4, true, "", "", 9}}};
    level().setActivityData();
    // Activities 1 and 3 share rank 5 and keep their order from the table.
    EXPECT_THAT((std::array{table[0].activityID, table[1].activityID, table[2].activityID, table[3].activityID}),
                ElementsAre(2, 1, 3, 4));
    // Activity 1 is off and stands before 3, which is on, so the type as a whole counts as off.
    EXPECT_FALSE(level().isActivityType(kActivityTower)) << "the first entry of a type answers";
    EXPECT_EQ(level().setActivityID(kActivityContest, false), -1);

    // Despite its name the call changes state: it switches activity 4 off and tells the player in
    // a message box.
    level().isActivityEnd(4);
    EXPECT_FALSE(level().isActivityType(kActivityCorona));
    EXPECT_NE(messageBoxText(), "");
}

TEST_F(Level, TheMapScrollsWithoutAGapAndWithoutAJumpOnEnteringItsRoom) {
    setup.window = {1600, 640};
    enterLobby();
    const Node* map = level().m_pGameLayer->children().front();
    const float before = map->child(25)->x();
    enterRoom(level().m_nMapIndex);
    // Entering may move the map by 30 to 60 points to the left, as its normal scrolling would; a
    // restart from the beginning would fall outside that.
    EXPECT_NEAR(map->child(25)->x(), before - 45, 15);
    leaveRoom();

    for (int seconds = 0; seconds < 400; seconds += 10) {
        for (int frame = 0; frame < 100; ++frame) director().tick(0.1f);
        for (const int tag : {25, 27}) {
            Rect left = map->child(tag)->worldBounds();
            Rect right = map->child(tag + 1)->worldBounds();
            // The two pieces of a layer take turns in leading, so they are put in order by
            // position before the check.
            if (left.minX() > right.minX()) std::swap(left, right);
            // The left piece covers the left edge, the two meet or overlap, and the right one
            // reaches the window's right edge, give or take 2 of its 1600 points.
            ASSERT_TRUE(left.minX() <= 0 && left.maxX() >= right.minX() && right.maxX() >= 1598) << seconds;
        }
    }
}

TEST_F(Level, ABonusFishThatEndsDuringTheBossesDeathDoesNotCutItShort) {
    enterRange();
    level().playBonusEffect(kSeatPlayer);
    runFor(3);
    CFish* boss = addFish(kFishBoss);
    boss->land(kSeatPlayer, false, false, nullptr);
    // The bonus effect runs out within this time, while the boss is dying. The boss still has to
    // get past kFishCaught, switch its effect off and leave the game layer at its origin, not
    // shifted.
    runFor(6);
    EXPECT_NE(boss->m_nState, kFishCaught);
    EXPECT_FALSE(global().m_bBossEffectOn);
    EXPECT_EQ(level().m_pGameLayer->position(), Vec2());
}

}  // namespace

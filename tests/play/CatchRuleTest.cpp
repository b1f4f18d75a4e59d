/*
 * Checks when a shot catches a fish, what the catch pays, and how the player's winning and losing
 * trends steer both. A test empties a room through FishPond, places fish and sets trend, level and
 * coins itself. It then asks decide for the bare decision, runs a collision through openNet, or
 * books and lands a catch by hand. Trend, coins and forts live in singletons and shot() hands out
 * one reused bullet, so whatever a step depends on has to be set again before it.
 */
#include "play/FishPond.h"

using namespace world;

namespace {

class CatchRule : public FishPond {
protected:
    /// Whether the decision catches a lone fish; nothing is paid.
    static bool decide(CFish* fish, CBullet* bullet, bool feedPool = false) {
        // The last call may have left the fish caught; putting it back to swimming lets a test
        // roll thousands of times on one fish.
        fish->m_nState = kFishSwimming;
        std::vector<CFish*> list{fish};
        int gems = 0;
        CProbabilityManager::instance().CatchfishT01(bullet->m_ePlayerID, list, bullet->m_eBulletType, kFortLevelMin,
                                                     gems, feedPool, {}, bullet);
        return fish->m_nState == kFishCaught;
    }
};

TEST_F(CatchRule, RatesFollowTheKindsScoreTimesTheEaseOfTheCase) {
    struct Case {
        const char* name;
        enPlayerID seat;
        enBulletType bullet;
        int trend;
        double ease;
        enFortCOMType weapon = kCOMNone;
        enBullSourcse source = kSourceFort;
        int coins = 1000000;
    };
    // The expected rate is ease divided by score, capped at 1, so an ease of 0 rules a catch out.
    // The last four cases carry the trend that gives 0 on a plain player shot, and their non-zero
    // rates show that weapon, source, seat or bullet overrides it.
    const Case cases[] = {
        {"no trend", kSeatPlayer, kBulletNet, 0, 1},
        {"winning", kSeatPlayer, kBulletNet, 5000, 1 / 0.75},
        {"losing", kSeatPlayer, kBulletNet, -5000, 0},
        {"winning with the laser", kSeatPlayer, kBulletLaser, 5000, 1 / (0.75 * 2)},
        {"trident", kSeatPlayer, kBulletTrident, 0, 1 / 1.5},
        {"below the room's target", kSeatPlayer, kBulletNet, 5000, 10, kCOMNone, kSourceFort, 100},
        {"losing in double time", kSeatPlayer, kBulletNet, -5000, 1 / 0.4, kCOMDoubleTime},
        {"losing, from the submarine", kSeatPlayer, kBulletRocket, -5000, 5, kCOMNone, kSourceSubmarine},
        {"simulated seat", kSeatLeft, kBulletLaser, -5000, 1 / 1.3},
        {"harpoon", kSeatPlayer, kBulletHarpoon, -5000, 1},
    };
    enterEmptyRoom();
    player().nGamePrincipal = 1000;
    constexpr int kNets = 40000;
    for (const enFishType kind : {kFishLv03, kFishLv07, kFishLv12}) {
        CFish* fish = addFish(kind);
        for (const Case& each : cases) {
            // All three are set for every case, or double time and the 100 coins would leak into
            // the next one.
            trend().m_nTrend = each.trend;
            fortOf(kSeatPlayer).m_nCOMType = each.weapon;
            CDataMgr::instance().setPlayerMoney(kSeatPlayer, each.coins);
            int caught = 0;
            for (int i = 0; i < kNets; ++i) caught += decide(fish, shot(each.bullet, each.seat, each.source));
            const double rate = std::min(1.0, each.ease / scoreOf(kind));
            // Four standard deviations plus 0.001: at a rate of 0.1 that is 4 * sqrt(0.09 / 40000)
            // + 0.001 = 0.007. At a rate of 0 there is no tolerance, so a single catch fails the
            // case.
            const double tolerance = 4 * std::sqrt(rate * (1 - rate) / kNets) + (rate > 0 ? 0.001 : 0);
            EXPECT_NEAR(static_cast<double>(caught) / kNets, rate, tolerance) << each.name << ", kind " << kind;
        }
    }
}

// On a losing trend a miss puts 60 of the shot's 100 into the pool, and a catch takes the fish's
// full price out again.
TEST_F(CatchRule, ALosingPlayerGetsThreeFifthsBackThroughThePool) {
    enterEmptyRoom();
    trend() = {.m_nTrend = -5000};
    CFish* fish = addFish(kFishLv05);
    int paid = 0;
    for (int i = 0; i < 1000; ++i) paid += decide(fish, shot(), true) ? 0 : 60;
    const int price = scoreOf(kFishLv05) * kShotValue;
    EXPECT_GT(paid, 50000);
    // paid / 60 is the number of misses, the rest of the 1000 shots are catches. With 900 misses,
    // paid is 54000 and the pool must hold 54000 - 100 * price.
    EXPECT_EQ(trend().m_nScorePool, paid - (1000 - paid / 60) * price);
    EXPECT_LE(trend().m_nScorePool, price + 60);

    // A full pool alone brings no catch: these two stay free though it could pay for them many
    // times over.
    trend().m_nScorePool = 100000000;
    EXPECT_FALSE(decide(addFish(kFishLv02), shot()));
    EXPECT_FALSE(decide(addFish(kFishBonus), shot()));
}

// The losing trend keeps ordinary rolls from catching, so a catch here is a gift. Since decide
// sets the fish swimming again, a false on the second call means that the gift is used up.
TEST_F(CatchRule, ANewPlayerIsGivenOneBonusFishOneLineFishAndOneBoss) {
    enterEmptyRoom();
    trend().m_nTrend = -5000;
    player().level = 2;
    player().catchShark = player().nCatchBossNum = 0;
    CFish* bonus = addFish(kFishBonus);
    EXPECT_TRUE(decide(bonus, shot()));
    EXPECT_FALSE(decide(bonus, shot()));
    EXPECT_TRUE(decide(addFish(kFishLineLow), shot()));
    EXPECT_EQ(player().catchShark, 2);

    CFish* boss = addFish(kFishBoss);
    // exp stays at 201 for both tries, so it is the step from level 2 to 3 that brings the boss.
    player().exp = 201;
    EXPECT_FALSE(decide(boss, shot()));
    player().level = 3;
    EXPECT_TRUE(decide(boss, shot()));
    EXPECT_THAT(boss->payout(), testing::AllOf(testing::Ge(300 * kShotValue), testing::Le(500 * kShotValue)));
    EXPECT_FALSE(decide(boss, shot()));
}

// A trend carries a target, the coins held plus the trend, and lasts until the coins pass it.
// Forced trends are exact; the ones drawn later are random and can be checked only by their size.
TEST_F(CatchRule, TrendsAreForcedAndThenRunUntilTheirTarget) {
    enterEmptyRoom();
    CProbabilityManager& odds = CProbabilityManager::instance();
    player().nGamePrincipal = 1000;
    for (const auto& [mark, expected] : {std::pair{-100, 70000}, {-50, 35000}, {-1, -1}, {-1100, -70000}}) {
        odds.SetForceTrend(mark);
        odds.TryReCalculateSTrend_T(kSeatPlayer, 0);
        EXPECT_EQ(trend().m_nTrend, expected);
        EXPECT_EQ(trend().m_nTargetMoney, coins() + expected);
    }
    // The loop leaves a trend of -70000. Losing exactly that much reaches the target without
    // passing it, so the trend must stay; the single coin taken next ends it.
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, -70000);
    odds.TryReCalculateSTrend_T(kSeatPlayer, 1000);
    EXPECT_EQ(trend().m_nTrend, -70000);

    // Past the target, a small trend follows until enough has been fired for a large one.
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, -1);
    odds.TryReCalculateSTrend_T(kSeatPlayer, 1000);
    EXPECT_THAT(std::abs(trend().m_nTrend), testing::AllOf(testing::Ge(3500), testing::Le(14000)));
    // Twice the trend overshoots the target whichever way it points: at -5000 the target lies 5000
    // below the coins, and the player loses 10000.
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, 2 * trend().m_nTrend);
    odds.AddFireAndCatchScore(kSeatPlayer, 20000, true);
    odds.TryReCalculateSTrend_T(kSeatPlayer, 1000);
    EXPECT_GE(std::abs(trend().m_nTrend), 52500);
}

TEST_F(CatchRule, AnOrdinaryNetPaysAtMostOneFishToTheCoin) {
    enterEmptyRoom();
    player().CurBulletType = kBulletSnowflake;
    player().nBulletLevel[kBulletSnowflake] = 2;
    const std::vector<enFishType> kinds{kFishLv01, kFishLv03, kFishLv06, kFishLv09, kFishTintedLv02};
    std::vector<CFish*> fish;
    for (const enFishType kind : kinds) fish.push_back(addFish(kind));

    int expected = coins();
    int catches = 0;
    for (int net = 0; net < 2000; ++net) {
        trend() = {};
        // shot() returns the same bullet each time, so the fish recorded by its last net must be
        // forgotten before it opens again.
        shot()->m_vecNetFish.clear();
        openNet(shot());
        ASSERT_LE(std::ranges::count(fish, kFishCaught, &CFish::m_nState), 1);
        for (std::size_t i = 0; i < fish.size(); ++i) {
            if (fish[i]->isSwimming()) continue;
            ++catches;
            expected += scoreOf(kinds[i]) * kShotValue;
            // The bullet type's bonus at level 2 is 7 percent, and the division comes last and
            // truncates: score 5 with a cannon value of 10 gives 350 / 100 = 3.
            expected += scoreOf(kinds[i]) * fortOf(kSeatPlayer).m_stFortInfo.score * (2 + 5) / 100;
            revive(fish[i], kinds[i]);
        }
        ASSERT_EQ(coins(), expected);
    }
    EXPECT_GT(catches, 200);
}

TEST_F(CatchRule, StartMinusCostsPlusPayoutsIsWhatThePlayerHolds) {
    enterEmptyRoom();
    const int start = coins();
    const int firedBefore = player().fireScoreCal;
    const int cost = fortOf(kSeatPlayer).m_stFortInfo.score;
    CFish* fish = addFish(kFishLv06);
    int payouts = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        // Firing stops after 1800 of the 2400 frames, so that bullets and coins still under way
        // are settled before the sum is taken.
        level().m_bFiring = frame < 60 * 30;
        // Renewed each frame with the highest target, the slight winning trend cannot run out and
        // be replaced by a random one.
        trend() = {.m_nTrend = 1, .m_nTrendMark = 1, .m_nTargetMoney = money::kMaxCoins};
        step();
        if (fish->isSwimming()) continue;
        if (fish->m_nCatchSeat == kSeatPlayer) payouts += scoreOf(kFishLv06) * cost;
        revive(fish, kFishLv06);
    }
    const int costs = player().fireScoreCal - firedBefore;
    EXPECT_GT(costs, 100 * cost);
    EXPECT_GT(payouts, 0);
    EXPECT_EQ(coins(), start - costs + payouts);
}

// Both fish lie at one point, so the small one can be taken by the bomb's blast as well as by the
// shot. After 40 contacts it must have paid exactly once.
TEST_F(CatchRule, NoFishIsPaidTwiceByAHarpoonOrByABombUnderTheSameNet) {
    enterEmptyRoom();
    CFish* bomb = addFish(kFishBomb);
    CFish* small = addFish(kFishLv01);
    for (int round = 0; round < 100; ++round) {
        revive(bomb, kFishBomb);
        revive(small, kFishLv01);
        const int before = coins();
        // Cleared once a round and not between contacts, so the 40 calls act as one net that keeps
        // touching the same fish.
        shot()->m_vecNetFish.clear();
        // The link beam takes the bomb often enough; its blast and this shot are both worth 100 here.
        for (int contact = 0; contact < 40; ++contact) openNet(shot(round % 2 ? kBulletHarpoon : kBulletLinkSegment));
        ASSERT_EQ(coins() - before, scoreOf(kFishLv01) * kShotValue) << "round " << round;
    }
}

TEST_F(CatchRule, ASimulatedSeatsBlastPaysThatSeatShakesTheScreenAndSparesTheSpecialFish) {
    enterEmptyRoom();
    // The first four lie in the middle of the blast and are spared for their kind; the kFishLv01
    // is 320 away from the centre, beyond the radius of 250.
    const std::vector<CFish*> spared{addFish(kFishBonus), addFish(kFishCallTicket), addFish(kFishLineLow),
                                     addFish(kFishRandomLook), addFish(kFishLv01, {800, 320})};
    const CFish* golden = addFish(kFishGoldenLv08);
    const engine::Ref<CBaseSprite> blast = CBaseSprite::baseSprite();
    blast->m_vecColCircle = {ColCircle({480, 320}, 250)};
    const int playerBefore = coins();
    const int seatBefore = CDataMgr::instance().getPlayerCurMoney(kSeatLeft);
    // No frame runs in between, so the golden fish stays caught after its first hit and the later
    // blasts must not pay for it again.
    for (int i = 0; i < 20000; ++i) fishes().bombFishCatch(kSeatLeft, blast);

    ASSERT_EQ(golden->m_nState, kFishCaught);
    EXPECT_TRUE(std::ranges::all_of(spared, &CFish::isSwimming));
    EXPECT_EQ(coins(), playerBefore);
    EXPECT_EQ(CDataMgr::instance().getPlayerCurMoney(kSeatLeft) - seatBefore, golden->payout());
    const engine::Node* playLayer = global().m_pFishBatch->parent();
    EXPECT_TRUE(runUntil([playLayer] { return playLayer->x() != 0; }, 0.2f));
}

TEST_F(CatchRule, DoubleTimeDoublesWhatTheCannonCatchesButNotTheSubmarine) {
    enterEmptyRoom();
    fortOf(kSeatPlayer).m_nCOMType = kCOMDoubleTime;
    const int worth = scoreOf(kFishLv05) * kShotValue;
    for (const auto& [source, expected] : {std::pair{kSourceFort, 2 * worth}, {kSourceSubmarine, worth}}) {
        const int before = coins();
        CFish* fish = addFish(kFishLv05);
        // setPlayerGetScore books the worth and the source of the catch and land credits it, so
        // they are called in this order.
        fish->setPlayerGetScore(kSeatPlayer, kShotValue, source, true);
        fish->land(kSeatPlayer, true, false, nullptr);
        EXPECT_EQ(coins() - before, expected);
    }
    EXPECT_EQ(CDataMgr::instance().m_nSubTripPay, worth);
}

TEST_F(CatchRule, EveryWayOfCatchingCreditsWhatTheCatchIsWorthOnceWithOrWithoutTickets) {
    enum class Way { kRoll, kPool, kGift };
    struct Case {
        const char* name;
        enFishType kind;
        Way way;
        std::pair<int, int> paid;  // credited without tickets, at least and at most
        int withTickets = -1;      // credited when the catch brings tickets; -1 where it never does
        enBulletType bullet = kBulletNet;
        enFortType fort = kFortLevelMin;
        enFortCOMType weapon = kCOMNone;
    };
    enterEmptyRoom();
    constexpr int kLinkValue = 200;  // the link beam's shot in the first room
    const auto worth = [](enFishType kind, int value = kShotValue) { return scoreOf(kind) * value; };
    const auto exactly = [](int coins) { return std::pair{coins, coins}; };
    const Case cases[] = {
        {"plain fish", kFishLv06, Way::kRoll, exactly(worth(kFishLv06))},
        {"golden 17", kFishGoldenLv08, Way::kRoll, exactly(worth(kFishGoldenLv08)), worth(kFishGoldenLv08)},
        {"golden 18 from the pool", kFishGoldenLv10, Way::kPool, exactly(worth(kFishGoldenLv10)),
         worth(kFishGoldenLv10)},
        {"golden 19 from the pool", kFishGoldenLv12, Way::kPool, exactly(worth(kFishGoldenLv12)),
         worth(kFishGoldenLv12)},
        {"golden 17 in double time", kFishGoldenLv08, Way::kRoll, exactly(2 * worth(kFishGoldenLv08)),
         worth(kFishGoldenLv08), kBulletNet, kFortLevelMin, kCOMDoubleTime},
        {"call-ticket fish", kFishCallTicket, Way::kRoll, exactly(worth(kFishCallTicket)), 0},
        {"plain fish from the pool", kFishLv06, Way::kPool, exactly(worth(kFishLv06))},
        {"first bonus fish", kFishBonus, Way::kGift, exactly(worth(kFishBonus))},
        {"first line fish", kFishLineLow, Way::kGift, exactly(0)},
        {"first boss", kFishBoss, Way::kGift, {300 * kShotValue, 500 * kShotValue}},
        {"plain fish, link beam", kFishLv06, Way::kRoll, exactly(worth(kFishLv06, kLinkValue)), -1, kBulletLinkSegment,
         kFortLinkCannon},
        {"golden 17, link beam", kFishGoldenLv08, Way::kRoll, exactly(worth(kFishGoldenLv08, kLinkValue)),
         worth(kFishGoldenLv08, kLinkValue), kBulletLinkSegment, kFortLinkCannon},
    };
    global().m_bOnline = true;
    player().m_nDayCouponMax = 1000;
    player().m_nDayCoupon = 0;
    player().CurBulletType = kBulletNet;
    player().nBulletLevel[kBulletNet] = 0;  // no bonus of the bullet type on top
    player().nGamePrincipal = 1000;         // below the room's target, catches come easily
    player().exp = 201;
    // Gems are worth nothing here, so that the boss's own pay shows.
    for (auto& [id, gem] : CFileManager::getSingleton().m_mapGemInfo) gem.value = 0;

    for (const Case& each : cases) {
        fortOf(kSeatPlayer).m_nCOMType = each.weapon;
        CFish* fish = addFish(each.kind);
        int plain = 0;
        int ticketed = 0;
        // Nets open until one catch without tickets has been seen and, where withTickets is not
        // -1, one with tickets as well.
        for (int net = 0; net < 3000 && (plain == 0 || (each.withTickets >= 0 && ticketed == 0)); ++net) {
            revive(fish, each.kind);
            fish->m_nState = kFishSwimming;
            CDataMgr::instance().setPlayerMoney(kSeatPlayer, 100);
            // A pool case pairs the full pool with a losing trend, so that an ordinary roll cannot
            // make the catch instead.
            trend() =
                each.way == Way::kPool ? stTrendInfo{.m_nTrend = -5000, .m_nScorePool = 100000000} : stTrendInfo{};
            // Only the gift under test is left open: level 2 and catchShark 0 for the bonus fish,
            // level 4 and catchShark 0 for the line fish, level 4 and nCatchBossNum 0 for the
            // boss. The other cases run at level 20 with both counters used up.
            player().level = each.way == Way::kGift ? (each.kind == kFishBonus ? 2 : 4) : 20;
            player().catchShark = each.way == Way::kGift && each.kind != kFishBoss ? 0 : 2;
            player().nCatchBossNum = each.way == Way::kGift && each.kind == kFishBoss ? 0 : 1;
            CBullet* bullet = shot(each.bullet);
            bullet->m_eFortType = each.fort;
            bullet->m_vecNetFish.clear();
            openNet(bullet);
            if (fish->isSwimming()) continue;

            const int credited = coins() - 100;
            // A reserve above 0 marks a catch with tickets. The golden fish then pays its single
            // worth even in double time, and the call-ticket fish no coins.
            if (fish->m_stFishInfo.nReserve > 0) {
                ++ticketed;
                EXPECT_EQ(credited, each.withTickets) << each.name << ", with tickets";
            } else {
                ++plain;
                EXPECT_THAT(credited, testing::AllOf(testing::Ge(each.paid.first), testing::Le(each.paid.second)))
                    << each.name;
            }
        }
        EXPECT_GT(plain, 0) << each.name;
        EXPECT_TRUE(each.withTickets < 0 || ticketed > 0) << each.name << ": no catch brought tickets";
        // Clears the spot, or the next case's net would open over this fish too.
        fish->park();
    }
}

TEST_F(CatchRule, ALineFishStrikesTheLowKindsAndPaysAFragmentOnly) {
    enterEmptyRoom(1);
    player().level = 5;
    player().catchShark = 0;
    // Both fish lie more than 400 from the net's centre, far outside its radius, so only the
    // strike of the line fish can reach them. With catchShark at 0 that line fish comes as a gift.
    CFish* low = addFish(kFishLv03, {100, 100});
    CFish* high = addFish(kFishLv04, {100, 500});
    addFish(kFishLineLow);
    const int before = coins();
    openNet(shot());
    EXPECT_EQ(low->m_nState, kFishCaught);
    EXPECT_TRUE(high->isSwimming());
    EXPECT_EQ(coins(), before);
    EXPECT_THAT(java.bodies(kMsgFragment), testing::ElementsAre(R"({"A1":1,"A2":1})"));
}

TEST_F(CatchRule, TwoCallTicketsInFlightAreBothReported) {
    enterEmptyRoom();
    addFish(kFishCallTicket, {400, 200})->setPlayerGetCall(3, kSeatPlayer, kSourceFort);
    addFish(kFishCallTicket, {900, 600})->setPlayerGetCall(5, kSeatPlayer, kSourceFort);
    runFor(6);
    EXPECT_THAT(java.bodies(kMsgAcquireCoupon), testing::UnorderedElementsAre(R"({"A1":3})", R"({"A1":5})"));
}

/// How many numbers `act` takes from the random generator, counted in its 31-bit steps.
int drawsOf(const std::function<void()>& act) {
    constexpr long kSeed = 4242;
    constexpr int kMost = 4000;
    srand48(kSeed);
    act();
    // The number that follows act's last one marks its place in the sequence. If act took 3, the
    // replay from the same seed passes 3 and matches the fourth, so 3 is returned; without a match
    // the result is -1.
    const long next = lrand48();
    srand48(kSeed);
    for (int draws = 0; draws <= kMost; ++draws) {
        if (lrand48() == next) return draws;
    }
    return -1;
}

TEST_F(CatchRule, WeaponShotsAndRandomLooksTakeTheirRandomNumbersAsOtherNetsAndFishDo) {
    enterEmptyRoom();
    CFish* bonus = addFish(kFishBonus);
    // RandomRange may take more than one step, so its own count serves as the unit.
    const int perNumber = drawsOf([] { SmallTools::RandomRange(0, 9); });
    EXPECT_EQ(drawsOf([&] { decide(bonus, shot(kBulletHarpoon)); }), perNumber) << "the candidate, though unused";

    CFish* look = addFish(kFishRandomLook);
    while (look->realKind() > kFishLv05) revive(look, kFishRandomLook);
    CFish* plain = addFish(look->realKind(), {600, 320});
    const auto landing = [](CFish* fish) {
        return drawsOf([fish] {
            fish->setPlayerGetScore(kSeatPlayer, kShotValue, kSourceFort, true);
            fish->land(kSeatPlayer, false, false, nullptr);
        });
    };
    // The look takes the roll for a gold turn like its kind, though it never turns.
    EXPECT_EQ(landing(look), landing(plain));
    EXPECT_EQ(look->type(), kFishRandomLook);
}

TEST_F(CatchRule, ALargeTrendWaitsForTheFireScoreAsAnUnsignedCountAndMarksItAsAFloat) {
    enterEmptyRoom();
    CProbabilityManager& odds = CProbabilityManager::instance();
    player().nGamePrincipal = 0;
    const double target = CDataMgr::instance().getCalMapForceUpScore(false);
    struct Case {
        int fireScore;
        int mark;
    };
    // 2^24 + 1 is the first whole number that a float cannot hold.
    for (const Case& each :
         {Case{-5, static_cast<int>(-5.0 + target)}, Case{16777217, static_cast<int>(16777216.0 + target)}}) {
        // The coins are already past a target of 0, so a new trend is due. Read as signed, a fire
        // score of -5 would fall short of the mark of 5; as a 32-bit unsigned count it is
        // 4294967291.
        trend() = {.m_nTrend = 1, .m_fRecalcTime = 0, .m_nTrendMark = 5, .m_nTargetMoney = 0};
        player().fireScoreCal = each.fireScore;
        odds.TryReCalculateSTrend_T(kSeatPlayer, 10);
        EXPECT_GE(std::abs(trend().m_nTrend), 52500) << each.fireScore;
        EXPECT_EQ(trend().m_nTrendMark, std::max(1, each.mark)) << each.fireScore;
    }
}

TEST_F(CatchRule, OnlyACaughtFishIsCreditedSaveTheCallTicketFish) {
    enterEmptyRoom();
    for (const auto& [kind, credited] : {std::pair{kFishLv05, false}, {kFishCallTicket, true}}) {
        CFish* fish = addFish(kind);
        // The payout is booked without the catch rule having run. landInBlast returns what it
        // credited, which has to match the change in coins.
        fish->setPlayerGetScore(kSeatPlayer, kShotValue, kSourceFort, true);
        const int before = coins();
        EXPECT_EQ(fish->landInBlast(kSeatPlayer), credited ? fish->payout() : 0) << kind;
        EXPECT_EQ(coins() - before, credited ? fish->payout() : 0) << kind;
    }
}

TEST_F(CatchRule, ACaughtLineFishIsMadeAnewAndLeavesTheVoicesFree) {
    enterEmptyRoom(1);
    player().level = 5;
    player().catchShark = 0;
    CFish* line = addFish(kFishLineLow);
    openNet(shot());
    ASSERT_FALSE(line->isVisible());
    EXPECT_FALSE(global().m_bBossEffectOn);
    EXPECT_EQ(line->type(), kFishLineLow);
    EXPECT_EQ(line->payout(), line->score());
    EXPECT_EQ(line->z(), CFish::kFishZ + 1);
}

TEST_F(CatchRule, AKilledBossSilencesWhateverMusicPlays) {
    enterEmptyRoom();
    fortOf(kSeatPlayer).m_nCOMType = kCOMDoubleTime;
    step();
    // Double time needs a frame to start its music; if none played here, the last check would pass
    // without proving anything.
    ASSERT_FALSE(engine::audio().currentMusic().empty());
    CFish* boss = addFish(kFishBoss);
    boss->setPlayerGetScore(kSeatPlayer, kShotValue * 300, kSourceFort, false);
    boss->land(kSeatPlayer, true, false, nullptr);
    step();
    EXPECT_EQ(engine::audio().currentMusic(), "");
}

}  // namespace

/*
 * Checks the life of the fish in a room: waves, ring bursts, tides, the boss, aiming, pausing and
 * the submarine, along with the collision shapes they rest on. Most tests start from the emptied
 * room of FishPond, push the fish manager into a state and poll with runUntil until the effect
 * shows or the time is up. What lasts only a moment is kept as a maximum or a list of states while
 * polling, since it may be gone when the wait ends.
 */
#include <set>

#include "play/CollisionEx.h"
#include "play/FishPond.h"

using namespace engine;
using namespace world;
using testing::ElementsAre;

namespace {

using FishWave = FishPond;

// currentList also holds the wave's own fish in m_vecFish, idle ones included, so the difference
// leaves the fish added from the pool.
int poolFishOut() {
    return static_cast<int>(fishes().currentList().size() - fishes().m_vecFish.size());
}

// Idle pooled sprites are taken off, or a pool that has grown would look like a leak.
int nodesBesidePools() {
    return Node::liveCount() - idlePooledSprites();
}

TEST(FishShapes, CirclesTurnClockwiseTruncateAndTouchAsBoxes) {
    Convertor::m_fEqualRatio = 0.9f;
    const Ref<CBaseSprite> a = CBaseSprite::baseSprite();
    const Ref<CBaseSprite> b = CBaseSprite::baseSprite();
    // Turned by 90 degrees, (0, 100) becomes (100, 0) and scales to (90, 0); the radius 7 * 0.9 =
    // 6.3 is cut to 6. The shape therefore ends at x = 96.
    a->m_vecLocalCircle = {ColCircle({0, 100}, 7)};
    a->m_fColAngle = 90;
    a->updateCircle();
    EXPECT_TRUE(a->collisionWithPos({95.9f, 0}));
    EXPECT_FALSE(a->collisionWithPos({96.1f, 0}));

    b->m_vecLocalCircle = {ColCircle({}, 12)};
    // The radii are 6 and 12 * 0.9 = 10.8, cut to 10, so the limit is 16 on each axis; k
    // multiplies only the first, giving 2 * 6 + 10 = 22. At 15.9 on both axes true circles would
    // be 22.5 apart and miss.
    for (const auto& [offset, k, touches] :
         {std::tuple{15.9f, 1, true}, {16.1f, 1, false}, {21.9f, 2, true}, {22.1f, 2, false}}) {
        b->setPosition(90 + offset, offset);
        b->updateCircle();
        EXPECT_EQ(a->collisionWithSprite(b, k), touches) << offset;
    }
    // The rectangle is centred on the origin and reaches 50 each way. (59, 0) is 9 from its side,
    // within the radius of 10, but (59, 59) is about 12.7 from its corner.
    EXPECT_TRUE(CollisionEx::collisionCircleToRect({{59, 0}, 10}, {{}, {100, 100}}));
    EXPECT_FALSE(CollisionEx::collisionCircleToRect({{59, 59}, 10}, {{}, {100, 100}}));
    // y = 2x - 1 and y = 8 - x meet at (3, 5); parallel lines give the zero vector.
    EXPECT_EQ(CollisionEx::TwoLineFocus(2, {1, 1}, -1, {0, 8}), Vec2(3, 5));
    EXPECT_EQ(CollisionEx::TwoLineFocus(2, {1, 1}, 2, {0, 8}), Vec2());
}

TEST_F(FishWave, TwoWholeWavesUnderFireLeaveNoNodeBehind) {
    enterEmptyRoom(3);
    CDataMgr::instance().setPlayerMoney(kSeatPlayer, 50000000);
    // The 15 seconds let effects and fish that are still leaving finish before the nodes are
    // counted.
    const auto nodesInLobby = [] {
        level().UiToInterface(true);
        runFor(15);
        return nodesBesidePools();
    };
    // What the HUD builds once is there after a second visit.
    nodesInLobby();
    enterRoom(3);
    const int nodes = nodesInLobby();
    enterRoom(3);

    for (int wave = 0; wave < 2; ++wave) {
        std::vector<enFishMgrState> states;
        int ringFish = 0;
        bool boss = false;
        std::size_t tideFish = 0;
        ASSERT_TRUE(runUntil(
            [&] {
                level().m_bFiring = true;
                if (states.empty() || states.back() != fishes().m_eState) states.push_back(fishes().m_eState);
                // Counted only while the wave plays, so that fish of the tide are not taken for
                // ring fish.
                if (fishes().m_eState == kWavePlaying) ringFish = std::max(ringFish, poolFishOut());
                boss = boss || fishes().m_pBossFish->m_bBossOnStage;
                tideFish = std::max(tideFish, fishes().m_vecQueueFish.size());
                return states.size() > 1 && states.back() == kWaveReleasing;
            },
            900));
        EXPECT_THAT(states, ElementsAre(kWaveReleasing, kWavePlaying, kWaveLeaving, kWaveTideRequested, kWaveTide,
                                        kWaveReleasing));
        EXPECT_GT(ringFish, 48);
        EXPECT_TRUE(boss);
        EXPECT_GT(tideFish, 20u);
    }

    EXPECT_EQ(nodesInLobby(), nodes);
    EXPECT_EQ(fishes().FishInScreenNum(), 0);
}

TEST_F(FishWave, ACatchsBannerGoesWithTheRoom) {
    enterEmptyRoom(0);
    level().playBonus(kBonusHighFish, 1800, kSeatPlayer, 10, 20, true);
    runFor(0.5f);
    ASSERT_TRUE(shows("HighFishBack.png"));
    level().UiToInterface(true);
    step();
    EXPECT_FALSE(shows("HighFishBack.png"));
    EXPECT_FALSE(shows("bubble_case01.png"));
}

TEST_F(FishWave, ABurstIsThreeRingsThatSpreadEvenlyAndWaitForAFreeze) {
    enterEmptyRoom();
    fishes().newFishGroup();
    step(25);
    ASSERT_EQ(poolFishOut(), 24);
    std::set<int> sectors;
    for (const CFish* fish : fishes().currentList()) {
        // The recalled fish of the wave are in the list too but hidden; only the burst counts. All
        // twelve sectors of 30 degrees must hold a fish.
        if (fish->isVisible()) sectors.insert(static_cast<int>(std::floor(fish->rotation() / 30)));
    }
    EXPECT_EQ(sectors.size(), 12u);

    const CFish* fish = fishes().currentList().back();
    hud().SkillOpen(kSeatLeft, kSkillFreeze);
    const Vec2 frozenAt = fish->position();
    runFor(4);
    EXPECT_EQ(fish->position(), frozenAt);
    EXPECT_EQ(poolFishOut(), 24);
    EXPECT_TRUE(runUntil([] { return poolFishOut() > 48; }, 60));
}

TEST_F(FishWave, EveryTideEndsAndLeavingInTheMiddleSpoilsNothing) {
    enterEmptyRoom();
    auto& tides = CFileManager::getSingleton().m_vecQueuePath;
    // A copy, because the loop overwrites the manager's own list through the reference to leave
    // one tide at a time.
    const std::vector<stQueuePathInfo> all = tides;
    const auto startTide = [] {
        fishes().recover(true);
        fishes().setFishMgrState(kWaveTideRequested);
        return runUntil([] { return fishes().m_eState == kWaveTide; });
    };
    for (const stQueuePathInfo& tide : all) {
        tides = {tide};
        ASSERT_TRUE(startTide());
        runFor(0.5f);
        // Breaks the first run off after half a second; the same tide must then start again and
        // run to its end.
        fishes().unUpdateLoadFish();

        ASSERT_TRUE(startTide());
        int lineFish = 0;
        int onScreen = 0;
        ASSERT_TRUE(runUntil(
            [&] {
                lineFish =
                    std::max<int>(lineFish, std::ranges::count(fishes().m_vecQueueFish, kFishLineLow, &CFish::m_nKind));
                onScreen = std::max(onScreen, fishes().FishInScreenNum());
                return fishes().m_eState != kWaveTide;
            },
            300));
        EXPECT_EQ(lineFish, 1);
        EXPECT_GT(onScreen, 10);
        fishes().unUpdateLoadFish();
    }
}

TEST_F(FishWave, ATideOfAnUnknownTypePutsNoFishOutAndEndsAtOnce) {
    enterEmptyRoom();
    auto& tides = CFileManager::getSingleton().m_vecQueuePath;
    stQueuePathInfo tide = tides.front();
    tide.type = "Spiral";
    tides = {tide};
    fishes().recover(true);
    fishes().setFishMgrState(kWaveTideRequested);
    std::size_t tideFish = 0;
    EXPECT_TRUE(runUntil(
        [&] {
            tideFish = std::max(tideFish, fishes().m_vecQueueFish.size());
            return fishes().m_eState == kWaveReleasing || fishes().m_eState == kWavePlaying;
        },
        10));
    EXPECT_EQ(tideFish, 0u);
    EXPECT_FALSE(fishes().m_bTidePending);
}

TEST_F(FishWave, AGoldTurnLastsUntilTheNextCatchAndNeverOutlivesTheWave) {
    enterEmptyRoom();
    CFish* fish = addFish(kFishLv08);
    const auto catchIt = [&](bool recalled) {
        fish->setPlayerGetScore(kSeatLeft, 1, kSourceFort, true);
        fish->land(kSeatLeft, false, false, nullptr);
        fish->m_bRecall = recalled;
        runUntil([&] { return fish->m_nState != kFishCaught; });
    };
    for (int i = 0; i < 20; ++i) {
        revive(fish, kFishLv08);
        catchIt(true);
        ASSERT_EQ(fish->m_nState, kFishRecalled);
    }
    // The turn comes by chance, so the fish is caught up to 40 times until it shows. It is not
    // revived afterwards, as that would set its kind and hide whether the next catch turns it
    // back.
    for (int i = 0; i < 40 && fish->type() == kFishLv08; ++i) {
        revive(fish, kFishLv08);
        catchIt(false);
    }
    ASSERT_EQ(fish->type(), kFishGoldenLv08);
    EXPECT_TRUE(fish->isSwimming());
    catchIt(false);
    EXPECT_EQ(fish->type(), kFishLv08);
}

TEST_F(FishWave, TheBossAttacksAndSwimsOnOrComesBackCalmWhenKilledMeanwhile) {
    enterEmptyRoom();
    CFish* boss = addFish(kFishBoss);
    // An attack does not follow from every hit, so hits repeat until one starts; the huge number
    // keeps them from being the kill.
    const auto provoke = [&] {
        while (!boss->m_bBossAttack) boss->setBossRoundHP(1000000000);
    };
    provoke();
    EXPECT_TRUE(runUntil([] { return shows("Fish_Lv15_Attack_004.png"); }));
    EXPECT_TRUE(runUntil([&] { return !boss->m_bBossAttack && boss->x() > 500; }));

    provoke();
    runFor(2);
    // The boss is landed two seconds into the attack, and the attack flags must be gone once it is
    // no longer caught.
    boss->land(kSeatPlayer, false, false, nullptr);
    EXPECT_TRUE(runUntil([&] { return boss->m_nState != kFishCaught; }));
    EXPECT_FALSE(boss->m_bBossAttack);
    EXPECT_FALSE(boss->m_vecLocalCircle.front().m_bFlag);
}

TEST_F(FishWave, AimPrefersTheCallTicketFishAndItsShotsPassTheRest) {
    enterEmptyRoom();
    const Vec2 far{480, 600};
    addFish(kFishLv07, far);
    addFish(kFishGoldenLv12, far);
    CFish* ticket = addFish(kFishCallTicket, far);
    CFish* inTheWay = addFish(kFishLv10, {480, 150});
    player().m_bSkilling[kSkillAim] = player().m_bAimLock = true;
    fishes().collisionWithFinger(far, kSeatPlayer, false);
    EXPECT_EQ(fishes().m_pAimFish[kSeatPlayer], ticket);
    EXPECT_TRUE(runUntil([&] { return ticket->hasAction(CFish::kActHitTint); }, 3));
    EXPECT_FALSE(inTheWay->hasAction(CFish::kActHitTint));
}

TEST_F(FishWave, OfTwoFishOfOneKindAimTakesTheOneThatTurnedGolden) {
    enterEmptyRoom();
    addFish(kFishLv08);
    CFish* golden = addFish(kFishGoldenLv08);
    // Both fish now share kind and position and differ only in type. addFish takes slots in list
    // order, so the plain one comes first and picking the first match would fail.
    golden->m_nKind = kFishLv08;
    player().m_bSkilling[kSkillAim] = true;
    fishes().collisionWithFinger({}, kSeatPlayer, true);
    EXPECT_EQ(fishes().m_pAimFish[kSeatPlayer], golden);
}

TEST_F(FishWave, PausedFishStayPutUntilTheyAreResumed) {
    enterEmptyRoom();
    CFish* fish = addFish(kFishLv06);
    fish->swimToEnd(10, 1);
    const float start = fish->x();
    fishes().pauseFish();
    runFor(0.5f);
    EXPECT_EQ(fish->x(), start);
    fishes().resumeFish();
    runFor(0.5f);
    EXPECT_GT(fish->x(), start);
}

TEST_F(FishWave, TheSubmarineCrossesTwiceFiringAndIsThenBack) {
    enterEmptyRoom();
    fishes().ReappearsFish();
    runFor(20);
    CDataMgr& data = CDataMgr::instance();
    player().nSubmairType.setValue(0);
    data.m_stSubmarineInfo[0].bInUse = data.m_bSubSend = true;
    const int before = coins();
    int pay = 0;
    EXPECT_TRUE(runUntil([&] { return data.m_nSubTripNum == 2; }, 60));
    // The highest pay seen is kept, so a counter cleared on the submarine's return does not lose
    // it; the comma makes bSubSend the result of the poll.
    EXPECT_TRUE(runUntil([&] { return pay = std::max(pay, data.m_nSubTripPay), !data.m_bSubSend; }, 60));
    EXPECT_GT(pay, 0);
    EXPECT_GE(coins() - before, pay);
    EXPECT_EQ(data.m_nSubTripNum, 0);
}

}  // namespace

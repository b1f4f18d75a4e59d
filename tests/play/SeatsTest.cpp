/*
 * Checks how the seats at a table behave along with the fish and bullets around them: when
 * simulated players fire, where side cannons travel, which fish an aim picks, and what a hit or a
 * blast does to the scene. Each test enters the range, writes the fields of live game objects to
 * reach a state directly, runs one call or a short stretch of frames, and reads the objects back.
 * The window size is read at launch, so a test that changes it does so before enterRange().
 */
#include "CannonRange.h"

using namespace engine;
using namespace world;

namespace {

class Seats : public CannonRange {
protected:
    /// A simulated player in the left seat whose next shot is due now.
    static stPlayerData& npcReadyToFire() {
        // The seat is shared game state, so every field that earlier shots may have changed is
        // written again. A phase of 100 lies far beyond the interval, which makes the next update
        // fire.
        stPlayerData& npc = CDataMgr::seat(kSeatLeft);
        npc.m_nNpcState = kNpcSeated;
        npc.m_nNpcProfile = 0;
        npc.m_nNpcDoubleMode = 0;
        npc.m_bDoubleGun = false;
        npc.m_nNpcFireId = 0;  // an interval of 2 s
        npc.m_fNpcFirePhase = 100;
        // Zeroed so that the gap read after the update is the one this shot chose, not one left by
        // the case before.
        npc.m_fNpcFireWait = npc.m_fNpcFireGap = 0;
        npc.m_nNpcAimX = npc.m_nNpcAimY = 0;
        return npc;
    }
};

TEST_F(Seats, ASimulatedSeatsNextShotWaitsLongerOnAThinScreenEvenUnderTheSpeedSkill) {
    enterRange();
    struct Case {
        bool speedSkill;
        int fishOnScreen;
        float lowest;
        float highest;
    };
    // Equal bounds pin an exact gap. 31 and 30 fish stand on either side of a step, from 0.1 to
    // 0.3, and the last case accepts anything from 1 to 2.
    for (const Case& c : {Case{true, 31, 0.1f, 0.1f}, Case{true, 30, 0.3f, 0.3f}, Case{true, 13, 0.6f, 0.6f},
                          Case{false, 20, 0.3f, 0.3f}, Case{false, 40, 1, 2}}) {
        stPlayerData& npc = npcReadyToFire();
        npc.m_bSkilling[kSkillSpeed] = c.speedSkill;
        CPlayerManager::getSingleton().updateNpcFire(1 / 60.f, c.fishOnScreen);
        EXPECT_GE(npc.m_fNpcFireGap, c.lowest) << c.speedSkill << " " << c.fishOnScreen;
        EXPECT_LE(npc.m_fNpcFireGap, c.highest) << c.speedSkill << " " << c.fishOnScreen;
    }
}

TEST_F(Seats, AHomingSeatWithNoFishInViewStillFires) {
    enterRange();
    stPlayerData& npc = npcReadyToFire();
    npc.CurBulletType = kBulletHoming;
    hud().m_bNpcOn = true;
    // Makes sure the homing bullet really has no target; with one, the test would prove nothing.
    ASSERT_EQ(fishes().m_pTrackFish[kSeatLeft], nullptr);
    CPlayerManager::getSingleton().updateNpcFire(1 / 60.f, 20);
    EXPECT_EQ(inUse(fort(kSeatLeft)).size(), 1u);
}

TEST_F(Seats, TheCannonFieldsSideCannonsComeInByWholePointsAndGoBackHome) {
    setup.window = {1280, 720};  // a fit ratio of 1.125, which leaves fractions to cut
    enterRange();
    CPlayerManager& seats = CPlayerManager::getSingleton();
    std::vector<Vec2> home;
    // Taken before the weapon starts, because both the way in and the way back are measured from
    // here.
    for (int i = 0; i < CPlayerManager::kSideFortCount; ++i) home.push_back(seats.getSideFort(i)->position());

    fort().addFortCOM(kCOMWanPao);
    ASSERT_TRUE(runUntil([] { return fort().m_nCOMStep == kCOMStepRunning; }, 5));
    // By cannon index: cannon 0 moves 123 along x only, while cannon 2 moves 45 along x and -146
    // along y.
    const Vec2 travel[] = {{123, 0}, {146, 22}, {45, -146}, {-146, -22}};
    for (int i = 0; i < CPlayerManager::kSideFortCount; ++i) {
        EXPECT_EQ(seats.getSideFort(i)->position(), home[i] + travel[i]) << i;
    }

    // The weapon is still running here, so leaving the room itself has to bring the side cannons
    // home.
    leaveRoom();
    for (int i = 0; i < CPlayerManager::kSideFortCount; ++i) {
        EXPECT_EQ(seats.getSideFort(i)->position(), home[i]) << i;
    }
}

TEST_F(Seats, OfTwoSimulatedSeatsThatWantOneFishTheFirstTakesItAndTheOtherLooksOn) {
    setup.window = {600, 400};  // narrow enough for a fish in the middle to lie within both seats' reach
    enterRange();
    for (const enPlayerID seat : kNpcSeats) {
        CDataMgr::seat(seat).m_nNpcTargetKind = kFishLv06;
        fishes().ClearAimFish(seat);
        place(&fort(seat)).at(seat == kSeatLeft ? Vec2{40, 200} : Vec2{560, 200});
    }
    // Level with both cannons and 260 points from each, at x 40 and x 560, so distance does not
    // favour a seat. The other fish is 60 across and 50 below the right cannon, which gives that
    // seat something else to turn to.
    CFish* middle = addFish(kFishLv06, {300, 200});
    CFish* right = addFish(kFishLv06, {500, 150});
    step();
    EXPECT_EQ(fishes().m_pAimFish[kSeatLeft], middle);
    EXPECT_EQ(fishes().m_pAimFish[kSeatRight], right);
}

TEST_F(Seats, APiercingBulletAtItsLimitTintsOnlyTheFishItHasNotPassed) {
    enterRange();
    // Both fish lie 10 points from the bullet's centre, well inside its circle of 100, so only the
    // pierced list can tell them apart.
    CFish* passed = addFish(kFishLv03, {470, 320});
    CFish* fresh = addFish(kFishLv03, {490, 320});
    CBullet* laser = shot(kBulletLaser);
    laser->m_nMoveState = kBulletStateFlying;
    laser->setPosition(480, 320);
    laser->m_nColRadius = 140;
    laser->m_vecLocalCircle = {ColCircle({}, 100)};
    laser->updateCircle();
    // One fish entered four times fills the list without needing four different fish.
    laser->m_vecPierced = {passed, passed, passed, passed};
    fishes().collisionWithBulletAfter(laser);
    EXPECT_FALSE(passed->hasAction(CFish::kActHitTint));
    EXPECT_TRUE(fresh->hasAction(CFish::kActHitTint));
    EXPECT_TRUE(laser->m_vecNetFish.empty());
}

TEST_F(Seats, AFishOnAPathOfNoKindWaitsHiddenAtItsStart) {
    enterRange();
    CFish* fish = addFish(kFishLv05);
    // Replaces the path addFish() gave with a default one. The start is written afterwards, as the
    // reset would wipe it.
    fish->m_stPathInfo = stPathInfo();
    fish->m_stPathInfo.start = {200, 100};
    fish->doAction();
    runFor(1);
    EXPECT_FALSE(fish->isVisible());
    EXPECT_EQ(fish->position(), Vec2(200, 100));
    EXPECT_TRUE(fish->isSwimming());
}

TEST_F(Seats, AimRanksARandomLookFishByTheKindItReallyIs) {
    enterRange();
    const CFish* looksRare = addFish(kFishRandomLook);
    const CFish* bonus = addFish(kFishBonus);
    // Guards the premise: by its real kind the disguised fish ranks below the bonus fish. It is
    // also added first, so taking the first fish found would fail the test.
    ASSERT_LT(looksRare->realKind(), bonus->realKind());
    player().m_bSkilling[kSkillAim] = true;
    fishes().collisionWithFinger({}, kSeatPlayer, true);
    EXPECT_EQ(fishes().m_pAimFish[kSeatPlayer], bonus);
}

TEST_F(Seats, ABombFishBlastsWithTheNetItWasMadeWithAndATurnedOneBorrowsOne) {
    enterRange();
    const Node* layer = global().m_pFishUnderNode;
    const auto blastOf = [](CFish* bomb) {
        bomb->placeAt({480, 320});
        bomb->setVisible(true);
        bomb->m_nState = kFishCaught;
        bomb->land(kSeatPlayer, false, false, nullptr);
    };
    // Picks a fish that was created as a bomb; the second half turns an ordinary fish into one.
    CFish* made = *std::ranges::find(fishes().m_vecFish, kFishBomb, &CFish::m_nKind);
    const std::size_t nets = layer->children().size();
    blastOf(made);
    // No node was added, so the net that shows at the blast was already in the layer.
    EXPECT_EQ(layer->children().size(), nets);
    EXPECT_TRUE(std::ranges::any_of(
        layer->children(), [](const Node* net) { return net->position() == Vec2(480, 320) && net->opacity() == 255; }));

    CFish* turned = *std::ranges::find(fishes().m_vecFish, kFishLv03, &CFish::m_nKind);
    turned->setFishType(kFishBomb);
    blastOf(turned);
    // The turned fish adds one net to the layer for its blast, and that net must be gone again 3 s
    // later.
    EXPECT_EQ(layer->children().size(), nets + 1);
    runFor(3);
    EXPECT_EQ(layer->children().size(), nets);
}

}  // namespace

/*
 * Tests the flight of each bullet type: how it bounces, what it does when it meets fish and how it
 * ends. Shots come from the player's main cannon through fire(), which returns the first bullet in
 * use, so an earlier shot has to be gone before the next one. fly() then runs frames until the
 * bullet leaves the flying state, and the tests compare its state, heading and caught fish.
 */
#include "CannonRange.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class Bullets : public CannonRange {
protected:
    /// Follows a bullet to the end of its flight; returns how often it changed course.
    static int fly(const CBullet& bullet, int mostTurns = 20) {
        int turns = 0;
        float heading = bullet.m_fColAngle;
        runUntil([&] {
            // exchange() stores the new angle and returns the old one, so a frame adds 1 only if
            // the course changed in it.
            turns += std::exchange(heading, bullet.m_fColAngle) != bullet.m_fColAngle;
            // The limit on turns ends the wait for types that bounce on without end.
            return bullet.m_nMoveState != kBulletStateFlying || turns == mostTurns;
        });
        return turns;
    }

    /// Fish that are as good as never caught, one behind the other in the line of fire.
    std::vector<CFish*> addRow(std::initializer_list<float> heights) {
        std::vector<CFish*> row;
        for (const float y : heights) {
            row.push_back(addFish(kFishLv01, ahead(y)));
            // The type is overwritten after the fish is made, so it is built as kFishLv01 and only
            // its type value says boss.
            row.back()->m_stFishInfo.type.setValue(kFishBoss);
        }
        return row;
    }
};

TEST_F(Bullets, AMissEndsByItsTypesRule) {
    enterRange();
    // More than the 4 bounces of the rocket, so reaching 8 tells an endless bouncer from one that
    // opens.
    constexpr int kGoesOn = 8;
    const struct {
        enBulletType type;
        int bounces;
        enBulletMoveState then;
    } kMisses[] = {
        {kBulletNet, 3, kBulletStateNetOpening},         {kBulletRocket, 4, kBulletStateNetOpening},
        {kBulletLaser, 0, kBulletStateParked},           {kBulletSplit, 0, kBulletStateParked},
        {kBulletRicochet, kGoesOn, kBulletStateFlying},  {kBulletSnowflake, kGoesOn, kBulletStateFlying},
        {kBulletTrident, kGoesOn, kBulletStateFlying},   {kBulletLightning, kGoesOn, kBulletStateFlying},
        {kBulletBlackHole, kGoesOn, kBulletStateFlying}, {kBulletHoming, kGoesOn, kBulletStateFlying},
    };
    for (const auto& miss : kMisses) {
        SCOPED_TRACE(miss.type);
        const int before = coins();
        const CBullet& bullet = fire(miss.type, {600, 500});
        EXPECT_EQ(coins(), before - fort().m_stFortInfo.score);
        EXPECT_EQ(fly(bullet, kGoesOn), miss.bounces);
        EXPECT_EQ(bullet.m_nMoveState, miss.then);
        if (miss.then == kBulletStateFlying) {
            EXPECT_TRUE(Convertor::m_curRect.contains(bullet.position()));
            // A bullet that goes on bouncing does not end by itself; left in place it would fail
            // the check below and be returned by the next fire().
            fort().removeBullet();
        }
        runFor(1);
        EXPECT_TRUE(fort().isNoBullet());
    }
}

TEST_F(Bullets, ABouncingBulletFacesTheWayItFlies) {
    enterRange();
    for (const enBulletType type : {kBulletNet, kBulletRocket}) {
        SCOPED_TRACE(type);
        const CBullet& bullet = fire(type, {900, 200});
        Vec2 last = bullet.position();
        float heading = bullet.m_fColAngle;
        int turns = 0;
        int straight = 0;  // frames since the last turn
        runUntil([&] {
            if (bullet.m_nMoveState != kBulletStateFlying) return true;
            const Vec2 moved = bullet.position() - last;
            if (bullet.m_fColAngle == heading) {  // a frame that bounces is cut short at the edge
                const Vec2 facing = headingVector(heading);
                // The dot product with the unit vector of the heading equals the length of the
                // move only if both point the same way; a move of 10 at a right angle to the
                // heading would give 0.
                EXPECT_NEAR(moved.x * facing.x + moved.y * facing.y, moved.length(), 0.01f) << "after " << turns;
                ++straight;
            } else {
                // Reads the count and resets it in one step. A bullet stuck at the edge would turn
                // again after a few frames.
                EXPECT_GT(std::exchange(straight, 0), 10) << "it comes away from the edge before the next bounce";
                ++turns;
            }
            EXPECT_EQ(bullet.rotation(), bullet.m_fColAngle);
            last = bullet.position();
            heading = bullet.m_fColAngle;
            return false;
        });
        EXPECT_EQ(turns, type == kBulletNet ? 3 : 4);
        runFor(1);
    }
}

TEST_F(Bullets, NetsStopOnTheFirstFishOpenAndAreParked) {
    enterRange();
    const auto row = addRow({300, 560});
    for (const enBulletType type :
         {kBulletNet, kBulletRocket, kBulletSnowflake, kBulletLightning, kBulletBlackHole, kBulletHoming}) {
        SCOPED_TRACE(type);
        const CBullet& bullet = fire(type, ahead(600));
        fly(bullet);
        EXPECT_NEAR(bullet.y(), 280, 50);
        // The tint from the lightning shot has to be over before the black hole's turn, because
        // there the second fish must not have it.
        EXPECT_EQ(row[1]->hasAction(CFish::kActHitTint), type == kBulletLightning) << "it leaps to a second fish";
        ASSERT_TRUE(runUntil([&] { return bullet.m_nMoveState == kBulletStateNetOpen; }, 0.2f));
        EXPECT_THAT(bullet.m_vecNetFish, ElementsAre(row[0]));
        runFor(0.7f);
        EXPECT_FALSE(bullet.isVisible());
    }
}

TEST_F(Bullets, TheLaserNetsFourFishAndTheTridentEndsOnItsSecond) {
    enterRange();
    const auto row = addRow({200, 280, 360, 440, 520, 600});
    const CBullet& laser = fire(kBulletLaser, ahead(600));
    // The laser flies on over all six fish, yet only the first four are recorded.
    ASSERT_TRUE(runUntil([&] { return laser.y() > 640; }));
    EXPECT_TRUE(laser.isInUse());
    EXPECT_THAT(laser.m_vecPierced, ElementsAre(row[0], row[1], row[2], row[3]));
    // Lets the laser end, or fire() would return it in place of the trident.
    runFor(1);

    const CBullet& trident = fire(kBulletTrident, ahead(600));
    EXPECT_EQ(fly(trident), 0);
    EXPECT_EQ(trident.m_nMoveState, kBulletStateParked);
    EXPECT_THAT(trident.m_vecPierced, ElementsAre(row[0], row[1]));
}

TEST_F(Bullets, TheSplittingNetBurstsIntoThreeOnItsSecondFishAndOneOfThemCatches) {
    enterRange();
    addRow({220, 420});
    const CBullet& net = fire(kBulletSplit, ahead(600));
    fly(net);
    EXPECT_NEAR(net.y(), 380, 50);

    std::vector<float> headings;
    int catchers = 0;
    for (const CBullet* piece : inUse(fort())) {
        if (piece == &net) continue;
        headings.push_back(piece->m_fColAngle);
        // A hold time below 1 marks the piece that can catch; the other two are only for show.
        catchers += piece->m_fHoldTime < 1;
    }
    EXPECT_THAT(headings, ElementsAre(-60, 0, 60));
    EXPECT_EQ(catchers, 1);
    runFor(3);
    EXPECT_TRUE(fort().isNoBullet());
}

TEST_F(Bullets, TheRicochetNetGlancesOffThreeFishAndOpensOnTheFourth) {
    enterRange();
    const auto fish = addRow({300, 400});
    fish[0]->m_fColAngle = 30;
    CBullet& net = fire(kBulletRicochet, ahead(600));

    // Collisions are called directly, so no flight comes between them. The net flies at 0 and the
    // fish at 30; mirrored at the fish's course the net leaves at 2 * 30 - 0 = 60.
    net.bulletMoveWithCollision(fish[0]);
    EXPECT_THAT(net.m_fColAngle, FloatNear(60, 0.01f));
    // Counted hits: fish[0] again is ignored, fish[1] is the second, fish[0] the third, and its
    // repeat is ignored. The next fish[1] is the fourth and opens the net.
    for (CFish* next : {fish[0], fish[1], fish[0], fish[0]}) net.bulletMoveWithCollision(next);
    EXPECT_EQ(net.m_nMoveState, kBulletStateFlying) << "the same fish twice in a row does not count";
    net.bulletMoveWithCollision(fish[1]);
    EXPECT_EQ(net.m_nMoveState, kBulletStateNetOpening);
}

TEST_F(Bullets, AHomingNetPassesOverFishAndOpensUnderTheHeldFinger) {
    enterRange();
    addRow({250});
    fort().changeBullet(kBulletHoming);
    hold(ahead(500));
    step();
    const CBullet& net = *inUse(fort()).at(0);
    fly(net);
    // The finger at 500 decides, not the fish at 250. Without a finger held down the same type
    // stops at the first fish, as the test of the parked nets shows.
    EXPECT_NEAR(net.y(), 470, 40);
}

}  // namespace

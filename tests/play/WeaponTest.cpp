/*
 * Runs each special weapon through its life on a seat: it is added, takes the cannon's place,
 * fires by its own rule, and hands the cannon back. The table of weapons drives one parameterised
 * test for the whole cycle, and single tests cover what is peculiar to a weapon, the prize wheel
 * and leaving the room midway. They watch the fort's step, type and moving flag to know the phase,
 * and count bullets in the shared batch node. Most simulated seats would disturb such counts, so
 * many tests silence them first.
 */
#include <set>

#include "CannonRange.h"
#include "play/LinkBeam.h"

using namespace engine;
using namespace world;
using testing::Contains;

namespace {

// One row for each weapon: the mode handed to addFortCOM(), the cannon record in force while it
// runs, the type of its first bullet, and the picture on its closing banner.
struct Weapon {
    const char* name;
    enFortCOMType mode;
    enFortType record;
    enBulletType bullet;
    float seconds;  // from the first shot; 0 for the weapons of one shot
    const char* banner;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages in place of the
// raw bytes of the struct.
void PrintTo(const Weapon& weapon, std::ostream* out) {
    *out << weapon.name;
}

constexpr Weapon kWeapons[] = {
    {"LinkCannon", kCOMLinkCannon, kFortLinkCannon, kBulletLinkSegment, 8, "ico_ChaoJi.png"},
    {"DoubleTime", kCOMDoubleTime, kFortDoubleTime, kBulletRocket, 9, "ico_HuanLe.png"},
    {"Harpoon", kCOMYeCha, kFortYeCha, kBulletHarpoon, 9, "ico_YeCha.png"},
    {"ChainNet", kCOMLianSuo, kFortLianSuo, kBulletChainNet, 0, "ico_LianSuo.png"},
    {"CannonField", kCOMWanPao, kFortWanPao, kBulletShell, 9, "ico_WanPao.png"},
    {"BigNet", kCOMYiWang, kFortYiWang, kBulletBigNet, 0, "ico_YiWang.png"},
};

class Weapons : public CannonRange {
protected:
    // Collects a seat's live bullets in the order of the batch's children. The beam tests rely on
    // that order, taking the front as the segment at the cannon and the back as the far end.
    static std::vector<const CBullet*> shotsOf(enPlayerID seat) {
        std::vector<const CBullet*> shots;
        for (const Node* node : global().m_pNetBatch->children()) {
            const auto* bullet = dynamic_cast<const CBullet*>(node);
            if (bullet && bullet->isInUse() && bullet->m_ePlayerID == seat) shots.push_back(bullet);
        }
        return shots;
    }

    /// Small fish all over the middle of the screen, enough to keep the simulated players firing.
    void restock() {
        // Fills a grid of five by five. Spot 7, for example, is column 2 of row 1, so it lies at
        // (480, 250) and gets kind 6.
        for (int spot = 0; spot < 25; ++spot) {
            const Vec2 at{320 + spot % 5 * 80, 180 + spot / 5 * 70};
            // Called on every frame of a run, so a spot is refilled only when no fish is exactly
            // there; otherwise fish would pile up.
            if (std::ranges::count(fishes().m_vecFish, at, &Node::position) == 0) addFish(enFishType{5 + spot % 2}, at);
        }
    }

    /// Leaves the water to one seat.
    static void silenceAllBut(enPlayerID seat) {
        // Only simulated seats are switched off. The player's seat needs no such step, since it
        // fires on touch.
        for (const enPlayerID other : kNpcSeats) {
            if (other != seat) CDataMgr::seat(other).m_nNpcState = kNpcLeft;
        }
    }

    // The common final check: the fort must look like an ordinary cannon at rest, and then a tap
    // must really produce a shot.
    static void expectCannonFires() {
        EXPECT_FALSE(fort().isBusy());
        EXPECT_EQ(fort().m_stFortInfo.type, fort().m_nFortLevel);
        EXPECT_EQ(fort().m_pFortSprite->imageName(), fort().m_stFortInfo.framename);
        // With a double gun the main cannon stands 40 points to the right of the single cannon's
        // place at 480.
        EXPECT_EQ(fort().position(), Vec2(player().m_bDoubleGun ? 520 : 480, 65));
        EXPECT_EQ(fort().m_pFortSprite->y(), -20);
        // Old bullets are cleared first, so that the counts below hold only what this tap fired.
        for (CFort* cannon : {&fort(), &twin()}) cannon->removeBullet();
        tap(Vec2{480, 400});
        EXPECT_EQ(inUse(fort()).size(), 1);
        // The flag is compared as a number: the twin has one bullet with a double gun and none
        // without.
        EXPECT_EQ(inUse(twin()).size(), player().m_bDoubleGun);
    }
};

TEST_F(Weapons, TheStraightBeamStrikesOnceAlongItsWholeLength) {
    enterRange();
    silenceAllBut(kSeatPlayer);
    fort().addFortCOM(kCOMCannon);
    runFor(1.2f);
    // Two fish lie on the line of fire, near and far, and the third stands off to the side. A
    // count of 2 shows that the beam reaches its full length and nothing beside it.
    addFish(enFishType{5}, ahead(180));
    addFish(enFishType{5}, ahead(600));
    addFish(enFishType{5}, {200, 400});
    // A net bullet is asked for, but the weapon in place decides what leaves the cannon.
    const CBullet& beam = fire(kBulletNet, ahead(400));
    EXPECT_EQ(beam.m_eBulletType, kBulletCannonBeam);
    EXPECT_EQ(beam.m_vecNetFish.size(), 2);
    runFor(3);
    expectCannonFires();
}

TEST_F(Weapons, TheLinkBeamBendsTowardANewAimAndItsFarEndFollowsLater) {
    enterRange();
    silenceAllBut(kSeatPlayer);
    fort().addFortCOM(kCOMLinkCannon);
    ASSERT_TRUE(runUntil([] { return fort().m_nCOMStep == kCOMStepRunning; }, 1.2f));
    // Rebuilt on each call, because segments come and go from frame to frame. The flare shares the
    // segments' bullet type, so it has to be dropped by position.
    const auto beam = [] {
        std::vector<const CBullet*> segments = shotsOf(kSeatPlayer);
        std::erase_if(segments, [](const CBullet* piece) { return piece->m_eBulletType != kBulletLinkSegment; });
        if (!segments.empty()) segments.pop_back();  // the flare at the far end
        return segments;
    };
    hold({480, 500});
    ASSERT_TRUE(runUntil([&] { return beam().size() == CLinkBeam::kSegmentCount; }, 1));
    for (const CBullet* segment : beam()) EXPECT_NEAR(segment->m_fColAngle, 0, 0.01f);

    // The finger slides without lifting, so the same beam goes on and has to bend instead of
    // starting anew.
    engine::touchDispatcher().moved(0, {780, 500});
    step();
    const float aim = fort().heading();
    // A clear turn is needed, or the comparisons with the full and the half angle would mean
    // little.
    ASSERT_GT(aim, 20);
    EXPECT_LT(beam().front()->m_fColAngle, aim);
    EXPECT_GT(beam().front()->m_fColAngle, aim / 2) << "the first segments bend toward the new aim at once";
    EXPECT_NEAR(beam().back()->m_fColAngle, 0, 0.01f) << "the far end lags";

    // Allows 0.05 s for each segment, the time the bend needs to travel to the far end. After that
    // all segments must share one angle.
    runFor(0.05f * CLinkBeam::kSegmentCount);
    const float settled = beam().front()->m_fColAngle;
    EXPECT_NEAR(settled, aim, 5);
    for (const CBullet* segment : beam()) EXPECT_NEAR(segment->m_fColAngle, settled, 0.01f);
    lift();
}

TEST_F(Weapons, AWheelInTheWeaponsPlaceSpinsAndGivesNothing) {
    enterRange();
    // Here the wheel is itself the weapon, unlike addSignleTurntable(), after which a seat ends up
    // with a weapon. Five seconds on, the seat must be free again.
    fort().addFortCOM(kCOMTurntable);
    runFor(1);
    EXPECT_TRUE(shows("turntable_bg.png"));
    runFor(4);
    expectCannonFires();
}

// Who holds the weapon: the player with two cannons or one, or the simulated left seat. runName()
// indexes its labels by these values, so the order of both lists must match.
enum class Gunner { kDoubleGun, kSingleGun, kSimulated };

class WeaponRun : public Weapons, public testing::WithParamInterface<std::tuple<Weapon, Gunner>> {};

TEST_P(WeaponRun, FiresByItsRuleAndGivesTheCannonBack) {
    const auto [weapon, gunner] = GetParam();
    const enPlayerID seat = gunner == Gunner::kSimulated ? kSeatLeft : kSeatPlayer;
    constexpr int kShotCost = 7;
    enterRange();
    silenceAllBut(seat);
    // A known price turns points spent into a number of shots: 161 points, for example, are 23
    // shots. It is set before the weapon is added.
    CFileManager::getSingleton().m_mapFortInfo[weapon.record].score = kShotCost;
    stPlayerData& record = CDataMgr::seat(seat);
    // The seat's own bullet is a rocket. The weapons must fire their own type instead, except
    // DoubleTime, whose row expects the rocket.
    record.CurBulletType = kBulletRocket;
    // The range starts with a double gun, and this call reduces it to one cannon.
    if (gunner == Gunner::kSingleGun) fort().replaceFort();
    runFor(1);
    const enFortType level = fort(seat).m_nFortLevel;
    const Vec2 place = fort(seat).position();

    fort(seat).addFortCOM(weapon.mode);
    ASSERT_TRUE(runUntil([&] { return fort(seat).m_nCOMStep == kCOMStepRunning; }, 1.2f));
    EXPECT_EQ(fort(seat).m_stFortInfo.type, weapon.record);
    // Keeps hold of the component, since its state and winnings are read below after the fort has
    // begun to put the weapon away.
    const Ref<CFortComponent> running = fort(seat).m_pFortCOM;
    const int spentBefore = record.fireScoreCal;

    restock();
    if (seat == kSeatPlayer) hold({480, 400});
    ASSERT_TRUE(runUntil([&] { return !shotsOf(seat).empty(); }, 10));
    EXPECT_EQ(shotsOf(seat).front()->m_eBulletType, weapon.bullet);
    // The first shot is paid for at once, except with CannonField, whose shots cost nothing.
    EXPECT_EQ(record.fireScoreCal - spentBefore, weapon.mode == kCOMWanPao ? 0 : kShotCost);

    // Counting begins at the first shot and ends when the fort starts to move the weapon out. At
    // 60 frames a second, 9 s are 540 frames, with 6 either way allowed.
    int frames = 0;
    std::size_t mostShots = 0;
    ASSERT_TRUE(runUntil([&] {
        restock();
        // Remembers the peak, as the number of bullets in play at the end may be lower.
        mostShots = std::max(mostShots, shotsOf(seat).size());
        ++frames;
        return fort(seat).m_bMoving;
    }));
    if (seat == kSeatPlayer) lift();
    const int shotsPaid = (record.fireScoreCal - spentBefore) / kShotCost;
    if (weapon.seconds > 0) {
        EXPECT_NEAR(frames / 60.0, weapon.seconds, 0.1);
    }
    switch (weapon.mode) {
        case kCOMLinkCannon:
            // The whole beam costs one shot. At its fullest it has all its segments and one flare.
            EXPECT_EQ(std::pair(shotsPaid, mostShots), std::pair(1, CLinkBeam::kSegmentCount + 1uL));
            break;
        case kCOMLianSuo: EXPECT_EQ(std::pair(shotsPaid, mostShots), std::pair(1, 1uL)); break;
        case kCOMYiWang: EXPECT_EQ(std::pair(shotsPaid, mostShots), std::pair(1, 51uL)); break;
        case kCOMWanPao:
            EXPECT_EQ(shotsPaid, 0);
            // The seat pays nothing, but each of the four side cannons must have bullets out.
            for (int i = 0; i < 4; ++i) EXPECT_FALSE(CPlayerManager::getSingleton().getSideFort(i)->isNoBullet()) << i;
            break;
        case kCOMYeCha: EXPECT_THAT(shotsPaid, testing::AllOf(testing::Gt(8), testing::Le(23))); break;
        // Only DoubleTime gets here. A simulated seat is held to a lower count than the player,
        // whose touch is held down throughout.
        default: EXPECT_GT(shotsPaid, seat == kSeatPlayer ? 38 : 15);
    }

    ASSERT_TRUE(runUntil([&] { return running->check(kCOMStateStopped); }, 1.2f));
    EXPECT_GT(running->m_nMoneyWon, 0);
    // The banner belongs to the player's own seat; a simulated seat ends its weapon without one.
    EXPECT_EQ(shows(weapon.banner), seat == kSeatPlayer);
    runFor(1);
    EXPECT_EQ(fort(seat).m_nCOMType, kCOMNone);
    EXPECT_EQ(fort(seat).m_stFortInfo.type, level);
    EXPECT_EQ(fort(seat).position(), place);
    EXPECT_FALSE(shows("image/shake01.png"));
    if (seat == kSeatPlayer) return expectCannonFires();
    // A simulated seat cannot be tapped, so it has to show by itself that its cannon is back, by
    // paying for another shot within 10 s.
    const int spent = record.fireScoreCal;
    EXPECT_TRUE(runUntil([&] { return restock(), record.fireScoreCal > spent; }, 10));
}

// Gives names such as Harpoon_SingleGun. GoogleTest accepts only letters, digits and underscores
// here, and each name must be unique.
std::string runName(const testing::TestParamInfo<WeaponRun::ParamType>& run) {
    constexpr const char* kGunners[] = {"DoubleGun", "SingleGun", "Simulated"};
    return format("%s_%s", std::get<0>(run.param).name, kGunners[static_cast<int>(std::get<1>(run.param))]);
}

// Six weapons by three gunners make 18 tests.
INSTANTIATE_TEST_SUITE_P(, WeaponRun,
                         testing::Combine(testing::ValuesIn(kWeapons),
                                          testing::Values(Gunner::kDoubleGun, Gunner::kSingleGun, Gunner::kSimulated)),
                         runName);

TEST_F(Weapons, ATimedWeaponCountsDownFromItsFirstShotOnly) {
    enterRange();
    silenceAllBut(kSeatPlayer);
    fort().addFortCOM(kCOMYeCha);
    // Far longer than the weapon's 9 s, so a clock that ran before the first shot would have ended
    // it by now.
    runFor(20);
    const Ref<CFortComponent> harpoon = fort().m_pFortCOM;
    ASSERT_TRUE(harpoon && harpoon->check(kCOMStateRunning));
    EXPECT_THAT(shownTexts(), Contains("0:08"));

    tap(Vec2{480, 400});
    // Half a second is still left although the display reads 0:00, so the weapon must not leave
    // yet. It has to go within the next 0.6 s, about 9 s after the shot.
    runFor(8.5f);
    EXPECT_THAT(shownTexts(), Contains("0:00"));
    EXPECT_FALSE(fort().m_bMoving);
    EXPECT_TRUE(runUntil([] { return fort().m_bMoving; }, 0.6f));
}

TEST_F(Weapons, LeavingTheRoomAtAnyMomentOfAWeaponOrTheWheelLeavesACannonThatFires) {
    enterRange();
    const auto leaveAndReturn = [this] {
        // The touch is released first, so that a held finger does not go on firing in the next
        // room.
        lift();
        leaveRoom();
        // Every seat is checked, because the left seat was given a weapon of its own as well.
        for (const enPlayerID seat : kAllSeats) EXPECT_THAT(shotsOf(seat), testing::IsEmpty());
        for (const char* leftover : {"image/shake01.png", "ui_AimFlag.png", "icofinger_bk.png", "turntable_bg.png",
                                     "Bullet_LinkCannon_001.png", "Fort_Lv03_001.png"}) {
            EXPECT_FALSE(shows(leftover)) << leftover;
        }
        enterRoom(3);
        EXPECT_FALSE(fort(kSeatLeft).isBusy());
        expectCannonFires();
    };
    for (const Weapon& weapon : kWeapons) {
        // The moments run from the very start, through the time the weapon takes to arrive, which
        // other tests limit to 1.2 s, to 10.2 s, by which time the longest weapons are ending or
        // gone.
        for (const float seconds : {0.f, 0.2f, 0.6f, 1.4f, 10.2f}) {
            SCOPED_TRACE(format("%s after %f s", weapon.name, seconds));
            // Thirty rounds are played in one launch. Without these resets, spent coins or a
            // filled power bar from earlier rounds would change the later ones.
            CDataMgr::instance().setPlayerMoney(kSeatPlayer, 5000000);
            player().power = {};
            player().exp = 0;
            fort().addFortCOM(weapon.mode);
            // The left seat always gets a different weapon, so two kinds have to be cleared away
            // together.
            fort(kSeatLeft).addFortCOM(weapon.mode == kCOMLinkCannon ? kCOMWanPao : kCOMLinkCannon);
            hold({480, 400});
            runFor(seconds);
            leaveAndReturn();
        }
    }
    for (const float seconds : {0.1f, 0.8f, 1.6f, 2.2f}) {
        SCOPED_TRACE(format("wheel after %f s", seconds));
        fort().addSignleTurntable();
        runFor(seconds);
        leaveAndReturn();
    }
}

TEST_F(Weapons, ALevelLeftDuringAWeaponEndsItWithItsBanner) {
    enterRange();
    silenceAllBut(kSeatPlayer);
    fort().addFortCOM(kCOMDoubleTime);
    hold({480, 400});
    ASSERT_TRUE(runUntil([] { return fort().m_nCOMStep == kCOMStepRunning; }, 2));
    runFor(1);
    leaveRoom();

    // Counts the pictures instead of asking whether one shows, so that a second banner would be
    // noticed.
    const auto banners = [] {
        int found = 0;
        for (const Node* banner : fort().children()) {
            for (const Node* part : banner->children()) found += part->imageName() == "ico_HuanLe.png";
        }
        return found;
    };
    // The banner outlives the weapon: the cannon is already back while the picture is still up,
    // and it goes within 3 s.
    EXPECT_EQ(banners(), 1);
    EXPECT_EQ(fort().m_nCOMType, kCOMNone);
    EXPECT_EQ(fort().m_stFortInfo.type, fort().m_nFortLevel);
    runFor(3);
    EXPECT_EQ(banners(), 0);
}

TEST_F(Weapons, TheLinkBeamsFlareTakesThePlaceOfItsLastSegment) {
    enterRange();
    silenceAllBut(kSeatPlayer);
    fort().addFortCOM(kCOMLinkCannon);
    ASSERT_TRUE(runUntil([] { return fort().m_nCOMStep == kCOMStepRunning; }, 2));
    runFor(0.5f);
    const auto shownSegments = [] {
        std::vector<const CBullet*> shown;  // the segments lie under the flare
        for (const CBullet* piece : shotsOf(kSeatPlayer)) {
            // The height separates the two: segments lie at z 1, and the flare, of the same bullet
            // type, lies elsewhere.
            if (piece->m_eBulletType == kBulletLinkSegment && piece->z() == 1 && piece->isVisible())
                shown.push_back(piece);
        }
        return shown;
    };
    // Called directly, with no frame in between, to see the beam at the very moment it is fired.
    // One segment is hidden then, and the next step shows it.
    fort().onFire();
    EXPECT_EQ(shownSegments().size(), CLinkBeam::kSegmentCount - 1);
    step();
    EXPECT_EQ(shownSegments().size(), CLinkBeam::kSegmentCount);
}

TEST_F(Weapons, TheChainNetReportsWhatItPaid) {
    enterRange();
    int due = 0;
    for (const enFishType kind : {kFishLv06, kFishLv07, kFishLv01}) {
        // The sum so far shifts each fish along y, so the three do not lie on one point.
        addFish(kind, {480, 250 + due});
        due += scoreOf(kind);
    }
    const CFish* tooLarge = addFish(kFishLv09, {200, 300});
    const int before = coins();
    fort().addFortCOM(kCOMLianSuo);
    hold({480, 400});
    ASSERT_TRUE(runUntil([] { return shows("ico_LianSuo.png"); }));

    // The payment is the sum of the scores times 12000, so scores adding up to 30 would pay
    // 360000. The same figure must appear as text on the screen.
    EXPECT_EQ(coins() - before, due * 12000);
    EXPECT_THAT(shownTexts(), Contains(std::to_string(due * 12000)));
    EXPECT_TRUE(tooLarge->isSwimming());
}

TEST_F(Weapons, TheChainTakesSixteenFishAndFourOfAKindAtMost) {
    enterRange();
    silenceAllBut(kSeatPlayer);
    std::vector<CFish*> shoal;
    // Five kinds of six fish each. Four of a kind would still allow 20, so the limit of 16 and the
    // limit for each kind both come into play.
    for (int i = 0; i < 30; ++i) shoal.push_back(addFish(enFishType{i / 6}, {480 + i * 10, 300 + i * 5}));
    fort().addFortCOM(kCOMLianSuo);
    hold({480, 400});
    // Stops at the first frame in which a fish is caught, so the whole chain must be taken in that
    // one frame.
    ASSERT_TRUE(runUntil([&] { return !std::ranges::all_of(shoal, &CFish::isSwimming); }));

    std::multiset<int> caught;
    for (const CFish* fish : shoal) {
        if (!fish->isSwimming()) caught.insert(fish->m_nKind);
    }
    EXPECT_EQ(caught.size(), 16);
    for (const int kind : caught) EXPECT_LE(caught.count(kind), 4);
}

TEST_F(Weapons, ALevelChangeOrShortCoinsDoNotDisarmAWeapon) {
    enterRange();
    fort().addFortCOM(kCOMYiWang);
    runFor(1.2f);
    CPlayerManager::getSingleton().changeFort(false, kSeatPlayer);
    // Both the table and the fort's current record get the price, and then the player is left with
    // a single coin against a cost of 500.
    CFileManager::getSingleton().m_mapFortInfo[kFortYiWang].score = fort().m_stFortInfo.score = 500;
    CDataMgr::instance().setPlayerMoney(kSeatPlayer, 1);
    tap(Vec2{480, 400});
    EXPECT_EQ(inUse(fort()).at(0)->m_eBulletType, kBulletBigNet);
    ASSERT_TRUE(runUntil([] { return !fort().isBusy(); }));
    EXPECT_EQ(fort().m_stFortInfo.type, 20);
}

TEST_F(Weapons, AFullPowerBarSpinsTheWheelWhichNeverGivesTwoSeatsTheSameWeapon) {
    enterRange();
    // With this flag set, the spin must give the link cannon and clear the flag.
    player().bFirstSkill = true;
    // One point short of the full 30800, so that the next shot fills the bar.
    player().power[3] = 30799;
    tap(Vec2{480, 400});
    ASSERT_TRUE(fort().m_pTurntable);
    const int before = coins();
    hold({480, 400});
    ASSERT_TRUE(runUntil([] { return fort().m_nCOMType != kCOMNone; }, 3));
    EXPECT_EQ(coins(), before) << "no shot while the wheel turns";
    EXPECT_EQ(fort().m_nCOMType, kCOMLinkCannon) << "the very first spin";
    EXPECT_FALSE(player().bFirstSkill);
    EXPECT_EQ(fort().getPowerBarRate(), 1);
    runFor(1.5f);
    lift();
    // The bar drains by 50 a frame: 30800 / 50 is 616 frames, or about 10.3 s.
    EXPECT_TRUE(runUntil([] { return player().power[3] == 0; }, 30800 / 50.f / 60));

    std::set<enFortCOMType> given;
    for (int spin = 0; spin < 25; ++spin) {
        fort(kSeatLeft).addSignleTurntable();
        ASSERT_TRUE(runUntil([] { return fort(kSeatLeft).m_nCOMType != kCOMNone; }, 3));
        given.insert(fort(kSeatLeft).m_nCOMType);
        // Ends the weapon before the next spin; otherwise the wait above would see the old one and
        // return at once.
        fort(kSeatLeft).GoGameFortCOM();
    }
    EXPECT_FALSE(given.contains(kCOMLinkCannon));
    // Several different weapons must turn up, so that the absence of the link cannon is not due to
    // a wheel that keeps giving the same one.
    EXPECT_GE(given.size(), 4);
}

}  // namespace

// How the two simulated players aim, fire, rest and use their wheels and skills.

#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"
#include "hud/UIManager.h"
#include "play/Fish.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

/// A part of the screen, the same fractions on both axes, in which an aim point wanders by steps of design points.
struct AimBand {
    float from;
    float to;
    float step;
};
constexpr AimBand kMiddleBand{0.3f, 0.7f, 50};
constexpr AimBand kSecondFortBand{0.25f, 0.45f, 10};
constexpr AimBand kMainFortBand{0.55f, 0.75f, 10};

constexpr float kSweepLimit = 60;
constexpr float kQuickGap = 0.2f;
constexpr float kSpeedSkillGap = 0.1f;
constexpr float kContestIsNear = 20;

bool isSkilling(enSkillType skill, enPlayerID seat) {
    return CUIManager::getSingletonPtr()->IsSkilling(skill, seat);
}

// Steps from the old value, or draws a fresh one anywhere in the band when there is none or the
// step leaves the band. Across a width of 1280 the middle band runs from 384 to 896: from 880 a
// step of 30 gives 910, so a new value is drawn instead of stopping at the edge.
int wanderAxis(int old, bool hasOld, float extent, const AimBand& band) {
    const int low = static_cast<int>(band.from * extent);
    const int high = static_cast<int>(band.to * extent);
    const int step = static_cast<int>(band.step * Convertor::m_fEqualRatio);
    const int moved = old + SmallTools::RandomRange(-step, step);
    return hasOld && moved >= low && moved <= high ? moved : SmallTools::RandomRange(low, high);
}

Vec2 wander(stPlayerData& npc, const AimBand& band) {
    // An x of 0 stands for no aim point yet. It is read before the next line overwrites it, so
    // that both axes make the same choice.
    const bool hasOld = npc.m_nNpcAimX != 0;
    npc.m_nNpcAimX = wanderAxis(npc.m_nNpcAimX, hasOld, Convertor::m_curSize.width, band);
    npc.m_nNpcAimY = wanderAxis(npc.m_nNpcAimY, hasOld, Convertor::m_curSize.height, band);
    return {npc.m_nNpcAimX, npc.m_nNpcAimY};
}

Vec2 nextAimPoint(stPlayerData& npc, enPlayerID seat) {
    const CFish* fish = CFishManager::getSingletonPtr()->m_pAimFish[seat];
    if (!fish) return wander(npc, kMiddleBand);
    // Stored so that wandering can go on from the fish's last place once it is gone, if a step
    // from there lands in the band.
    npc.m_nNpcAimX = static_cast<int>(fish->x());
    npc.m_nNpcAimY = static_cast<int>(fish->y());
    return {npc.m_nNpcAimX, npc.m_nNpcAimY};
}

void fireAt(CFort& fort, Vec2 point) {
    fort.aimAt(point);
    // The barrel turns in any case; only the shot is held back during the starting step.
    if (fort.m_nCOMStep != kCOMStepStarting) fort.onFire();
}

void countDownToWheel(stPlayerData& npc, CFort& fort, float dt) {
    // Time stands still while the cannon is busy, so no wheel falls due then.
    if (!fort.isBusy()) npc.m_fNpcWheelTime -= dt;
    if (npc.m_fNpcWheelTime > 0) return;
    fort.addSignleTurntable();
    npc.m_fNpcWheelTime = npc.m_fNpcWheelGap;
}

/// False when the drawn skill has to be drawn again: nobody freezes the screen during a contest.
bool countDownToSkill(stPlayerData& npc, enPlayerID seat, float dt) {
    // The wait for the next skill runs only while this seat has none active.
    if (std::ranges::none_of(kAllSkills, [seat](enSkillType skill) { return isSkilling(skill, seat); })) {
        npc.m_fNpcSkillTime -= dt;
    }
    if (npc.m_fNpcSkillTime > 0) return true;

    const enSkillType skill{SmallTools::RandomRange(kSkillAim, kSkillSpeed)};
    // The timer is not reset here, so the next update draws again at once; the seat does nothing
    // more in this one.
    if (skill == kSkillFreeze && CDataMgr::instance().m_bSkillCoolDown) return false;
    CUIManager::getSingletonPtr()->SkillOpen(seat, skill);
    npc.m_fNpcSkillTime = static_cast<float>(SmallTools::RandomRange(60, 180));
    return true;
}

/// Moves the fire pattern on; true when a shot is due.
bool isShotDue(stPlayerData& npc, float dt) {
    // The phase is counted first, and a new pattern does not fire in the frame that loads it. The
    // gap runs only when the wait is used up: a wait of 2.5 and a gap of 1.8 put the first shot
    // about 4.3 seconds in. After that the gap alone sets the pace.
    if ((npc.m_fNpcFirePhase -= dt) <= 0) {
        loadNpcFirePattern(npc);
        return false;
    }
    return (npc.m_fNpcFireWait -= dt) <= 0 && (npc.m_fNpcFireGap -= dt) <= 0;
}

// Chooses the pause after a shot; later rules override earlier ones, and the fish count comes
// last.
void drawNextGap(stPlayerData& npc, enPlayerID seat, enFortCOMType mode, int fishCount) {
    if (isSkilling(kSkillSpeed, seat)) {
        npc.m_fNpcFireGap = kSpeedSkillGap;
    } else {
        // Fractions are cut off: an interval of 2 gives 1 to 2 seconds, 1.5 gives 0.5 to 1, and
        // 0.5 becomes 0, which the minimum lifts to 0.2.
        const double interval = std::trunc(clampedAt(g_stNpcFireAiData, npc.m_nNpcFireId).interval);
        npc.m_fNpcFireGap =
            std::max(static_cast<float>(SmallTools::RandomRange_double(interval / 2, interval)), kQuickGap);
        if (npc.m_nNpcDoubleMode == kNpcSplitAim) npc.m_fNpcFireGap = kQuickGap;
        if (mode == kCOMWanPao || mode == kCOMDoubleTime || mode == kCOMYeCha) {
            npc.m_fNpcFireGap = kQuickGap;
            npc.m_fNpcFireWait = 0;
        }
    }
    // A thin screen slows every seat down, the speed skill too.
    if (fishCount <= 30) npc.m_fNpcFireGap = fishCount < 15 ? 0.6f : 0.3f;
}

// Room 1 asks only for the profile's own range; rooms 0, 2 and 3 add a limit on money, and room 3
// one on class too. AI03 spans rooms 0 to 3, yet its least money of 2500000 keeps it out of room
// 0.
bool maySitIn(const stNPCAiData& profile, int room) {
    if (room < profile.roomMin || room > profile.roomMax) return false;
    switch (room) {
        case 0: return profile.moneyMin < 30000;
        case 2: return profile.moneyMin >= 100000;
        case 3: return profile.npcClass > 2 && profile.moneyMin >= 300000;
        default: return true;
    }
}

}  // namespace

void CPlayerManager::updateNpcFire(float dt, int fishCount) {
    if (!CSceneManager::getSingletonPtr()->m_bInGame) return;
    for (const enPlayerID seat : kNpcSeats) {
        if (CDataMgr::seat(seat).m_nNpcState == kNpcSeated) updateNpcSeat(seat, dt, fishCount);
    }
}

void CPlayerManager::updateNpcSeat(enPlayerID seat, float dt, int fishCount) {
    stPlayerData& npc = CDataMgr::seat(seat);
    CFort& fort = *getPlayer(seat);

    countDownToWheel(npc, fort, dt);
    if (!countDownToSkill(npc, seat, dt)) return;
    // The sweep replaces firing, and the fire pattern's timers stand still until the beam ends.
    if (fort.isLinkOn()) return sweepLinkCannon(fort);
    // Under the aim skill the fish manager aims and fires.
    if (!isShotDue(npc, dt) || isSkilling(kSkillAim, seat)) return;
    // No gap is drawn on this path, so a shot stays due on each update until the pattern changes.
    if (npc.CurBulletType == kBulletHoming && fort.m_nCOMType == kCOMNone) return fireAtTrackedFish(seat);

    fireAtAimPoint(seat);
    drawNextGap(npc, seat, fort.m_nCOMType, fishCount);
}

void CPlayerManager::sweepLinkCannon(CFort& fort) {
    m_fSweepAngle += m_fSweepStep;
    // The angle passes the limit before the step is reversed, and the next call brings it back.
    if (std::abs(m_fSweepAngle) > kSweepLimit) m_fSweepStep = -m_fSweepStep;
    fort.m_pFortSprite->setRotation(m_fSweepAngle);
    fort.setLinkAngle(0);
}

/// A homing seat fires also when it has no fish in view: its bullets then go where its barrel points.
void CPlayerManager::fireAtTrackedFish(enPlayerID seat) {
    const CFish* fish = CFishManager::getSingletonPtr()->m_pTrackFish[seat];
    CFort& main = *getPlayer(seat);
    if (fish) main.aimAt(fish->position());
    if (CDataMgr::seat(seat).m_bDoubleGun) {
        if (fish) onDoubleTouchPoint(fish->position(), seat);
        onDoubleFire(seat);
    } else if (main.m_nCOMStep != kCOMStepStarting) {
        main.onFire();
    }
}

void CPlayerManager::fireAtAimPoint(enPlayerID seat) {
    stPlayerData& npc = CDataMgr::seat(seat);
    CFort& main = *getPlayer(seat);
    // Drawn once per call, so that outside the split style both cannons aim at one point;
    // setWanPaoRotation() gets the same one.
    const Vec2 point = nextAimPoint(npc, seat);

    if (!npc.m_bDoubleGun) {
        fireAt(main, point);
    } else {
        // In the split style each free cannon wanders over its own part of the screen.
        const auto pointFor = [&](const CFort& fort, const AimBand& band) {
            return npc.m_nNpcDoubleMode == kNpcSplitAim && !fort.isBusy() ? wander(npc, band) : point;
        };
        CFort& second = *getLeftFort(seat);
        if (main.m_nCOMType != kCOMNone) fireAt(main, point);
        fireAt(second, pointFor(second, kSecondFortBand));
        if (second.m_nCOMStep != kCOMStepStarting) fireAt(main, pointFor(main, kMainFortBand));
    }
    if (main.m_nCOMType == kCOMWanPao) {
        setWanPaoRotation(point);
        wanpaoOnFire(seat);
    }
}

// Appends to the list without emptying it. Room 0 yields AI01 and AI02.
void CPlayerManager::getNpcAiDataByMapId(int room, std::vector<stNPCAiData>& out) const {
    std::ranges::copy_if(g_stNPCAiData, std::back_inserter(out),
                         [room](const stNPCAiData& profile) { return maySitIn(profile, room); });
}

int CPlayerManager::getNpcMapidVip(int room, float contestWait) const {
    // Tested before the contest, so room 0 gives 0 even when one is near.
    if (room <= 0) return 0;
    if (CSceneManager::getSingletonPtr()->isActivityType(kActivityContest) && contestWait < kContestIsNear) {
        return SmallTools::RandomRange(4, 8);
    }
    return room == 1 ? 1 : room == 2 ? SmallTools::RandomRange(1, 2) : SmallTools::RandomRange(3, 5);
}

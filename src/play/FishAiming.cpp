// The freeze and aim skills, and the fish that the simulated players go for.

#include "play/Fish.h"
#include "play/FishWorld.h"
#include "play/ProbabilityManager.h"

using namespace engine;
using namespace world;

namespace {

constexpr float kAimedSpeed = 0.07f;
constexpr float kNpcReach = 300;

bool isAiming(enPlayerID seat) {
    return hud().IsSkilling(kSkillAim, seat);
}

/// Swimming ones only, also when a target is picked: a dying fish would be dropped again in the next frame.
bool canBeAimedAt(const CFish* fish) {
    return fish->isVisible() && fish->isSwimming() && fish->isOnScreen() && fish->m_nKind != kFishSubmarine;
}

bool isUnderFinger(const CFish* fish, Vec2 point) {
    const ColCircle& bounds = fish->m_colCircle;
    return distance(bounds.m_tCenter, point) <= static_cast<float>(bounds.m_nRadius) && fish->collisionWithPos(point);
}

/// Of the candidates ranked by their real kind, highest first: the last call-ticket fish or boss, so a call-ticket
/// fish before the boss, or else the first of the highest kind.
CFish* bestTarget(std::vector<CFish*> candidates) {
    if (candidates.empty()) return nullptr;
    std::ranges::stable_sort(candidates, std::greater{}, &CFish::realKind);
    const auto special = std::ranges::find_if(candidates.rbegin(), candidates.rend(), [](const CFish* fish) {
        return fish->m_nKind == kFishCallTicket || fish->m_nKind == kFishBoss;
    });
    return special != candidates.rend() ? *special : candidates.front();
}

/// Whether a fish of the seat's favourite kind swims near its cannon, well inside the screen.
bool isWithinReach(const CFish* fish, enPlayerID seat) {
    const Rect inner{Convertor::m_curSize.point(0.1f, 0.1f), Convertor::m_curSize * 0.8f};
    const Rect near{fortOf(seat).position() - Vec2{kNpcReach, kNpcReach}, Size{2 * kNpcReach, 2 * kNpcReach}};
    return inner.contains(fish->position()) && near.contains(fish->position());
}

}  // namespace

bool CFishManager::isFrozen() {
    return hud().IsSkilling(kSkillFreeze, kSeatPlayer);
}

void CFishManager::FreezeScreen(bool on) {
    for (CFish* fish : currentList()) {
        if (!on && fish->m_bBossAttack) continue;  // it stands still until its attack is over
        fish->setMoveSpeed(CFish::kActPass, on ? 0 : fish->cruiseSpeed());
        fish->setMoveSpeed(CFish::kActTide, on ? 0 : m_stQueue.moveSpeed);
    }
}

void CFishManager::collisionWithFinger(Vec2 point, enPlayerID seat, bool any) {
    if (!isAiming(seat)) return;
    const bool byFinger = seat == kSeatPlayer && !any;
    std::vector<CFish*> candidates;
    for (CFish* fish : currentList()) {
        if (canBeAimedAt(fish) && (!byFinger || isUnderFinger(fish, point))) candidates.push_back(fish);
    }
    CFish* pick = bestTarget(std::move(candidates));
    if (!pick) return;

    dropTarget(seat);
    m_pAimFish[seat] = pick;
    m_pAimFlag[seat] =
        addSprite(pick, "ui_AimFlag.png").centered().tag(CFish::kAimMarkerTag).visible(!pick->m_bBossAttack);
    if (!isFrozen()) pick->setMoveSpeed(pick->moveTag(), kAimedSpeed);
}

void CFishManager::ClearAimFish(enPlayerID seat) {
    CDataMgr::seat(seat).m_bAimLock = false;
    dropTarget(seat);
}

void CFishManager::dropTarget(enPlayerID seat) {
    if (m_pAimFlag[seat]) m_pAimFlag[seat]->removeFromParent();
    m_pAimFlag[seat] = nullptr;
    m_pAimFish[seat] = nullptr;
}

/// A swimming fish on the screen becomes the favourite of at most one simulated seat, the first that wants it.
void CFishManager::findTargets(CFish* fish) {
    for (const enPlayerID seat : kAllSeats) {
        if (seat != kSeatPlayer && !m_pAimFish[seat] && CDataMgr::seat(seat).m_nNpcTargetKind == fish->m_nKind) {
            if (!isWithinReach(fish, seat)) continue;
            m_pAimFish[seat] = fish;
            return;
        }
        if (isAiming(seat) && !m_pAimFish[seat]) collisionWithFinger({}, seat, true);
    }
}

void CFishManager::randomSceneFish(enPlayerID seat) {
    if (CDataMgr::seat(seat).CurBulletType != kBulletHoming || isAiming(seat) || fortOf(seat).m_nCOMType != kCOMNone) {
        return;
    }
    // The left seat goes for the highest kind, the right one for the first fish it sees.
    CFish* pick = nullptr;
    for (CFish* fish : currentList()) {
        if (!fish->isVisible() || !fish->isOnScreen()) continue;
        if (!pick || (seat == kSeatLeft && CProbabilityManager::Fishless(fish, pick))) pick = fish;
    }
    if (pick) m_pTrackFish[seat] = pick;
}

void CFishManager::followTarget(enPlayerID seat) {
    const CFish* target = m_pAimFish[seat];
    if (!target) return;
    if (!canBeAimedAt(target)) return dropTarget(seat);
    const stPlayerData& record = CDataMgr::seat(seat);
    if (!record.m_bPlayTouch) return;  // no coins are spent behind a panel

    CFort& fort = fortOf(seat);
    const bool canPay = record.coin.value() >= fort.m_stFortInfo.score;
    if (record.m_bDoubleGun) {
        CPlayerManager::getSingleton().onDoubleTouchPoint(target->position(), seat);
        if (record.m_bAimLock && canPay) CPlayerManager::getSingleton().onDoubleFire(seat);
    } else if (record.m_bAimLock) {
        fort.aimAt(target->position());
        if (canPay) fort.onFire();
    }
}

// Where bullets and nets meet fish, and the catches that spread: line, chain and bomb.

#include "foundation/Ui.h"
#include "play/Bullet.h"
#include "play/CollisionEx.h"
#include "play/Fish.h"
#include "play/FishWorld.h"
#include "play/FortComponent.h"
#include "play/ProbabilityManager.h"

using namespace engine;
using namespace world;

namespace {

using FishList = CFishManager::FishList;

bool isCatchable(const CFish* fish) {
    return fish->isVisible() && fish->isSwimming();
}

// Wider than isCatchable(): a visible fish that is leaving still stops a bullet, although no net
// can catch it any more.
bool stopsBullets(const CFish* fish) {
    return fish->isVisible() && fish->m_nState != kFishCaught;
}

bool touches(const CBullet& bullet, const CFish* fish, int k) {
    // The circles are compared first, and the sprite test runs only when they meet.
    return CollisionEx::collisionCircleToCircle(bullet.m_colCircle, fish->m_colCircle) &&
           bullet.collisionWithSprite(fish, k);
}

/// How many fish a bullet nets while it flies on; 0 for those that stop.
std::size_t pierceLimit(enBulletType type) {
    return type == kBulletLaser ? 4 : type == kBulletSplit ? 3 : type == kBulletTrident ? 2 : 0;
}

/// A homing net ignores the fish and opens at its target point.
bool isHoming(const CBullet& bullet) {
    const enPlayerID seat = bullet.m_ePlayerID;
    // The touch condition binds only the player's seat; simulated seats fire homing nets without
    // one.
    return bullet.m_eBulletType == kBulletHoming && !hud().IsSkilling(kSkillAim, seat) && !level().m_bAutoFire &&
           fortOf(seat).m_nCOMType == kCOMNone && (seat != kSeatPlayer || level().m_bTouching);
}

bool countsForWeapon(enFortCOMType weapon, enBulletType bullet) {
    // The link cannon and kCOMYeCha count only catches by their own projectile, while the three
    // weapons in the last line count every bullet type.
    if (weapon == kCOMLinkCannon) return bullet == kBulletLinkSegment;
    if (weapon == kCOMYeCha) return bullet == kBulletHarpoon;
    return weapon == kCOMDoubleTime || weapon == kCOMWanPao || weapon == kCOMYiWang;
}

/// The fish that the decision caught, each once. They are picked out before any is paid, because a bomb or a line
/// fish among them catches and pays more of the list.
FishList caughtAmong(const FishList& candidates) {
    FishList caught;
    for (CFish* fish : candidates) {
        // The same fish can be listed twice, since a harpoon collects on each contact: A, B, A
        // with both caught gives A, B, so A is paid once.
        if (fish->m_nState == kFishCaught && std::ranges::count(caught, fish) == 0) caught.push_back(fish);
    }
    return caught;
}

/// Pays the caught fish, with one coin sound for all, and returns the sum.
int landCaught(const FishList& candidates, enPlayerID seat, CBullet* bullet) {
    int sum = 0;
    bool first = true;
    for (CFish* fish : caughtAmong(candidates)) {
        // The exchange yields true for the first fish only, and that one brings the coin sound.
        money::increase(sum, fish->land(seat, std::exchange(first, false), false, bullet));
    }
    return sum;
}

void addLightning(const std::string& animation, Vec2 from, Vec2 to, float width, float seconds) {
    auto bolt = addSprite(global().m_pFishUnderNode, animation + "_001.png").anchor(0.5f, 1).at(from).scale(0);
    // The picture is stretched along its height: a gap of 300 with a picture 100 high gives a
    // scale of 3. The lower bound of 1 avoids a division by zero.
    const float length = distance(from, to) / std::max(1.f, bolt->height());
    bolt.rotation(CFishManager::getLineAngle(from, to))
        .run(forever(animate(animation)))
        .run(sequence(scaleTo(0.1f, width * fitRatio(), length), delay(seconds), fadeOut(0.1f), removeSelf()));
}

}  // namespace

float CFishManager::getLineAngle(Vec2 from, Vec2 to) {
    if (from.x == to.x) return 0;
    // From (0, 0) to (100, 0) the arc tangent is 0 and the result -90, which swings the hanging
    // sprite to the right.
    return -toDegrees(std::atan2(to.y - from.y, to.x - from.x)) - 90;
}

void CFishManager::collisionWithBulletBefore(CBullet* bullet) {
    // A net that is opening or open has had its contact already and must not be set off again.
    if (bullet->m_nMoveState == kBulletStateNetOpen || bullet->m_nMoveState == kBulletStateNetOpening) return;
    if (CFish* fish = findContact(*bullet)) bullet->bulletMoveWithCollision(fish);
}

CFish* CFishManager::findContact(const CBullet& bullet) const {
    const FishList& list = currentList();
    const auto firstOf = [&list](auto test) {
        const auto found = std::ranges::find_if(list, test);
        return found == list.end() ? nullptr : *found;
    };
    if (isHoming(bullet)) {
        // The net opens within 21 units of its target point, or within 11 when two or more double
        // touches are counted.
        const ColCircle spot(bullet.m_ptTarget, CPlayerManager::getSingleton().getDoubleTouchCount() < 2 ? 21 : 11);
        // The fish returned need not be near the point: the first that stops bullets serves as the
        // trigger. Without one the net does not open.
        return CollisionEx::collisionCircleToCircle(bullet.m_colCircle, spot) ? firstOf(stopsBullets) : nullptr;
    }
    if (CFish* target = m_pAimFish[bullet.m_ePlayerID]) {
        // With an aimed fish the bullet passes through all others. The seat is used as an index,
        // so it must lie within the three entries of m_pAimFish.
        return stopsBullets(target) && touches(bullet, target, 2) ? target : nullptr;
    }
    return firstOf([&bullet](const CFish* fish) { return touches(bullet, fish, 1) && stopsBullets(fish); });
}

void CFishManager::gather(CBullet& bullet) const {
    const enBulletType type = bullet.m_eBulletType;
    // Harpoons and chain nets collect as if open from their first contact, whatever their move
    // state.
    const bool open = bullet.m_nMoveState == kBulletStateNetOpen || type == kBulletHarpoon || type == kBulletChainNet;
    // A link segment that has not opened neither collects fish nor shows hits.
    if (type == kBulletLinkSegment && !open) return;
    for (CFish* fish : currentList()) {
        if (!touches(bullet, fish, 1) || !isCatchable(fish) || !fish->isOnScreen()) continue;
        if (open) {
            bullet.m_vecNetFish.push_back(fish);
        } else if (pierceLimit(type) > 0) {
            // A fish that the bullet has passed through is not hit again, not even by a tint.
            if (std::ranges::count(bullet.m_vecPierced, fish) > 0) continue;
            // Once the limit is reached, further fish are only tinted: a split bullet nets three,
            // and a fourth shows the hit without becoming a candidate.
            if (bullet.m_vecPierced.size() < pierceLimit(type)) {
                bullet.m_vecNetFish.push_back(fish);
                bullet.m_vecPierced.push_back(fish);
            }
        }
        // The look of an enraged boss goes before the ice tint, except for link segments.
        const bool enraged = fish->m_bBossEnraged && type != kBulletLinkSegment;
        fish->playBeAttackEff(enraged ? kHitEnraged : type == kBulletSnowflake ? kHitIce : kHitPlain);
    }
}

void CFishManager::collisionWithBulletAfter(CBullet* bullet) {
    // A harpoon keeps its candidates from contact to contact; those caught or gone meanwhile have no second go.
    FishList& candidates = bullet->m_vecNetFish;
    std::erase_if(candidates, std::not_fn(isCatchable));
    gather(*bullet);
    if (candidates.empty()) return;

    const enPlayerID seat = bullet->m_ePlayerID;
    const enBulletType type = bullet->m_eBulletType;
    int gems = 0;
    // The decision marks its catches by setting fish to kFishCaught, which is how landCaught()
    // finds them afterwards. The exchange passes m_bOwnSeat on once, so later contacts of the same
    // bullet get false.
    CProbabilityManager::instance().CatchfishT01(seat, candidates, type, bullet->m_eFortType, gems,
                                                 std::exchange(bullet->m_bOwnSeat, false), bullet->position(), bullet);
    const int sum = landCaught(candidates, seat, bullet);

    CFort& fort = fortOf(seat);
    if (gems > 0) fort.setOnceTotalMoney(gems);
    if (fort.m_pFortCOM && countsForWeapon(fort.m_nCOMType, type)) {
        money::increase(fort.m_pFortCOM->m_nMoneyWon, money::add(sum, gems));
    }
    // These bullets start each contact with an empty list; for piercing ones m_vecPierced
    // remembers who was hit. Other types keep their candidates.
    if (pierceLimit(type) > 0 || type == kBulletLinkSegment) candidates.clear();
    // A trident ends with its second fish, whereas laser and split bullets fly on after reaching
    // their limit.
    if (type == kBulletTrident && bullet->m_vecPierced.size() == pierceLimit(type)) bullet->callFuncActionOver();
}

int CFishManager::GetLineFishScoreInScreen() const {
    int sum = 0;
    for (const CFish* fish : currentList()) {
        if (isCatchable(fish) && fish->type() <= 2 * currentRoom()) sum += fish->score();
    }
    return sum;
}

void CFishManager::lineCatchFish(enPlayerID seat, Vec2 point) {
    bool struck = false;
    for (CFish* fish : currentList()) {
        // The reach grows with the room: in room 1 it covers kinds up to value 2, in room 3 up to
        // 6.
        if (!isCatchable(fish) || fish->realKind() > 2 * currentRoom()) continue;
        struck = true;
        addLightning("yellowlightning", point, fish->position(), 1.2f, 1);
        // They count for the tower and the contest, but the line fish's fragment is all the pay.
        fish->setPlayerGetScore(seat, 0, kSourceFort, false);
        fish->land(seat, false, true, nullptr);
    }
    // The screen flashes only if the lightning hit at least one fish.
    if (!struck) return;
    auto flash = addPicture(m_pGameLayer, "image/shake.png").z(-2).opacity(0);
    stretchOverScreen(flash);
    flash->run(sequence(fadeIn(0.3f), fadeOut(0.3f), removeSelf()));
}

bool CFishManager::isInChainReach(const CFish& fish) {
    if (fish.realKind() != kFishLv12) return fish.isOnScreen();
    // The margin is taken from the full width and height, so half of it lies on each side: at a
    // fit ratio of 1, a width of 1000 leaves 800 in the middle and 100 at either edge.
    const float margin = 200 * fitRatio();
    const Size inner{Convertor::m_curSize.width - margin, Convertor::m_curSize.height - margin};
    return CollisionEx::collisionCircleToRect(fish.m_colCircle, {Convertor::m_tCenterPt, inner});
}

CFish* CFishManager::findChainTarget(const CFish& from) const {
    CFish* fallback = nullptr;
    for (CFish* fish : currentList()) {
        if (fish == &from || !isCatchable(fish) || fish->realKind() > from.realKind() || !isInChainReach(*fish))
            continue;
        // A fish of the same kind wins at once, even over a smaller one noted before it.
        if (fish->realKind() == from.realKind()) return fish;
        // Each smaller fish has a chance of about 30 percent to become the fallback, and a later
        // one replaces an earlier. With two in reach, about 0.7 x 0.7 = 49 percent of the searches
        // end without a target.
        if (SmallTools::RandomRange(0, 1000) < 300) fallback = fish;
    }
    return fallback;
}

void CFishManager::net09CatchFish(CFish* fish, CBullet* bullet) {
    CFish* target = fish ? findChainTarget(*fish) : nullptr;
    if (!target) return;
    // The bolt and the small net appear before the decision, so they also show when the target
    // escapes.
    addLightning("redlightning", fish->position(), target->position(), 1, 0.3f);
    addSprite(global().m_pFishUnderNode, "Bullet_NetOpenLv09_001.png")
        .at(target->position())
        .scale(fitRatio())
        .run(sequence(repeat(animate("Bullet_NetOpenLv09"), 2), removeSelf()));
    target->playBeAttackEff(kHitPlain);

    const enPlayerID seat = bullet->m_ePlayerID;
    // The target gets its own catch decision as the sole candidate; being reached by the chain
    // does not catch it yet.
    FishList candidates{target};
    int gems = 0;
    CProbabilityManager::instance().CatchfishT01(seat, candidates, bullet->m_eBulletType, bullet->m_eFortType, gems,
                                                 false, bullet->position(), bullet);
    if (const int sum = landCaught(candidates, seat, nullptr)) fortOf(seat).setOnceTotalMoney(sum);
}

void CFishManager::bombFishCatch(enPlayerID seat, const CBaseSprite* net) {
    FishList candidates;
    std::ranges::copy_if(
        m_bRingOut ? m_vecAllFish : m_vecFish, std::back_inserter(candidates), [net](const CFish* fish) {
            // The fish's centre has to lie inside the blast; touching its edge is not enough.
            // Special fish and those with a random look are left out.
            return isCatchable(fish) && fish->isOnScreen() && net->collisionWithPos(fish->position()) &&
                   !CProbabilityManager::IsSpecialFish(fish->type()) && fish->type() != kFishRandomLook;
        });
    int gems = 0;
    CProbabilityManager::instance().CatchfishT01(seat, candidates, kBulletBombFish, kFortBombFish, gems, false, {},
                                                 nullptr);
    int sum = 0;
    // The caught fish are picked out after the decision and paid by landInBlast(), and their sum
    // is reported to the cannon once.
    for (CFish* fish : caughtAmong(candidates)) money::increase(sum, fish->landInBlast(seat));
    if (sum != 0) fortOf(seat).setOnceTotalMoney(sum);
}

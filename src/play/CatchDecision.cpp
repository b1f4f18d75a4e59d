// The catch rule: which of the fish under one net are caught, and what they are worth.

#include "foundation/FileManager.h"
#include "play/Bullet.h"
#include "play/Fish.h"
#include "play/FishWorld.h"
#include "play/FortComponent.h"
#include "play/ProbabilityManager.h"

using namespace engine;
using namespace world;

struct CProbabilityManager::Net {
    enPlayerID seat;
    enBulletType bullet;
    CBullet* shot;
    enBullSourcse source;
    int value = 0;     ///< coins for each point of a fish's score
    float factor = 1;  ///< multiplies the roll: above 1 a catch is harder
};

namespace {

/// The shots that are not worth what they cost.
struct FixedValue {
    enFortType fort;
    std::array<int, kRoomCount> byRoom;
};

constexpr FixedValue kFixedValues[] = {
    {kFortBombFish, {100, 200, 1200, 2400}},   {kFortLinkCannon, {200, 400, 2500, 5000}},
    {kFortDoubleTime, {200, 400, 2500, 5000}}, {kFortLianSuo, {700, 1400, 6000, 12000}},
    {kFortYiWang, {300, 600, 3600, 7200}},     {kFortWanPao, {300, 600, 3600, 7200}},
    {kFortYeCha, {300, 600, 3600, 7200}},
};

constexpr int kGemThresholdByRoom[] = {1100, 1000, 900, 800};  // of 0 to 9999
/// The link beam catches on a roll of 0 to 2 out of this, by how much of the room's limit it has won.
constexpr int kLinkRollByWinnings[] = {10, 30, 100, 10000};

int roll() {
    return SmallTools::RandomRange(0, 9999);
}

/// 0 to 3, by how much of the room's limit the seat's running link cannon has won.
int linkWinnings(enPlayerID seat) {
    const CFort& fort = fortOf(seat);
    return fort.m_nCOMType == kCOMLinkCannon && fort.m_pFortCOM ? fort.m_pFortCOM->checkOutGetMoneyLimit() : 0;
}

/// The weapons that catch more easily with ordinary nets, even in a losing trend; 0 for the others.
float weaponFactor(enFortCOMType weapon) {
    return weapon == kCOMDoubleTime ? 0.4f : weapon == kCOMYiWang ? 0.2f : weapon == kCOMWanPao ? 0.5f : 0;
}

}  // namespace

bool CProbabilityManager::IsSpecialFish(enFishType kind) {
    return kind == kFishBonus || kind == kFishCallTicket || kind == kFishBoss || isLineFish(kind) ||
           kind == kFishUnseenA || kind == kFishUnseenB || kind == kFishSubmarine;
}

bool CProbabilityManager::Fishless(const CFish* a, const CFish* b) {
    return a->realKind() > b->realKind();
}

void CProbabilityManager::calculateBulletScore(enFortType fort, enBulletType bullet, const CBullet* shot, int& value,
                                               float& factor) {
    const auto* fixed = std::ranges::find(kFixedValues, fort, &FixedValue::fort);
    value = fixed != std::end(kFixedValues) ? clampedAt(fixed->byRoom, currentRoom()) : shot ? shot->m_nValue : 0;
    if (bullet == kBulletLaser || bullet == kBulletSplit) factor *= 2;
    if (bullet == kBulletTrident) factor *= 1.5f;
    if (bullet == kBulletLightning) factor *= 2.1f;
}

void CProbabilityManager::CatchfishT01(enPlayerID seat, std::vector<CFish*>& fish, enBulletType bullet, enFortType fort,
                                       int& gemPay, bool feedPool, Vec2 netPos, CBullet* shot) {
    if (fish.empty()) return;
    Net net{seat, bullet, shot, shot ? shot->m_eSource : kSourceFort};
    calculateBulletScore(fort, bullet, shot, net.value, net.factor);
    for (CFish* each : fish) each->m_bChosen = false;
    std::ranges::stable_sort(fish, Fishless);

    // The candidate is drawn for every net, so that a weapon's shot takes its turn of the random numbers too.
    CFish& candidate = *fish[SmallTools::RandomRange(0, static_cast<int>(fish.size()) - 1)];
    if (isChoosableBullet(bullet)) {
        candidate.m_bChosen = rollOrdinaryNet(net, candidate) || drawFromPool(net, candidate, feedPool);
        const auto boss = std::ranges::find(fish, kFishBoss, &CFish::type);
        if (boss != fish.end() && shot && shot->m_nBossHitLeft > 0) hitBoss(net, **boss, netPos, gemPay);
    } else {
        for (CFish* each : fish) {
            if (!IsSpecialFish(each->type()) && rollWeaponShot(net, each->realKind())) each->m_bChosen = true;
        }
    }
    // A line fish does not end the list here: a boss that the same net caught is landed too, not lost.
    for (CFish* each : fish) {
        if (std::exchange(each->m_bChosen, false)) award(net, *each);
    }
}

bool CProbabilityManager::rollOrdinaryNet(const Net& net, const CFish& fish) {
    const int rolled = roll();
    const enFishType kind = fish.realKind();
    if (isLineFish(kind)) return rollLineFish(net, fish, rolled);
    if (kind == kFishBoss || kind == kFishSubmarine) return false;

    if (net.seat == kSeatPlayer) {
        // A new player's first bonus fish is a gift.
        stPlayerData& player = CDataMgr::player();
        if (kind == kFishBonus && player.level <= 2 && player.catchShark == 0) {
            player.catchShark = 1;
            return true;
        }
        const bool exempt = net.source == kSourceSubmarine || weaponFactor(fortOf(net.seat).m_nCOMType) > 0;
        if (isLosing() && !exempt) return false;
    }
    return static_cast<float>(rolled) * ordinaryFactor(net, kind) <= static_cast<float>(chanceOf(kind));
}

bool CProbabilityManager::rollLineFish(const Net& net, const CFish& fish, int rolled) {
    const auto score = static_cast<float>(fish.score());
    const auto struck = static_cast<float>(fishes().GetLineFishScoreInScreen());
    float chance = static_cast<float>(chanceOf(fish.type())) * score / (struck + score);
    if (net.seat == kSeatPlayer && isLosing()) chance *= 0.5f;

    stPlayerData& player = CDataMgr::player();
    const bool gift = net.seat == kSeatPlayer && player.level <= 5 && player.catchShark <= 1;
    if (!gift && static_cast<float>(rolled) * net.factor > chance) return false;
    player.catchShark = 2;
    return true;
}

float CProbabilityManager::ordinaryFactor(const Net& net, enFishType kind) const {
    if (net.source == kSourceSubmarine && kind <= kFishLv12) return 0.2f;
    if (net.seat != kSeatPlayer) return 1.3f;
    if (kind == kFishBonus) return net.factor;
    if (const float weapon = weaponFactor(fortOf(net.seat).m_nCOMType); weapon > 0) return net.factor * weapon;
    if (JudgeTotalProfitState(kSeatPlayer) == kProfitOwed) return net.factor * 0.1f;
    return m_arrTrend[kSeatPlayer].m_nTrend > 0 && !isCouponFish(kind) ? net.factor * 0.75f : net.factor;
}

bool CProbabilityManager::drawFromPool(const Net& net, const CFish& fish, bool feedPool) {
    if (net.seat != kSeatPlayer || net.source == kSourceSubmarine) return false;
    int& pool = m_arrTrend[kSeatPlayer].m_nScorePool;
    const int price = money::multiply(fish.score(), net.value);
    if (pool > price && fish.realKind() > kFishLv02 && !IsSpecialFish(fish.type())) {
        pool -= price;
        return true;
    }
    if (feedPool && isLosing() && net.value > 0) money::increase(pool, money::truncate(net.value * 0.6));
    return false;
}

bool CProbabilityManager::rollWeaponShot(const Net& net, enFishType kind) const {
    switch (net.bullet) {
        case kBulletLinkSegment:
            return SmallTools::RandomRange(0, clampedAt(kLinkRollByWinnings, linkWinnings(net.seat))) <= 2;
        case kBulletHarpoon:
        case kBulletShell:
            return SmallTools::RandomRange(0, 10000) <= (linkWinnings(net.seat) == 0 ? chanceOf(kind) : 0);
        case kBulletBombFish:
        case kBulletBossScreen: return static_cast<float>(roll()) * net.factor <= static_cast<float>(chanceOf(kind));
        default: return false;
    }
}

void CProbabilityManager::hitBoss(const Net& net, CFish& boss, Vec2 netPos, int& gemPay) {
    --net.shot->m_nBossHitLeft;
    const auto& gems = CFileManager::getSingleton().m_mapGemInfo;
    const int gem =
        std::next(gems.begin(), SmallTools::RandomRange(0, static_cast<int>(gems.size()) - 1))->second.value;
    if (roll() <= clampedAt(kGemThresholdByRoom, currentRoom())) {
        boss.dropGem(net.seat, netPos, gem, net.value);
        gemPay = money::multiply(gem, net.value);
    }
    boss.setBossRoundHP(SmallTools::RandomRange(1, net.value));
    if (!rollBoss(net.seat)) return;

    boss.m_bChosen = true;
    boss.setPlayerGetScore(net.seat, money::multiply(net.value, SmallTools::RandomRange(300, 500)), net.source, false);
    CDataMgr::instance().saveData();
}

bool CProbabilityManager::rollBoss(enPlayerID seat) {
    const int rolled = SmallTools::RandomRange(0, 10000);
    const int chance = chanceOf(kFishBoss);
    if (seat != kSeatPlayer) return rolled <= chance * 0.4;

    // The first boss is never luck: it falls to a player of the right level.
    stPlayerData& player = CDataMgr::player();
    const bool caught = player.nCatchBossNum == 0
                            ? player.level >= 3 && player.level <= 6 && player.exp > 200
                            : rolled <= chance && player.nGamePrincipal > 0 && m_arrTrend[kSeatPlayer].m_nTrend > 0;
    if (caught) money::increase(player.nCatchBossNum);
    return caught;
}

void CProbabilityManager::award(const Net& net, CFish& fish) {
    const enFishType kind = fish.type();
    // Set at the catch, so that a golden fish that brings tickets is credited its worth and not its table score.
    if (kind != kFishBoss) fish.m_stFishInfo.curScore.setValue(money::multiply(fish.score(), net.value));
    if (isLineFish(kind)) {
        fish.setPlayerGetFrag(net.seat, net.source, kind);
    } else if (isCouponFish(kind)) {
        const stPlayerData& player = CDataMgr::player();
        const int tickets = CGlobal::getCallNum(net.value);
        const bool allowed =
            net.seat != kSeatPlayer || money::subtract(player.m_nDayCouponMax, player.m_nDayCoupon) >= tickets;
        if (CGlobal::getIfDropCallCoupon(kind) && allowed) {
            fish.setPlayerGetCall(tickets, net.seat, net.source);
        } else {
            fish.setPlayerGetScore(net.seat, net.value, net.source, true);
        }
        fish.setTreasureGoldFish(net.seat, net.source);
    } else if (kind != kFishBoss) {
        fish.setPlayerGetScore(net.seat, net.value, net.source, true);
    }
    fish.m_nState = kFishCaught;
}

// What a caught fish pays, and the numbers, tickets and sparkles that show it.

#include "activities/ActTowerTask.h"
#include "activities/TowerRules.h"
#include "foundation/Config.h"
#include "foundation/JniMgr.h"
#include "foundation/Ui.h"
#include "play/CoinManager.h"
#include "play/Fish.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

// Indexed by room. setTreasureGoldFish uses the sparkle's number as an index into the arc tables
// below, so no entry may exceed their length of 3.
constexpr int kSparklesByRoom[] = {1, 1, 2, 3};
constexpr int kLastLevelWithoutTreasure = 6;

/// The fonts draw "*" as a space and have a line so low that five of them make one.
constexpr const char* kTwoAmounts = "**%d\n\n\n\n\n**+\n\n\n\n\n**%d";

// Shapes one sparkle's flight: height is added to the y of both control points, and angle is in
// degrees. Each table holds one arc per sparkle of a burst, so that sparkles of the same catch
// don't follow one another along the same curve.
struct Arc {
    float height;
    float angle;
};
constexpr Arc kArcsToBox[] = {{-50, 10}, {-40, 20}, {-30, 30}};
constexpr Arc kArcsToButton[] = {{50, 80}, {40, 70}, {30, 60}};

// Multiplies first and divides by 100 last, to keep the precision of whole numbers. Cost 10, score
// 20 and 5 percent give 200 * 5 / 100 = 10. Small catches round down to nothing: 1 * 10 * 5 / 100
// = 0, which runNumberEffect takes as no bonus.
int bulletBonus(int shotCost, int score) {
    const stPlayerData& player = CDataMgr::player();
    const int percent = money::add(clampedAt(player.nBulletLevel, player.CurBulletType),
                                   clampedAt(kBulletBasePower, player.CurBulletType));
    // A negative level from a damaged save takes nothing away.
    return money::multiply(money::multiply(shotCost, score), std::max(0, percent)) / 100;
}

void flyTicket(Sprite* ticket, Vec2 target, std::function<void()> arrive) {
    // The hop ends where it began, so the distance measured here still holds when the straight
    // flight starts. At scale 1 a target 700 away takes 2 seconds, plus 1 for the hop.
    const float seconds = distance(ticket->position(), target) / (350 * coverScale());
    // The callback runs on arrival, long after the catch. Whatever it needs must be captured by
    // value, since the fish may carry another catch by then.
    ticket->run(sequence(jumpBy(1, {}, 50, 2), moveTo(seconds, target), call(std::move(arrive)), removeSelf()));
}

/// The contest ticket has arrived: the catch is reported, with the payout of the catch that sent it (the fish
/// may be caught again while the ticket flies).
void zbRemoveZBTicket(int payout) {
    // Asked on arrival and not at the catch: a contest that ends while the ticket flies gets no
    // report.
    if (!level().isActivityType(kActivityMatch)) return;
    const std::string proof = CGlobal::getMatchData(payout, static_cast<int>(fishes().m_fGameTime));
    CJniMgr::sendNetMsg(kMsgMatchScore, format(R"({"A1":%d, "A2":%d, "A3":"%s"})",
                                               level().setActivityID(kActivityMatch, false), payout, proof));
}

/// The player's call ticket has arrived: the server is asked for its own coupons, not for those of a later ticket
/// that has overwritten the report meanwhile.
void callRemoveCallTicket(int count) {
    CDataMgr::instance().setPlayerAddCallTick(count);
}

void callRemoveFragTicket(enPlayerID seat) {
    if (seat == kSeatPlayer) hud().subUpShortcutChange();
}

Action ParabolaTo(float seconds, Vec2 from, Vec2 to, Arc arc) {
    constexpr float kRadiansPerDegree = 3.14159f / 180;
    const auto control = [&](float share) {
        const float x = from.x + (to.x - from.x) * share;
        return Vec2{x, from.y + arc.height + std::cos(arc.angle * kRadiansPerDegree) * x};
    };
    return bezierTo(seconds, control(0.25f), control(0.2f), to);
}

// The emitter has no end of its own, so the caller must run an action on it that finishes with
// removeSelf, as setTreasureGoldFish does.
Particles* addSparkle(Vec2 position) {
    auto star = add(global().m_pFishTopNode, Particles::create(CGlobal::relativePath("image/partStars.plist")));
    ParticleSettings& look = star.at(position).scale(0.8f * fitRatio())->settings();
    look.additive = true;
    look.duration = ParticleSettings::kEndless;
    look.gravity = {};
    look.radialAccel = look.radialAccelVar = look.tangentialAccelVar = 0;
    look.angle = look.angleVar = look.lifeVar = 0;
    look.tangentialAccel = 30;
    look.speed = 20;
    look.speedVar = 5;
    look.life = 0.2f;
    return star;
}

/// A sparkle shortens the wait for the treasure box, or else counts toward the submarine's next trip.
void callSubRemove() {
    // The state is read at landing. A sparkle that set out for the box counts toward the submarine
    // if the box has stopped counting during the flight.
    if (hud().m_nSubBoxState == CUIManager::kSubBoxCounting) {
        hud().reduceTime();
        return playSound(kSoundGoldFishLand);
    }
    stPlayerData& player = CDataMgr::player();
    money::increase(player.nGoldFishNum);
    hud().subBtnEff();
    // The table starts at 0 and the map ids are shifted by one: map 3 reads entry 2. The count has
    // already been raised, so with a threshold of 10 the ninth sparkle only shows progress and the
    // tenth takes the other branch.
    if (player.nGoldFishNum < clampedAt(g_TreasuerGoldFishNum, money::add(player.nDrawMapId, -1))) {
        hud().setSubGoldFishShow();
        hud().setProgressNum();
    } else {
        if (!player.isSubMarineEnd && player.nSubEnergyNum == 0) {
            hud().subGoldFishCallback();
            hud().isSubGo();
        }
        hud().setProgressNum();
        hud().setSubGoldFishShow();
    }
    playSound(kSoundGoldFishLand);
}

}  // namespace

// Settles the payout for any seat; contest and tower progress belong to the player alone. With
// value 10, score 20 and double time the payout is 10 * 20 * 2 = 400, or 20 if multiply is false.
void CFish::setPlayerGetScore(enPlayerID seat, int value, enBullSourcse source, bool multiply) {
    // Clears the coupons of an earlier catch, because runNumberEffect pays a ticket fish in coins
    // only when this is 0. For the same reason setPlayerGetCall has to come after this method if
    // both serve one catch.
    m_stFishInfo.nReserve = 0;
    m_eBullSource = source;
    // Neither the boss nor a catch by the submarine is doubled.
    const bool doubled = fortOf(seat).m_nCOMType == kCOMDoubleTime && type() != kFishBoss && source != kSourceSubmarine;
    m_stFishInfo.curScore.setValue(money::multiply(value, (multiply ? score() : 1) * (doubled ? 2 : 1)));
    if (seat != kSeatPlayer) return;
    if (CDataMgr::instance().m_bSkillCoolDown) addContestPoints();
    countForTower();
}

void CFish::addContestPoints() {
    int divisor = SmallTools::RandomRange(50, 150);
    // From kCOMLinkCannon on, the smaller divisor yields more points: a payout of 1000 gives 10
    // points at 100, but 50 at 100 / 5 = 20. The lowest possible divisor is 50 / 10 = 5, so the
    // division below can't meet a zero.
    if (fortOf(kSeatPlayer).m_nCOMType >= kCOMLinkCannon) divisor /= SmallTools::RandomRange(5, 10);
    const int points = std::max(1, payout() / divisor);
    CDataMgr::player().m_nAllScore.offset(points);
    flyTicket(addTicket("ZB_Ticket", points, 0.4f, 0.7f), hud().getCallOrFortPoint(kPointContestScore, kSeatPlayer),
              [amount = payout()] { zbRemoveZBTicket(amount); });
}

void CFish::countForTower() const {
    stPlayerData& player = CDataMgr::player();
    // A maximum below 1 means that there is no task; a full count stays as it is.
    if (player.nTowerTaskFishMax < 1 || player.nTowerTaskFish >= player.nTowerTaskFishMax) return;
    const int wanted = tower::decadeOf(player.m_nAllMissionNum.value());
    // The first five plain kinds are also matched by their tinted twins: wanted 2 accepts kind 2
    // and kind 23 + 2 = 25.
    const bool matches = realKind() == wanted || (wanted <= kFishLv05 && realKind() == kFishTintedLv01 + wanted);
    if (!matches || !hud().m_pTowerTask || !hud().m_pTowerTask->isMapLimit()) return;
    if (global().m_bOnline) {
        // A catch in the last room counts double. The cap below keeps 9 of 10 plus 2 at 10.
        // Offline the count stays unchanged and only the display is refreshed.
        const int count = money::add(player.nTowerTaskFish, currentRoom() == kRoomCount - 1 ? 2 : 1);
        player.nTowerTaskFish = std::min(count, player.nTowerTaskFishMax);
    }
    hud().showTowerFishNum();
}

/// A ticket of its own for every catch: a single shared one would be pulled away from a flight still under way.
Sprite* CFish::addTicket(const std::string& animation, int count, float labelHeight, float labelScale) const {
    // The name serves twice: with "_001.png" added it is the first picture, and alone it is the
    // animation. The label is a child of the ticket, so it flies and disappears with it.
    auto ticket = addSprite(global().m_pFishTopNode, animation + "_001.png").at(position()).scale(fitRatio());
    addLabel(ticket, format("x%d", count), font::kMoneyNumber).atFraction(0.5f, labelHeight).scale(labelScale);
    return ticket.run(forever(animate(animation)));
}

void CFish::setPlayerGetCall(int count, enPlayerID seat, enBullSourcse source) {
    m_eBullSource = source;
    m_stFishInfo.nReserve = count;
    // Only the ticket fish gives up its coins for the coupons. Other kinds keep the payout set
    // before and bring both.
    if (type() == kFishCallTicket) m_stFishInfo.curScore.setValue(0);
    if (seat != kSeatPlayer) return;
    CDataMgr::player().m_nReportCoupon = count;
    flyTicket(addTicket("callTicket", count, 0.65f, 0.8f), hud().getCallOrFortPoint(kPointCoupons, seat),
              [count] { callRemoveCallTicket(count); });
}

void CFish::setPlayerGetFrag(enPlayerID seat, enBullSourcse source, enFishType kind) {
    m_eBullSource = source;
    // A fragment replaces the coins. Unlike the coupon ticket, this one flies for every seat, and
    // its callback sorts out the player.
    m_stFishInfo.curScore.setValue(0);
    const char* animation = kind == kFishLineLow   ? "fish_01_Frag"
                            : kind == kFishLineMid ? "fish_02_Frag"
                                                   : "fish_03_Frag";
    // It reads x1, the one fragment that it brings, rather than a count left at x0.
    flyTicket(addTicket(animation, 1, 0.65f, 0.8f), hud().getCallOrFortPoint(kPointSeat, seat),
              [seat] { callRemoveFragTicket(seat); });
}

void CFish::setTreasureGoldFish(enPlayerID seat, enBullSourcse source) {
    if (seat != kSeatPlayer || CDataMgr::player().level <= kLastLevelWithoutTreasure) return;
    m_eBullSource = source;
    // Fixes target and arcs for the whole burst, so that its sparkles stay together even if the
    // box changes state between them.
    const bool toBox = hud().m_nSubBoxState == CUIManager::kSubBoxCounting;
    const Vec2 target = hud().getCallOrFortPoint(toBox ? kPointTreasureBox : kPointSubmarine, seat);
    for (int i = 0; i < clampedAt(kSparklesByRoom, currentRoom()); ++i) {
        const Action flight = ParabolaTo(3, position(), target, toBox ? kArcsToBox[i] : kArcsToButton[i]);
        // The sparkles leave 0.4 seconds apart and fly for 3, so the third lands after 3.8
        // seconds. Each one that lands counts by itself in callSubRemove.
        addSparkle(position())
            ->run(sequence(delay(0.4f * static_cast<float>(i)), flight, call([] { callSubRemove(); }), removeSelf()));
    }
}

int CFish::land(enPlayerID seat, bool coinSound, bool longAnimation, CBullet* bullet) {
    // Must precede runNumberEffect, which pays nothing for an ordinary fish that isn't marked as
    // caught.
    m_nState = kFishCaught;
    m_nCatchSeat = seat;
    const int credited = runNumberEffect(seat, coinSound);
    doCatchAction(seat, longAnimation, bullet);
    return credited;
}

// Doesn't mark the fish as caught. Except for a ticket fish, the state must already be kFishCaught
// here, or the number effect returns 0 without paying.
int CFish::landInBlast(enPlayerID seat) {
    m_nCatchSeat = seat;
    const int credited = runNumberEffect(seat, false);
    doCatchAction(kSeatPlayer, false, nullptr);
    return credited;
}

// Credits the catch and returns the amount, without the bullet bonus. The payout and the source
// must have been set by one of the setPlayerGet methods beforehand.
int CFish::runNumberEffect(enPlayerID seat, bool coinSound) {
    const int amount = payout();
    if (type() == kFishCallTicket) {
        const int tickets = m_stFishInfo.nReserve;
        // With coupons in reserve the ticket fish credits no coins; without any it pays like other
        // fish.
        if (tickets == 0) credit(seat, amount);
        level().playGameVoice(tickets == 0 ? amount : score(), amount, tickets, type(), seat);
        return amount;
    }
    if (m_nState != kFishCaught || type() == kFishBomb) return 0;
    credit(seat, amount);
    level().playGameVoice(score(), amount, m_stFishInfo.nReserve, realKind(), seat);
    CCoinManager::getSingleton().addOneCoin(seat, score(), position());
    // The coin sound follows the wish of this catch: kept on the fish, it would reach only the fish's next catch.
    if (seat == kSeatPlayer && coinSound && global().voicesFree()) playSound(kSoundCoin);

    CDataMgr& data = CDataMgr::instance();
    const CFort& fort = fortOf(seat);
    // Tested before double time, since the submarine's catches aren't doubled. The coins are
    // already credited; this sum is kept for endSubmarinePass to show.
    if (m_eBullSource == kSourceSubmarine) {
        money::increase(data.m_nSubTripPay, amount);
        showLargeNumber(seat, std::to_string(amount));
    } else if (fort.m_nCOMType == kCOMDoubleTime) {
        // A doubled payout of 400 reads as 200 + 200.
        showLargeNumber(seat, format(kTwoAmounts, amount / 2, amount / 2));
    } else {
        const bool earnsBonus = seat == kSeatPlayer && fort.m_nCOMType == kCOMNone;
        const int bonus = earnsBonus ? bulletBonus(fort.m_stFortInfo.score, score()) : 0;
        // Bypasses credit, so the bonus reaches the player's money but not the cannon's own total.
        if (bonus != 0) data.setPlayerAddMoney(seat, bonus);
        showNumber(seat, bonus != 0 ? format(kTwoAmounts, amount, bonus) : std::to_string(amount));
    }
    return amount;
}

void CFish::credit(enPlayerID seat, int amount) {
    CDataMgr::instance().setPlayerAddMoney(seat, amount);
    fortOf(seat).setOnceTotalMoney(amount);
}

Vec2 CFish::numberTarget(enPlayerID seat, Vec2 from) {
    // Indexed by seat, so the order must match enPlayerID: the number rises by 60 for the first
    // seat and moves sideways for the other two.
    constexpr Vec2 kAwayFromSeat[] = {{0, 60}, {60, 0}, {-60, 0}};
    return from + kAwayFromSeat[seat] * fitRatio();
}

void CFish::showNumber(enPlayerID seat, const std::string& text) {
    const float size = seat == kSeatPlayer ? 0.7f : 0.5f;
    // The fish has one label for all its catches. Without this, the vanish step of an earlier run
    // could hide the new number.
    m_pNumberLabel->stopAllActions();
    m_pNumberLabel->setText(text);
    place(m_pNumberLabel)
        .at(position())
        .scale(1)
        .rotation(fortOf(seat).rotation())
        .visible(true)
        .run(sequence(scaleTo(0.1f, size * fitRatio()), scaleTo(0.1f, (size - 0.1f) * fitRatio()),
                      moveTo(0.4f, numberTarget(seat, position())), vanish()));
}

// Makes a new label each time, which removes itself at the end, so several large numbers can be on
// screen together.
void CFish::showLargeNumber(enPlayerID seat, const std::string& text) const {
    addLabel(global().m_pFishNumberNode, text, font::kDoubleNumber)
        .at(position())
        .rotation(fortOf(seat).rotation())
        .run(sequence(scaleTo(0.15f, 1.2f * fitRatio()), scaleTo(0.1f, 0.8f * fitRatio()),
                      moveTo(0.4f, numberTarget(seat, position())), removeSelf()));
}

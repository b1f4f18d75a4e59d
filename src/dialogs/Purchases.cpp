/*
 * Turns a billing index into credited goods and a receipt that the boards draw from. credit()
 * holds one save scope while settle() picks a route by the index: diamond pack, other pack, bullet
 * or shop item. Packs bought with money pass through countMoney(), which feeds the totals and the
 * running activities, while bullets, spins and the shop items up to kLastCoinItem are charged
 * through spendDiamonds(). On each route a ConsumRecord is made before coins or diamonds change
 * and sent after they have, so that order must be kept. An empty result means that the index had
 * no item.
 */
#include "dialogs/Purchases.h"

#include "dialogs/Billing.h"
#include "dialogs/DialogUi.h"
#include "dialogs/ShopLayer.h"
#include "dialogs/UnlockBulletScorll.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace purchases {
namespace {

// The part of bought coins that is booked as principal: 10000 coins carry a principal of 9000.
constexpr float kPrincipalShare = 0.9f;
// A spin that costs 10 diamonds adds 1300 to the game principal.
constexpr int kTurntablePrincipalPerDiamond = 130;
constexpr int kMoneyPerShake = 1000;
constexpr int kFirstPackOnceFlag = 18;
constexpr int kMonthCardDailyFlag = 6;
constexpr int kPaymentStatistic = 71;

// Returns a reference without testing the pointer, so the player's seat must be filled before a
// purchase is settled. lobby() and scene() likewise expect their singletons to exist.
CFort& fort() {
    return *CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}

ClassicalMode& lobby() {
    return *ClassicalMode::getSingletonPtr();
}

CSceneManager& scene() {
    return *CSceneManager::getSingletonPtr();
}

// The number travels as a quoted string: flag 18 gives {"A1":"18"}.
void sendFlag(enNetMsg request, int flag) {
    CJniMgr::sendNetMsg(request, format(R"({"A1":"%d"})", flag));
}

// Money totals

void addTo(int& total, double paid) {
    // Adds as a double and cuts the sum to a whole number, so a total of 10 and a payment of 2.5
    // give 12. The fraction is not kept for the next payment.
    total = money::truncate(total + paid);
}

void countContinuousTopUp(double paid) {
    auto& data = CDataMgr::instance();
    auto& player = CDataMgr::player();
    // Called for its effect alone, before the payment is added and before the day index is read.
    CGlobal::getDayContinuous();
    addTo(player.nActContinuousRMBNum, paid);
    lobby().actCTBtnState();

    const int today = player.nActContinuousDay;
    // Outside the activity's days the entry is skipped, but the total still grows and the record
    // is still sent. std::ssize is signed, so a negative day compares correctly.
    if (today >= 0 && today < std::ssize(data.m_vecContinuousDay)) {
        const int rate = edition.isFan() ? gameConfig().rmbRate : 1;
        // Set from the running total rather than added to, so several payments in one day are not
        // counted twice. A total of 600 at rate 1 gives 6.
        data.m_vecContinuousDay[today].paid = money::multiply(player.nActContinuousRMBNum, rate) / 100;
    }
    data.setContinuousInfo();
    CJniMgr::sendNetMsg(kMsgContinuousRecord,
                        format(R"({"A1":"%d", "A2":"%s"})", scene().setActivityID(kActivityContinuousTopUp, false),
                               player.strActContinuous));
}

void ShakeRmbNum(int oldCost) {
    if (!scene().isActivityType(kActivityMoneyTree)) return;
    auto& player = CDataMgr::player();
    // The difference between the totals is what this purchase added. 2500 gives two shakes, and
    // the remaining 500 do not carry over to the next purchase.
    const int paid = money::subtract(player.nCostRmbNum, oldCost);
    if (paid >= kMoneyPerShake) player.nShakeNum.offset(paid / kMoneyPerShake);
    lobby().OpenShakeMark();
}

void countMoney(const stBillingInfo& item) {
    auto& player = CDataMgr::player();
    // The cast keeps the fraction, so 250 at a rate of 100 is 2.5. A rate of 0 counts as 1 and
    // cannot divide by zero.
    const double paid = static_cast<double>(item.billingPrice.value()) / std::max(gameConfig().rmbRate, 1);
    // Read before the total grows, since ShakeRmbNum() needs the old value to find what was added.
    const int oldCost = player.nCostRmbNum;
    addTo(player.nCostRmbNum, paid);
    addTo(player.nActRmbNum, paid);
    lobby().actTUBtnState(true);
    addTo(player.nActRmbNumRank, paid);

    if (scene().isActivityType(kActivityContinuousTopUp)) countContinuousTopUp(paid);
    ShakeRmbNum(oldCost);
    // The rank total above grows with every payment; only its report waits for the activity and a
    // connection. The report carries the total, so a later one also covers payments made offline.
    if (scene().isActivityType(kActivityTopUpRank) && CGlobal::getSingleton().m_bOnline) {
        CJniMgr::sendNetMsg(kMsgTopUpRank, format(R"({"A1":"%d","A2":"%d","A3":"%d,%d"})",
                                                  scene().setActivityID(kActivityTopUpRank, false),
                                                  player.nActRmbNumRank, player.level, player.m_nVipLevel));
    }
}

void spendDiamonds(int price) {
    // Raises the spent total along with the deduction, so a purchase must come through here just
    // once.
    money::increase(CDataMgr::player().nCostDiamondNum, price);
    CUIManager::getSingletonPtr()->spendDiamonds(price);
}

// Goods

/// The diamonds or coins of a pack. A first purchase uses up its double here, not at the board's OK, so that a
/// result closed by its X does not double the next purchase of the same pack too.
int takeAmount(const stBillingInfo& item, double multiplier) {
    // The multiplier covers the bonus as well: 100 with a bonus of 20 at 1.5 gives 180. The bonus
    // is read before the first-buy double is used up below.
    const int amount = money::truncate(money::add(item.commonDiamond.value(), billing::bonusOf(item)) * multiplier);
    if (billing::hasFirstBuyDouble(item)) {
        sendFlag(kMsgOnceFlag, item.nFirstBuy);
        billing::useFirstBuyDouble(item);
    }
    return amount;
}

void addBoughtCoins(int coins) {
    const int principal = money::truncate(static_cast<float>(coins) * kPrincipalShare);
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, coins, principal, 1, 3);
}

void celebrateCoins(int coins) {
    fort().showGetMoneyUI(coins, kShowMoneyPlain, true, kBannerSeconds, false);
    scene().runMoneyEffect(kSeatPlayer, kFountainSeconds);
}

void addSkill(stReceipt& receipt, const stBillingInfo& item, enSkillType skill) {
    // The receipt and the player's stock take the same count, so the board shows exactly what was
    // added.
    receipt.skills[skill] = billing::getSkillNum(item, skill);
    CUIManager::getSingletonPtr()->addSkillNum(kSeatPlayer, skill, receipt.skills[skill]);
}

void reportPayment(const stBillingInfo& item) {
    StatiHelper::isBuyPayFunc(kStatPayment, item.billingPrice.value(), std::to_string(item.billingId));
    StatiHelper::isStatFunc(kStatMessage, kPaymentStatistic);
}

void reportSpending(int id, int price) {
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, price, std::to_string(id));
}

std::optional<stReceipt> creditDiamondPack(int index, double multiplier) {
    // Set before the lookup, so it names the requested pack even when no such item is found.
    CDataMgr::instance().m_nBuyPackState = index;
    const auto* item = billing::item(index);
    if (!item) return std::nullopt;

    countMoney(*item);
    if (item->nMaxBuyNum != 0) SmallTools::setFlag(CDataMgr::player().strOnceBuyFlag, index);
    const stReceipt receipt{.diamonds = takeAmount(*item, multiplier)};
    // Comes after the purchase flag is set and the double is used up, so that the shop is rebuilt
    // from the new state.
    CShopLayer::rebuild();

    const ConsumRecord record;
    fort().setFortAddDiamond(receipt.diamonds);
    scene().runDiamondEffect(kSeatPlayer, kFountainSeconds);
    record.send(kRecordDiamondPack, static_cast<float>(item->billingPrice.value()) / 100);
    reportPayment(*item);
    return receipt;
}

/// Starts the month card, or takes the running card's reward of the day. True when it is a new card.
bool bookMonthCard() {
    // An end time of 0 means that no card is running.
    const bool isNew = CDataMgr::player().nYkPackEndTime == 0;
    if (isNew) {
        const int today = CGlobal::getInterTime(true);
        // The day is one number, year * 10000 + month * 100 + day, taken apart by division and
        // remainder. Months and days get no leading zero: the third month is sent as 3.
        CJniMgr::sendNetMsg(kMsgMonthCard,
                            format(R"({"A1":"%d-%d-%d"})", today / 10000, today % 10000 / 100, today % 100));
    } else {
        money::increase(CDataMgr::instance().m_nPackDlgCount);
    }
    // Sent for a new card as well as a running one, because the first day's reward comes with the
    // purchase.
    sendFlag(kMsgDailyFlag, kMonthCardDailyFlag);
    return isNew;
}

enConsumRecord recordOfPack(int index) {
    switch (index) {
        case kItemZbPack: return kRecordZbPack;
        case kItemWzPack: return kRecordWzPack;
        case kItemBwPack: return kRecordBwPack;
        case kItemFirstPack: return kRecordFirstPack;
        case kItemMonthCard: return kRecordMonthCard;
        default: return kRecordGoldPack;
    }
}

stReceipt unpackGoldPack(const stBillingInfo& item, double multiplier) {
    // Must be read before takeAmount(), which uses up the double. Asked afterwards, it would be
    // false and the shop would not be rebuilt.
    const bool firstPurchase = billing::hasFirstBuyDouble(item);
    const stReceipt receipt{.coins = takeAmount(item, multiplier)};
    if (firstPurchase) CShopLayer::rebuild();
    return receipt;
}

/// Hands out an item pack's extras and takes its button away; coins and diamonds are left to the caller.
stReceipt unpackItemPack(const stBillingInfo& item) {
    // In an item pack commonDiamond counts coins and presentDiamond counts diamonds, unlike a
    // diamond pack, where the first is the diamonds themselves.
    stReceipt receipt{.coins = item.commonDiamond.value(), .diamonds = item.presentDiamond.value()};
    if (item.billingId == kItemFirstPack) {
        addSkill(receipt, item, kSkillFreeze);
        addSkill(receipt, item, kSkillSpeed);
        lobby().setScPack(false);
        CDataMgr::player().m_bFirstPackOpen = true;
    } else if (item.billingId == kItemMonthCard) {
        for (const auto skill : kAllSkills) addSkill(receipt, item, skill);
        receipt.coupons = billing::kMonthCardCoupons;
        // Coupons are credited here, so the caller must not add receipt.coupons again.
        CDataMgr::instance().setPlayerAddCallTick(receipt.coupons);
        lobby().setYkPack(false);
    } else {
        if (edition.isFan()) lobby().setZblibShow();
        CUIManager::getSingletonPtr()->setZBPackVisible();
    }
    return receipt;
}

std::optional<stReceipt> creditPack(int index, double multiplier) {
    bool paid = true;
    if (index == kItemMonthCard) {
        // False for a running card: its daily reward is handed out without adding to the money
        // totals a second time.
        paid = bookMonthCard();
    } else if (index == kItemFirstPack) {
        sendFlag(kMsgOnceFlag, kFirstPackOnceFlag);
    } else if (billing::isItemPack(index)) {
        // Counts from kItemZbPack as entry 0. The first pack and the month card are caught by the
        // branches above and do not reach this subtraction.
        money::increase(CDataMgr::player().nZBPackDayNum[index - kItemZbPack]);
    }
    const auto* item = billing::item(index);
    if (!item) return std::nullopt;

    if (paid) countMoney(*item);
    // Only gold packs use the multiplier; an item pack gives its listed amounts.
    const stReceipt receipt = billing::isGoldPack(index) ? unpackGoldPack(*item, multiplier) : unpackItemPack(*item);

    const ConsumRecord record;
    // A gold pack leaves receipt.diamonds at 0, so this adds nothing for it.
    fort().setFortAddDiamond(receipt.diamonds);
    addBoughtCoins(receipt.coins);
    celebrateCoins(receipt.coins);
    record.send(recordOfPack(index), static_cast<float>(receipt.coins));
    reportPayment(*item);
    return receipt;
}

std::optional<stReceipt> buyShopItem(int id) {
    const auto* item = billing::shopItem(id);
    if (!item) return std::nullopt;

    const int price = item->billingPrice.value();
    const stReceipt receipt{.coins = money::add(item->commonDiamond.value(), item->presentDiamond.value())};
    const ConsumRecord record;
    // Items up to kLastCoinItem cost diamonds and book a principal with their coins. Later ones
    // take no diamonds here and add their coins without one.
    if (id <= billing::kLastCoinItem) {
        spendDiamonds(price);
        addBoughtCoins(receipt.coins);
    } else {
        CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, receipt.coins);
    }
    celebrateCoins(receipt.coins);
    record.send(kRecordGoldPack, static_cast<float>(receipt.coins));
    reportSpending(id, price);
    return receipt;
}

stReceipt buyBullet(int type) {
    CSoundManager::getSingleton().playEffect(kSoundReward);
    CDataMgr::player().bBulletLocked[type] = false;
    // Chosen before the chooser is refreshed, so that its frame moves onto the type just bought.
    fort().changeBullet(static_cast<enBulletType>(type));
    if (auto* chooser = CUnlockBulletScorll::current()) chooser->refreshSelectLockFort();
    CGlobal::sendGoldandDiamondToServer();

    const int price = billing::bulletPrice(type);
    const ConsumRecord record;
    spendDiamonds(price);
    record.send(kRecordBullet);
    // Adds the base back that settle() took off, so the report carries the billing index and not
    // the bullet type.
    reportSpending(kItemBulletBase + type, price);
    // An empty receipt and not std::nullopt: the purchase went through, and createPurchaseResult()
    // draws a board only for a receipt that is present.
    return {};
}

// The shop comes last and takes every index that the earlier tests refuse; one it does not know
// comes back as std::nullopt.
std::optional<stReceipt> settle(int index, double multiplier) {
    if (billing::isDiamondPack(index)) return creditDiamondPack(index, multiplier);
    if (index >= billing::kFirstPack && index <= kItemMonthCard) return creditPack(index, multiplier);
    if (billing::isBulletItem(index)) return buyBullet(index - kItemBulletBase);
    return buyShopItem(index);
}

}  // namespace

std::optional<stReceipt> credit(int index, double multiplier) {
    // The spend counters, the goods and the price are saved together, or a kill between them keeps only some.
    const CDataMgr::SaveScope oneSave;
    const auto receipt = settle(index, multiplier);
    // Runs for an empty receipt too, inside the scope opened above.
    CDataMgr::instance().saveData();
    return receipt;
}

void buyTurntable() {
    // The price and the spin that it buys reach the disk in one save.
    const CDataMgr::SaveScope oneSave;
    // Read once, so that the charge, the principal and the report all use the same price.
    const int price = CUIManager::getSingletonPtr()->m_TurnTableDiamond.value();
    const ConsumRecord record;
    spendDiamonds(price);
    fort().addSignleTurntable();
    record.send(kRecordLuckyTurntable);
    CDataMgr::instance().addGamePrincipal(money::multiply(kTurntablePrincipalPerDiamond, price));
    reportSpending(kItemTurntable, price);
}

}  // namespace purchases

#pragma once

#include "foundation/Config.h"
#include "foundation/SkillType.h"

/// Questions about what is on sale and what the player has bought already.
namespace billing {

inline constexpr int kLastDiamondPack = 15;
inline constexpr int kFirstPack = 19;
inline constexpr int kLastGoldPack = 28;
inline constexpr int kLastCoinItem = 114;  // of the built-in shop
inline constexpr int kMonthCardCoupons = 200;

constexpr bool isDiamondPack(int index) {
    return index >= 0 && index <= kLastDiamondPack;
}
constexpr bool isItemPack(int index) {
    return index >= kItemZbPack && index <= kItemFirstPack;
}
constexpr bool isGoldPack(int index) {
    return index >= kFirstPack && index <= kLastGoldPack && !isItemPack(index);
}
constexpr bool isBulletItem(int id) {
    return id >= kItemBulletBase + 1 && id <= kItemBulletBase + 9;
}

/// An item of the billing table, and one of the built-in shop; null when it is not on sale.
const stBillingInfo* item(int index);
const stBillingInfo* shopItem(int id);

int bulletPrice(int type);
int getSkillNum(const stBillingInfo& item, enSkillType skill);

/// Whether the item's first purchase, which pays its base amount twice, is still to come.
bool hasFirstBuyDouble(const stBillingInfo& item);
void useFirstBuyDouble(const stBillingInfo& item);
/// What comes on top of the base amount.
int bonusOf(const stBillingInfo& item);
/// A once-only item that has been bought.
bool isSoldOut(const stBillingInfo& item);

/// The billing index to offer a player who is out of coins, or who needs that many diamonds; 0 when nothing fits.
int goldOffer();
int diamondOffer(int needed);

}  // namespace billing

/*
 * Looks items up in the billing table and the built-in shop, and combines them with the purchase
 * flags in the player's record. The first-purchase double decides both the bonus of a pack and
 * which pack is offered first. The flags are strings addressed by position, so those positions
 * must not shift between saves.
 */
#include "dialogs/Billing.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"

namespace billing {
namespace {

constexpr int kLastOfferedGoldPack = 26;

/// The server's once-only flags behind the first-purchase doubles.
constexpr int kFirstDiamondFlag = 9;
constexpr int kDiamondFlagCount = 8;
constexpr int kFirstGoldFlag = 19;
constexpr int kGoldFlagCount = 6;

const stBillingInfo* lookUp(const std::map<int, stBillingInfo>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

/// The item's character of the first-purchase flags: eight for diamond packs, then six for gold packs.
std::optional<int> firstBuySlot(const stBillingInfo& item) {
    const auto among = [&](int first, int count) { return item.nFirstBuy >= first && item.nFirstBuy < first + count; };
    if (isDiamondPack(item.billingId) && among(kFirstDiamondFlag, kDiamondFlagCount)) {
        return item.nFirstBuy - kFirstDiamondFlag;
    }
    if (isGoldPack(item.billingId) && among(kFirstGoldFlag, kGoldFlagCount)) {
        // Gold flags follow the eight diamond ones: flag 21 gives 8 + 21 - 19 = 10. Diamond flags
        // 9 to 16 give 0 to 7.
        return kDiamondFlagCount + item.nFirstBuy - kFirstGoldFlag;
    }
    return std::nullopt;
}

}  // namespace

const stBillingInfo* item(int index) {
    return lookUp(CFileManager::getSingleton().m_mapBillingInfo, index);
}

const stBillingInfo* shopItem(int id) {
    return lookUp(Config::m_mapShopInfo, id);
}

// A type that the shop does not list is priced 0.
int bulletPrice(int type) {
    const auto* bullet = shopItem(kItemBulletBase + type);
    return bullet ? bullet->billingPrice.value() : 0;
}

int getSkillNum(const stBillingInfo& item, enSkillType skill) {
    // The string holds one digit for each skill, at the position of its enum value, so a count
    // cannot exceed 9. A string too short for the skill gives 0.
    const auto position = static_cast<std::size_t>(skill);
    return position < item.strSkillNum.size() ? SmallTools::toInt(item.strSkillNum.substr(position, 1)) : 0;
}

bool hasFirstBuyDouble(const stBillingInfo& item) {
    const auto slot = firstBuySlot(item);
    return slot && !SmallTools::isFlagSet(CDataMgr::player().strFirstDia, *slot);
}

void useFirstBuyDouble(const stBillingInfo& item) {
    if (const auto slot = firstBuySlot(item)) SmallTools::setFlag(CDataMgr::player().strFirstDia, *slot);
}

// While the double is open, the bonus equals the base amount: a base of 100 with a present of 20
// adds 100, later 20. Ask before `useFirstBuyDouble`, which ends the double.
int bonusOf(const stBillingInfo& item) {
    return (hasFirstBuyDouble(item) ? item.commonDiamond : item.presentDiamond).value();
}

bool isSoldOut(const stBillingInfo& item) {
    return item.nMaxBuyNum != 0 && SmallTools::isFlagSet(CDataMgr::player().strOnceBuyFlag, item.billingId);
}

// Takes the lowest gold pack whose double is still open; without one, the loop runs on and leaves
// the highest pack on sale.
int goldOffer() {
    int offer = 0;
    for (int index = kFirstPack; index <= kLastOfferedGoldPack; ++index) {
        const auto* pack = item(index);
        if (!pack || !isGoldPack(index)) continue;
        offer = index;
        if (hasFirstBuyDouble(*pack)) break;
    }
    return offer;
}

int diamondOffer(int needed) {
    std::vector<stBillingInfo> packs;
    for (int index = 0; index <= kLastDiamondPack; ++index) {
        if (const auto* pack = item(index); pack && !isSoldOut(*pack)) packs.push_back(*pack);
    }
    if (packs.empty()) return 0;
    // Packs with an open double push out the others, even if one of those would cover the need
    // better.
    if (std::ranges::any_of(packs, hasFirstBuyDouble)) std::erase_if(packs, std::not_fn(hasFirstBuyDouble));

    // The first pack in sorted order whose base amount covers the need is offered, bonus not
    // counted. If none does, the last one is.
    std::ranges::stable_sort(packs, PackVecCom);
    const auto enough = std::ranges::find_if(packs, [=](auto& pack) { return pack.commonDiamond.value() >= needed; });
    return (enough == packs.end() ? packs.back() : *enough).billingId;
}

}  // namespace billing

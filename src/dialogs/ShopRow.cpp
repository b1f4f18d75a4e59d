#include "dialogs/ShopRow.h"

#include "dialogs/Billing.h"
#include "dialogs/DialogUi.h"
#include "foundation/Edition.h"
#include "foundation/SmallTools.h"

using namespace engine;

namespace {

/// Where a row's pieces stand, in fractions of the row or in points from its bottom-left corner.
struct RowLook {
    bool te, su, coinList, diamondList;
    float w, h;
};

std::string amountText(const stBillingInfo& item, int amount) {
    // Packs count their coins in coins, whichever list shows them: their first amount is always coins.
    return format(localText(billing::isDiamondPack(item.billingId) ? "RedPacket_02" : "RedPacket_01"), amount);
}

/// `priceLeft` is where the price begins.
void addAmount(Node* row, const RowLook& look, const stBillingInfo& item, float priceLeft) {
    auto amount = addLabel(row, amountText(item, item.commonDiamond.value()), font::kYellowNumber).anchor(0, 1);
    if (look.te) {
        amount.at(look.w / 2 - 55, 80).scale(0.6f);
    } else if (look.su && look.coinList) {
        amount.at(look.w / 2 - 60, 82).scale(0.6f);
    } else {
        amount.at(look.w / 2 - 50, 82).scale(look.coinList ? 0.55f : 0.6f);
    }
    // Our amounts are written out in words: a long one is narrowed to end before the price on the top band.
    amount.fitWidth(priceLeft - 6 - amount->x());
}

/// The bonus tag, or the first purchase's double, which shows the amount once more.
void addBonus(Node* row, const RowLook& look, const stBillingInfo& item) {
    const int bonus = billing::bonusOf(item);
    if (bonus <= 0) return;

    auto tag = addSprite(row, "uishop_001.png").anchor(0, 0.5f).z(1);
    tag.at(look.su ? Vec2{0.3f * look.w, 0.3f * look.h} : Vec2{0.35f * look.w, 0.3f * look.h});
    const auto [tw, th] = tag->size();
    if (look.coinList && item.billingId == kItemGoldEgg) {
        auto line = addText(tag, localText("shop_tit"), "Arial", 25).wrap(400).color(kYellow).anchor(0, 0.5f);
        line.at(look.su ? -0.4f * tw : -1.4f * tw, th / 2).scale(look.su ? 0.85f : 1);
        return;
    }
    auto text =
        billing::isItemPack(item.billingId) ? format(localText("RedPacket_02"), bonus) : amountText(item, bonus);
    addLabel(tag, text, font::kZengGoldNum).anchor(0, 0.5f).at(look.su ? 65 : tw + 5, th / 2);
}

void addMarks(Node* row, const RowLook& look, const stBillingInfo& item) {
    const auto [w, h] = std::pair(look.w, look.h);
    // A gold pack's double is told by its own flags in whichever list shows it, as its purchase pays it.
    if (billing::hasFirstBuyDouble(item)) {
        addSprite(row, "uishop_Fishresh.png").at(0.17f * w, 0.16f * h).z(1).run(forever(pulse(1.05f, 1, 0.8f)));
    }
    if (!look.coinList && item.nMaxBuyNum > 0) {
        if (!item.sNewPlayerIco.empty()) {
            auto mark = addSprite(row, item.sNewPlayerIco).anchor(0, 0.5f).z(1);
            mark.scale(look.te ? 0.85f : 0.6f).at(look.te ? Vec2{20, h - 20} : Vec2{32, h - 8});
        }
        addSprite(row, "uishop_XianGou.png").at(0.17f * w, 0.16f * h).z(1);
    }
    if (item.bRecommend)
        addSprite(row, "roundDia.png").anchor(0, 0.5f).at(look.te ? Vec2{-10, 0.7f * h} : Vec2{-1, h - 27});
    if (!item.sPayTypeIco.empty()) {
        const Vec2 at = edition.is(Edition::kPuRes) ? Vec2{0.8f * w, 14} : Vec2{0.3f * w, look.te ? -10.0f : 10.0f};
        addSprite(row, item.sPayTypeIco).anchor(0, 0.5f).at(at).z(1);
    }
}

/// Returns where the price begins.
float addPrice(Node* row, const RowLook& look, const stBillingInfo& item) {
    const char* priceFont = look.te ? font::kShopNumber : font::kDiamondNum;
    const float w = look.w;
    const int price = item.billingPrice.value();
    if (item.billingId >= kItemFirstBuiltIn) {
        auto label = addNumber(row, price, priceFont).anchor(0, 0);
        auto icon = addSprite(row, look.te ? "DataIcon1.png" : "uishop_DimondIcon.png").anchor(0.5f, 0);
        if (look.te) {
            label.scale(0.9f).at(0.8f * w, 70);
            icon.scale(0.7f).at(0.75f * w, 55);
        } else {
            label.scale(0.65f).at(0.78f * w, look.su ? 73 : 75);
            icon.scale(0.4f).at(0.75f * w, look.su ? 64 : 65);
        }
        return icon->bounds().minX();
    }
    auto label = addLabel(row, withCurrency(SmallTools::ConverNumToString(price * 0.01)), priceFont).anchor(0.5f, 0);
    if (look.te) {
        label.scale(0.9f).at((look.coinList ? 0.8f : 0.9f) * w, 70);
    } else if (look.coinList) {
        label.scale(0.8f).at(0.84f * w, look.su ? 73 : 76);
    } else {
        // The corners' edition lowers the price in its diamond list alone.
        label.at(0.82f * w, look.su && look.diamondList ? 73 : 76);
    }
    return label->bounds().minX();
}

}  // namespace

Placed<Sprite> addShopRow(Node* list, const stBillingInfo& item, CShopLayer::enList shownIn) {
    auto row = addSprite(list, "uishop_dia0.png").scale(0.95f);
    const bool inCoinList = shownIn == CShopLayer::kCoinList;
    const RowLook look{edition.isTeVi(), edition.is(Edition::kSuRes),
                       inCoinList,       shownIn == CShopLayer::kDiamondList,
                       row->width(),     row->height()};
    addSprite(row, item.goodsIco).at(0.15f * look.w, 0.5f * look.h).scale(look.te ? 1 : inCoinList ? 0.9f : 0.7f);
    const float priceLeft = addPrice(row, look, item);
    addAmount(row, look, item, priceLeft);
    addBonus(row, look, item);
    addMarks(row, look, item);
    return row;
}

#include "dialogs/ShopRow.h"

#include "dialogs/Billing.h"
#include "dialogs/DialogUi.h"
#include "foundation/Edition.h"
#include "foundation/SmallTools.h"

using namespace engine;

namespace {

/// On the row's picture: the goods to the left of the text, the price on its button to the right.
constexpr float kTextLeft = 116;
constexpr float kTextWidth = 146;
constexpr Vec2 kPriceAt{307, 52};

std::string amountText(const stBillingInfo& item, int amount) {
    return format(localText(billing::isDiamondPack(item.billingId) ? "RedPacket_02" : "RedPacket_01"), amount);
}

void addAmount(Node* row, const stBillingInfo& item) {
    addLabel(row, amountText(item, item.commonDiamond.value()), font::kYellowNumber)
        .anchor(0, 0.5f)
        .at(kTextLeft, (billing::bonusOf(item) > 0 ? 0.7f : 0.52f) * row->height())
        .scale(0.6f)
        .fitWidth(kTextWidth);
}

void addBonus(Node* row, const stBillingInfo& item) {
    const int bonus = billing::bonusOf(item);
    if (bonus <= 0) return;

    auto plus = addSprite(row, "uishop_001.png").anchor(0, 0.5f).scale(0.7f).at(kTextLeft, 0.36f * row->height());
    const Vec2 beside{plus->bounds().maxX(), plus->y()};
    const float room = kTextLeft + kTextWidth - beside.x;
    if (item.billingId == kItemGoldEgg) {
        addText(row, localText("shop_tit"), 25).color(kYellow).anchor(0, 0.5f).at(beside).fitWidth(room);
    } else {
        // An item pack's bonus is diamonds, on top of its coins.
        const auto text =
            billing::isItemPack(item.billingId) ? format(localText("RedPacket_02"), bonus) : amountText(item, bonus);
        addLabel(row, text, font::kZengGoldNum).anchor(0, 0.5f).at(beside).scale(0.8f).fitWidth(room);
    }
}

void addMarks(Node* row, const stBillingInfo& item, bool inCoinList) {
    const bool te = edition.isTeVi();
    const auto [w, h] = row->size();
    if (billing::hasFirstBuyDouble(item)) {
        addSprite(row, "uishop_Fishresh.png").atFraction(0.17f, 0.16f).z(1).run(forever(pulse(1.05f, 1, 0.8f)));
    }
    if (!inCoinList && item.nMaxBuyNum > 0) {
        addSprite(row, "uishop_XianGou.png").atFraction(0.17f, 0.16f).z(1);
        if (!item.sNewPlayerIco.empty()) {
            auto mark = addSprite(row, item.sNewPlayerIco).anchor(0, 0.5f).z(1);
            mark.scale(te ? 0.85f : 0.6f).at(te ? Vec2{62, h - 20} : Vec2{70, h - 16});
        }
    }
    if (item.bRecommend) addSprite(row, "roundDia.png").anchor(0, 0.5f).at(te ? Vec2{-10, 0.7f * h} : Vec2{-1, h - 27});
    if (!item.sPayTypeIco.empty()) {
        const Vec2 at = edition.is(Edition::kPuRes) ? Vec2{0.8f * w, 14} : Vec2{0.3f * w, te ? -10 : 10};
        addSprite(row, item.sPayTypeIco).anchor(0, 0.5f).at(at).z(1);
    }
}

void addPrice(Node* row, const stBillingInfo& item) {
    constexpr Vec2 kDigitsDrop{0, 8};  // the price fonts hang below their line
    const bool te = edition.isTeVi();
    const char* priceFont = te ? font::kShopNumber : font::kDiamondNum;
    const int price = item.billingPrice.value();
    if (item.billingId >= kItemFirstBuiltIn) {
        addSprite(row, te ? "DataIcon1.png" : "uishop_DimondIcon.png").fitWidth(22).at(kPriceAt - Vec2{24, 0});
        addNumber(row, price, priceFont).fitWidth(46).at(kPriceAt + Vec2{10, 0} + kDigitsDrop * 0.75f);
    } else {
        addLabel(row, withCurrency(SmallTools::ConverNumToString(price * 0.01)), priceFont)
            .scale(0.9f)
            .fitWidth(66)
            .at(kPriceAt + kDigitsDrop);
    }
}

}  // namespace

Placed<Sprite> addShopRow(Node* list, const stBillingInfo& item, bool inCoinList) {
    auto row = addSprite(list, "uishop_dia0.png").scale(0.95f);
    addSprite(row, item.goodsIco).atFraction(0.15f, 0.5f).scale(edition.isTeVi() ? 1 : inCoinList ? 0.9f : 0.7f);
    addAmount(row, item);
    addBonus(row, item);
    addMarks(row, item, inCoinList);
    addPrice(row, item);
    return row;
}

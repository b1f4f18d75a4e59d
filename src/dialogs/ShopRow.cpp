#include "dialogs/ShopRow.h"

#include "dialogs/Billing.h"
#include "dialogs/DialogUi.h"
#include "foundation/Edition.h"
#include "foundation/SmallTools.h"

using namespace engine;

namespace {

std::string amountText(const stBillingInfo& item, int amount) {
    return format(localText(billing::isDiamondPack(item.billingId) ? "RedPacket_02" : "RedPacket_01"), amount);
}

void addAmount(Node* row, const stBillingInfo& item, bool inCoinList) {
    const float middle = row->width() / 2;
    auto amount = addLabel(row, amountText(item, item.commonDiamond.value()), font::kYellowNumber).anchor(0, 1);
    if (edition.isTeVi()) {
        amount.at(middle - 55, 80).scale(0.6f);
    } else if (edition.is(Edition::kSuRes) && inCoinList) {
        amount.at(middle - 60, 82).scale(0.6f);
    } else {
        amount.at(middle - 50, 82).scale(inCoinList ? 0.55f : 0.6f);
    }
}

void addBonus(Node* row, const stBillingInfo& item) {
    const int bonus = billing::bonusOf(item);
    if (bonus <= 0) return;

    const bool su = edition.is(Edition::kSuRes);
    auto tag = addSprite(row, "uishop_001.png").anchor(0, 0.5f).atFraction(su ? 0.3f : 0.35f, 0.3f).z(1);
    const Vec2 beside{su ? 65 : tag->width() + 5, tag->height() / 2};
    const float room = row->width() - tag->x() - beside.x - 12;
    if (item.billingId == kItemGoldEgg) {
        addText(tag, localText("shop_tit"), 25).color(kYellow).anchor(0, 0.5f).at(beside).fitWidth(room);
    } else {
        // An item pack's bonus is diamonds, on top of its coins.
        const auto text = billing::isItemPack(item.billingId) ? format(localText("RedPacket_02"), bonus)
                                                              : amountText(item, bonus);
        addLabel(tag, text, font::kZengGoldNum).anchor(0, 0.5f).at(beside).fitWidth(room);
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
            mark.scale(te ? 0.85f : 0.6f).at(te ? Vec2{20, h - 20} : Vec2{32, h - 8});
        }
    }
    if (item.bRecommend) addSprite(row, "roundDia.png").anchor(0, 0.5f).at(te ? Vec2{-10, 0.7f * h} : Vec2{-1, h - 27});
    if (!item.sPayTypeIco.empty()) {
        const Vec2 at = edition.is(Edition::kPuRes) ? Vec2{0.8f * w, 14} : Vec2{0.3f * w, te ? -10 : 10};
        addSprite(row, item.sPayTypeIco).anchor(0, 0.5f).at(at).z(1);
    }
}

void addPrice(Node* row, const stBillingInfo& item, bool inCoinList) {
    const bool te = edition.isTeVi();
    const bool su = edition.is(Edition::kSuRes);
    const char* priceFont = te ? font::kShopNumber : font::kDiamondNum;
    const float w = row->width();
    const int price = item.billingPrice.value();

    if (item.billingId >= kItemFirstBuiltIn) {
        auto label = addNumber(row, price, priceFont).anchor(0, 0);
        label.scale(te ? 0.9f : 0.65f).at(te ? Vec2{0.8f * w, 70} : Vec2{0.78f * w, su ? 73 : 75});
        auto icon = addSprite(row, te ? "DataIcon1.png" : "uishop_DimondIcon.png").anchor(0.5f, 0);
        icon.scale(te ? 0.7f : 0.4f).at(0.75f * w, te ? 55 : su ? 64 : 65);
        return;
    }
    auto label = addLabel(row, withCurrency(SmallTools::ConverNumToString(price * 0.01)), priceFont).anchor(0.5f, 0);
    if (te) {
        label.scale(0.9f).at((inCoinList ? 0.8f : 0.9f) * w, 70);
    } else {
        label.scale(inCoinList ? 0.8f : 1).at((inCoinList ? 0.84f : 0.82f) * w, su ? 73 : 76);
    }
}

}  // namespace

Placed<Sprite> addShopRow(Node* list, const stBillingInfo& item, bool inCoinList) {
    auto row = addSprite(list, "uishop_dia0.png").scale(0.95f);
    addSprite(row, item.goodsIco).atFraction(0.15f, 0.5f).scale(edition.isTeVi() ? 1 : inCoinList ? 0.9f : 0.7f);
    addAmount(row, item, inCoinList);
    addBonus(row, item);
    addMarks(row, item, inCoinList);
    addPrice(row, item, inCoinList);
    return row;
}

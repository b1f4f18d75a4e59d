// The boards that offer one billing item, drawn as cards under its price.

#include "dialogs/Billing.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/DialogUi.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"

using namespace engine;

namespace {

constexpr float kCardsBelowTop = 180;
// The month card's cards are 121 wide; an amount a day reads as a label inside one, well clear of its rims.
constexpr float kDailyAmountWidth = 90;

struct ItemPack {
    enBoardDlgId board;
    enBillingItem index;
    const char* title;
    float titleAboveTop;
};

// Each row ties a board id to its billing item and title. createZBPackDialog finds its row by the
// board id, so the order here is free.
constexpr ItemPack kItemPacks[] = {
    {kDlgZbPackOffer, kItemZbPack, "ZbPackTit.png", 120},
    {kDlgWzPackOffer, kItemWzPack, "WzPackTit.png", 150},
    {kDlgBwPackOffer, kItemBwPack, "BwPackTit.png", 150},
    {kDlgFirstTopUpOffer, kItemFirstPack, "ScPackTit.png", 120},
};

/// The pushing pay-prompt modes move the price out of its frame, into a corner.
bool priceInCorner() {
    return isAnyOf(CGlobal::getSingleton().m_nPayPromptMode, kPayPromptAutoOffer, kPayPromptDisguised);
}

// Gives the whole drop or nothing. A title set 110 above the top with a drop of 20 stands at 90
// when the price is in the corner, and at 110 otherwise.
float titleDrop(float drop) {
    return priceInCorner() ? drop : 0;
}

// Adds the price and adjusts the frame that the caller has already made for it. Both places are
// passed in, because the pay-prompt mode decides here which one is used. The label is returned so
// that the caller can still scale it.
Placed<BitmapLabel> addPrice(Node* board, const stBillingInfo& item, Sprite* frame, Vec2 at, Vec2 corner) {
    const enPayPromptMode mode = CGlobal::getSingleton().m_nPayPromptMode;
    // The price is stored in hundredths, and integer division drops the remainder: 600 reads as 6.
    const std::string amount = std::to_string(item.billingPrice.value() / 100);
    // One sign only, where the edition writes it, also when the pushing modes add theirs to teResEn's.
    const bool withSign = priceInCorner() || edition.is(Edition::kTeResEn);
    auto label = addLabel(board, withSign ? withCurrency(amount) : amount, font::kDiamondNum).z(1).at(at);
    if (priceInCorner()) {
        // The frame stays on the board but becomes fully transparent.
        frame->setOpacity(0);
        label.at(corner).opacity(mode == kPayPromptDisguised ? 70 : 100);
    } else if (mode == kPayPromptSingleButton) {
        // In this mode the price keeps its place in the frame, and both are only dimmed.
        frame->setOpacity(100);
        label.opacity(100);
    }
    return label;
}

// The amount and caption are children of the card, so a caller can move, scale or turn the
// finished card and they follow.
Placed<Sprite> addCard(Node* board, const char* frame, int amount, const char* captionKey) {
    auto card = addSprite(board, frame);
    addNumber(card, amount, font::kZengGoldNum).scale(0.8f).atFraction(0.5f, 0.15f);
    addLabel(card, localText(captionKey), font::kZengGoldNum).scale(0.8f).atFraction(0.5f, 0.3f);
    return card;
}

Placed<Sprite> addCoinCard(Node* board, int amount) {
    return addCard(board, "PackCardMoney.png", amount, "PackMDTit1");
}

Placed<Sprite> addDiamondCard(Node* board, int amount) {
    auto card = addSprite(board, "PackCardDiamond.png");
    // The amount is written out in words, so a long one is narrowed to its card.
    addLabel(card, format(localText("RedPacket_02"), amount), font::kZengGoldNum)
        .scale(0.8f)
        .fitWidth(0.9f * card->width())
        .atFraction(0.5f, 0.18f);
    return card;
}

/// A gold or diamond pack: its price, its base amount and, when it has one, its bonus on a second card.
void addAmountOffer(Node* board, float top, const stBillingInfo& item, Placed<Sprite> (*addAmountCard)(Node*, int),
                    float priceX) {
    const float y = top - kCardsBelowTop;
    // Without a bonus the single card stands near the middle, at x -5. With one, the base card
    // moves to -100, the bonus card takes 100, and the picture between them stands at 0.
    const int bonus = billing::bonusOf(item);
    addPrice(board, item, addSprite(board, "PackCardTit.png").at(-5, top - 80), {priceX, top - 70}, {-190, -120});
    addAmountCard(board, item.commonDiamond.value()).at(bonus > 0 ? -100 : -5, y);
    if (bonus <= 0) return;

    addSprite(board, "uishop_001.png").at(0, y);
    addAmountCard(board, bonus).at(100, y);
    if (billing::hasFirstBuyDouble(item)) addSprite(board, "uishop_Fishresh.png").at(100, top - 120).z(1);
}

/// Returns how many of the three it added.
int addSkillCards(Node* board, float top, const stBillingInfo& item) {
    struct Place {
        float x, belowTop, scale, rotation;
        int z;
    };
    // Indexed by the skill's value, so the rows must keep that order. belowTop is subtracted from
    // the top edge of the box, and the higher z puts the first two cards in front of the third.
    constexpr Place kPlaces[kSkillCount] = {{50, 190, 0.7f, -5, 1}, {75, 190, 0.7f, -10, 1}, {150, 180, 0.9f, 5, 0}};
    int added = 0;
    for (const auto skill : kAllSkills) {
        const int count = billing::getSkillNum(item, skill);
        // A skill that the item lacks leaves its place empty; the other cards do not close up.
        if (count == 0) continue;
        const Place& spot = kPlaces[skill];
        auto card = addSprite(board, format("PackCardSkill%d.png", skill));
        card.at(spot.x, top - spot.belowTop).scale(spot.scale).rotation(spot.rotation).z(spot.z);
        addLabel(card, format("X%d", count), font::kGoldNum).scale(0.7f).atFraction(0.5f, 0.18f);
        ++added;
    }
    return added;
}

/// One day's share of the month card: the icon, with its amount a day hanging below it.
Placed<Sprite> addDailyAmount(Node* board, const char* icon, Vec2 at, float iconScale, std::string_view pattern,
                              int amount, float labelDrop, float labelScale) {
    // The label hangs on the icon and inherits its scale, which is why the width limit is divided
    // by it: at 0.7 a limit of about 129 inside the icon is 90 on the board. The negative fraction
    // puts the label below the icon's lower edge, by that share of the icon's height.
    auto picture = addSprite(board, icon).scale(iconScale).at(at);
    // Our amounts a day are written out in full, so a long one is narrowed to fit inside its card.
    addLabel(picture, format(pattern, amount, localText("PackTitDay")), font::kZengGoldNum)
        .scale(labelScale)
        .fitWidth(kDailyAmountWidth / iconScale)
        .atFraction(0.5f, -labelDrop);
    return picture;
}

}  // namespace

void CBoardDlg::createGetMoneyBuy() {
    m_nOfferedIndex = billing::goldOffer();
    // There may be no item for the index; the board then gets the plain title and no cards.
    const auto* item = billing::item(m_nOfferedIndex);
    if (item && billing::hasFirstBuyDouble(*item)) {
        addTitle("ScDoubleTit.png", 0, 110 - titleDrop(20));
    } else {
        addTitle("notEnMoneyTit.png", -30, 90 - titleDrop(20));
    }
    if (item) addAmountOffer(this, m_boxSize.height / 2, *item, addCoinCard, -47);
}

void CBoardDlg::createGetDiamondBuy() {
    // Takes the needed amount and resets it to 0 in one step, so that a later offer does not reuse
    // this shortage.
    m_nOfferedIndex = billing::diamondOffer(std::exchange(CDataMgr::instance().m_nNeedDiamond, 0));
    const auto* item = billing::item(m_nOfferedIndex);
    if (item && billing::hasFirstBuyDouble(*item)) {
        addTitle("ScDoubleTit.png", -5, 110 - titleDrop(30));
    } else {
        addTitle("boardTitle_exitGame.png", -5, 140 - titleDrop(30));
    }
    if (item) addAmountOffer(this, m_boxSize.height / 2, *item, addDiamondCard, -45);
}

// Draws a pack of coins, diamonds and, where the item has them, skill cards. The id must be one of
// the boards in kItemPacks, because the row found is used straight away.
void CBoardDlg::createZBPackDialog(int id) {
    const ItemPack& pack = *std::ranges::find(kItemPacks, id, &ItemPack::board);
    const float top = m_boxSize.height / 2;
    const float y = top - kCardsBelowTop;
    m_nOfferedIndex = pack.index;
    addTitle(pack.title, 0, pack.titleAboveTop - titleDrop(30)).scale(0.9f);
    const auto* item = billing::item(pack.index);
    // Without a billing item the board keeps only its title.
    if (!item) return;

    const bool english = edition.is(Edition::kTeResEn);
    const bool japanese = edition.is(Edition::kTeResRb);
    const Vec2 priceAt = japanese ? Vec2{-145, top - 75} : Vec2{english ? -95 : -75, top - 73};
    addPrice(this, *item, addSprite(this, "ScPackMoneyTit.png").at(0, top - 80), priceAt, {190, -115})
        .scale(japanese  ? 0.7f
               : english ? 0.9f
                         : 1);

    // Laid out first as a plain pair, coins at -100 and diamonds at 100 with the plus between
    // them. This stands as it is when the item has no skill cards.
    auto plus = addSprite(this, "PackCardAdd.png").at(0, y);
    auto coins = addCoinCard(this, item->commonDiamond.value()).at(-100, y).z(1);
    auto diamonds = addCard(this, "PackCardDiamond.png", item->presentDiamond.value(), "PackMDTit2").at(100, y);
    const int skillCards = addSkillCards(this, top, *item);
    if (skillCards == 0) return;

    // Skill cards take the right half, so both amounts shrink and move left. They now stand only
    // 75 apart, and the coins' z of 1 keeps them in front of the diamonds.
    coins.at(-165, y - 10).scale(0.7f).rotation(-10);
    diamonds.at(-90, y).scale(0.9f).rotation(5);
    // With all three skill cards the leftmost stands at x 50, so the plus moves left into the gap
    // after the diamonds. With fewer it stays at 0.
    if (skillCards == kSkillCount) plus.at(-15, y);
}

// The overload without an id draws the month card, whose amounts are all given per day.
void CBoardDlg::createZBPackDialog() {
    const float top = m_boxSize.height / 2;
    m_nOfferedIndex = kItemMonthCard;
    addTitle("YkPackTit.png", 0, 120);
    const auto* item = billing::item(kItemMonthCard);
    if (!item) return;

    const bool raised = edition.is(Edition::kTeResRb);
    // Excludes kTeResRb, so the two flags are never both true and each position below picks one of
    // three layouts.
    const bool te = edition.isTeVi() && !raised;
    auto frame = addSprite(this, "YkPackCardTit.png").at(0, top - (raised ? 60 : 65));
    if (te || raised) frame.scale(0.9f);
    const Vec2 priceAt = raised ? Vec2{-147, top - 47} : te ? Vec2{-147, top - 60} : Vec2{-165, top - 58};
    addPrice(this, *item, frame, priceAt, {200, top - 50}).scale(te || raised ? 0.65f : 0.7f);

    // Six card backs in two rows of three. The amounts added below are laid over them: coins,
    // diamonds and coupons in the upper row, the skills in the lower one.
    for (const float y : {top - 125, top - 220}) {
        for (const float x : {-130.0f, 0.0f, 130.0f}) addSprite(this, "BullCardBack.png").scale(0.45f).at(x, y);
    }
    addDailyAmount(this, "uishop_money1.png", {-130, top - 115}, 1, "%d/%s", item->commonDiamond.value(), 0.1f, 1.1f)
        .z(1);
    addDailyAmount(this, "dimond2.png", {0, top - (te ? 120 : 115)}, te ? 0.8f : 1, "%d/%s",
                   item->presentDiamond.value(), te ? 0.1f : 0.05f, te ? 0.7f : 1.2f);
    // The coupon count is a fixed billing constant, unlike the other amounts, which are read from
    // the item.
    addDailyAmount(this, "callIcon1.png", {130, top - 120}, 0.7f, "%d/%s", billing::kMonthCardCoupons,
                   te ? 0.25f : 0.3f, 0.8f);
    for (const auto skill : kAllSkills) {
        // Skills 0, 1 and 2 fall at x -130, 0 and 130, matching the columns of the card backs. A
        // count of 0 is still drawn here, whereas addSkillCards leaves it out.
        addDailyAmount(this, kSkillIcons[skill], {130.0f * (skill - 1), top - 210}, 0.7f, "X %d/%s",
                       billing::getSkillNum(*item, skill), 0.15f, 0.9f);
    }
}

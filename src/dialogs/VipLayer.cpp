#include "dialogs/VipLayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "dialogs/DialogUi.h"
#include "dialogs/ShopLayer.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

enum Button : int { kClose = 0, kPrevious = 1, kNext = 2, kRecharge = 3 };

constexpr int kLevelCount = kVipSpending.size();
constexpr float kCardWidth = 660;
constexpr int kLevelUpCoins = 2000;  // for each VIP level
constexpr int kLevelUpDiamonds = 50;
constexpr int kBaseTowerTasks = 5;

Placed<Sprite> addLevelBadge(Node* parent, int level, float numberHeight = 0.5f) {
    auto badge = addSprite(parent, "VipTit.png");
    addNumber(badge, level, font::kYellowNumber).scale(1.3f).atFraction(1.3f, numberHeight);
    return badge;
}

Placed<Sprite> addBenefit(Node* card, const char* caption, const std::string& value, float height) {
    auto line = addSprite(card, caption).scale(0.8f).atFraction(-0.1f, height);
    addLabel(line, value, font::kYellowNumber).atFraction(1.9f, 0.5f);
    return line;
}

/// The "AddTop" caption of a card, and the width that it may take beside its card's amount.
struct Caption {
    Node* label;
    float room;
};

/// `card` is the right half of the level's card.
Caption fillCard(Node* card, int level) {
    const bool te = edition.isTeVi();
    const bool mo = edition.isMo();
    addLevelBadge(card, level, 0.53f).atFraction(-0.1f, te ? 0.85f : 0.89f);

    constexpr float kBonusRow = 0.4f;
    auto bonus = addSprite(card, "UpgradeTit.png").scale(0.79f).atFraction(-0.35f, 0.65f);
    addSprite(bonus, "DataIcon0.png").atFraction(1.2f, kBonusRow);
    // Each amount is narrowed to the room between its icon and the next, which the closer places leave small.
    const float room = bonus->width() * (mo ? 0.35f : 0.4f);
    addNumber(bonus, level * kLevelUpCoins, font::kYellowNumber)
        .atFraction(mo ? 1.55f : 1.6f, kBonusRow)
        .fitWidth(2 * room - 56);
    addSprite(bonus, "DataIcon1.png").atFraction(mo ? 1.9f : 2.1f, kBonusRow);
    addNumber(bonus, level * kLevelUpDiamonds, font::kYellowNumber)
        .atFraction(mo ? 2.15f : 2.4f, kBonusRow)
        .fitWidth(mo ? 2 * bonus->width() * 0.25f - 40 : 2 * room);

    if (level >= 2) addBenefit(card, "DailyTit1.png", format("X%d", level), 0.47f);
    if (gameConfig().isTowerNum)
        addBenefit(card, "vip_TowerTaskFree.png", std::to_string(level + kBaseTowerTasks), 0.3f);

    const int price = money::multiply(kVipSpending[level - 1] / 100, gameConfig().rmbRate);
    auto caption = addText(card, localText("AddTop"), "Arial", 35).color(kYellow).atFraction(-0.2f, te ? 0.13f : 0.08f);
    constexpr float kGap = 4;
    if (mo) {
        // The amount begins just right of the centre line, so a long caption is narrowed to end before it.
        addLabel(card, format("%dR", price), font::kScore).scale(1.2f).anchor(0, 0.5f).at(5, 0.12f * card->height());
        return {caption, 2 * (5 - kGap - caption->x())};
    }
    if (te) {
        // The amount is centred right of the caption and grows to its left, so the caption ends before it.
        auto amount =
            addLabel(card, withCurrency(std::to_string(price)), font::kShopNumber).scale(1.2f).atFraction(0.25f, 0.15f);
        const float amountLeft = amount->x() - 0.5f * amount->width() * amount->scale();
        return {caption, 2 * (amountLeft - kGap - caption->x())};
    }
    return {caption, std::numeric_limits<float>::infinity()};
}

}  // namespace

VipLayer* VipLayer::create() {
    return engine::create<VipLayer>();
}

stVipProgress VipLayer::createBarDate() {
    const int rate = edition.isFan() ? std::max(gameConfig().rmbRate, 1) : 1;
    const int paid = money::multiply(CDataMgr::player().nCostRmbNum, rate);
    int reached = 0;
    while (reached < kLevelCount - 1 && paid >= money::multiply(kVipSpending[reached], rate)) ++reached;

    const int goal = money::multiply(kVipSpending[reached], rate);
    return {reached, std::max(money::subtract(goal, paid), 0), std::clamp(100.0f * paid / goal, 0.0f, 100.0f)};
}

bool VipLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    sheet::kDialog.load();
    addColorLayer(this, shade(200));
    auto root = addNode(this).at(Convertor::m_curSize.center()).scale(Convertor::m_fEqualRatio);
    Sprite* panel = addHalves(root, "spr/VipDialog.spr").right;

    const stVipProgress progress = createBarDate();
    createHeader(panel, progress);
    m_pager.attach(createVipContents(panel), kLevelCount, kCardWidth, progress.reached);
    createButtons(panel);
    if (edition.isTeVi()) {
        addSprite(panel, "AlieniconTop.png").atFraction(0.01f, 0.799f).z(100);
        addSprite(panel, "Alieniconbuttom.png").atFraction(0.67f, 0.1f).z(100);
    }
    addTouchDispatcher();
    CGlobal::getSingleton().m_bLobbyReady = true;
    return true;
}

void VipLayer::createHeader(Node* panel, const stVipProgress& progress) {
    const bool te = edition.isTeVi();
    const float h = panel->height();
    addSprite(panel, "VipComTit.png").at(0, (te ? 0.9f : 0.86f) * h).scale(te ? 0.6f : 1);

    auto toGo = addSprite(panel, "TopTit.png").at(0, (te ? 0.73f : 0.75f) * h);
    const int missing = progress.missing / 100;
    if (edition.is(Edition::kTeResEn)) {
        addLabel(toGo, format("Y%d", missing), font::kShopNumber).at(15, 0.7f * toGo->height());
    } else if (te || edition.isMo()) {
        addNumber(toGo, missing, edition.isMo() ? font::kWhiteNumber : font::kShopNumber)
            .scale(te ? 1 : 0.8f)
            .atFraction(edition.is(Edition::kTeResRb) ? 0.05f : 0.38f, 0.7f);
    }

    auto bar = add(panel, ProgressTimer::create(picture("RadPar.png")));
    if (te) {
        bar.scale(1, 1.1f).at(0, 0.65f * h - 2);
    } else {
        bar.scale(1.1f).at(0, 0.69f * h + 1);
    }
    bar->setKind(ProgressTimer::Kind::kBar);
    bar->setMidpoint({0, 0.5f});
    bar->setChangeRate({1, 0});
    bar->setPercentage(progress.percent);
    addLevelBadge(bar, progress.reached).scale(0.7f).atFraction(-0.3f, 0.5f);
    addLevelBadge(bar, progress.reached + 1).scale(0.7f).atFraction(1.2f, 0.5f);
}

Node* VipLayer::createVipContents(Node* panel) {
    const bool te = edition.isTeVi();
    const float height = 0.6f * panel->height();
    const float width = 2 * panel->width() - (te ? 117 : 133);
    auto window = add(panel, make<ClipNode>()).at(-kCardWidth / 2, 32).z(100);
    window->setClipRect({0, 0, width, height - 5});

    auto strip = addNode(window);
    std::vector<Caption> captions;
    for (int i = 0; i < kLevelCount; ++i) {
        const Vec2 centre = Vec2{kCardWidth * (i + 0.5f), height / 2} + (te ? Vec2{-5, -15} : Vec2{});
        captions.push_back(fillCard(addHalves(strip, "spr/VipDialog_Slider.spr", centre).right, i + 1));
    }
    // Every card's caption takes the size that the longest amount leaves it, so that it does not change from card
    // to card.
    const float room = std::ranges::min(captions, {}, &Caption::room).room;
    for (const Caption& caption : captions) place(caption.label).fitWidth(room);
    return strip;
}

void VipLayer::createButtons(Node* panel) {
    const bool te = edition.isTeVi();
    const auto [w, h] = panel->size();
    const auto handler = [this](Node* sender) { menuCallBack(sender); };
    auto menu = addMenu(panel).z(101);
    // The page hands the buttons their touches, so that it also hears a swipe that begins on one.
    menu->setTouchEnabled(false);
    m_pTouchTarget = menu;

    addButton(menu, "X.png", "", handler).tag(kClose).at(te ? Vec2{w - 20, 0.75f * h} : Vec2{w - 10, 0.85f * h});
    for (const Button tag : {kPrevious, kNext}) {
        const auto arrow = [=] { return place(picture("arrow.png")).flipX(tag == kNext); };
        const float side = tag == kNext ? 1 : -1;
        add(menu, CUIButton::create(arrow(), arrow(), "", handler))
            .tag(tag)
            .scale(te ? 0.7f : 1)
            .at(te ? Vec2{0.9f * w * side, 0.3f * h} : Vec2{0.87f * w * side, 0.38f * h});
    }
    addRectButton(menu, "ui_chongzhi.png", handler).tag(kRecharge).scale(1.2f).at(0, 5);
}

bool VipLayer::touchBegan(const Touch& touch) {
    m_pager.touchBegan(touch.location);
    return CNoTouchLayer::touchBegan(touch);
}

void VipLayer::touchEnded(const Touch& touch) {
    const int page = m_pager.page();
    CNoTouchLayer::touchEnded(touch);
    const auto next = m_pager.touchEnded(touch.location);
    // A press of an arrow that has just turned the card is not a swipe as well, however far the finger drifted.
    if (next && m_pager.page() == page && SwipePager::inSwipeArea(touch.location)) NextPageSpec(*next);
}

void VipLayer::NextPageSpec(bool next) {
    // To the card's own place rather than a card's width on from wherever the strip is, so that a swipe during a
    // move still ends on a card.
    m_pager.turn(next);
}

void VipLayer::menuCallBack(Node* sender) {
    const int tag = sender->tag();
    if (tag == kPrevious || tag == kNext) return NextPageSpec(tag == kNext);

    ClassicalMode::getSingletonPtr()->m_bPopupOpen = false;
    removeFromParent();
    sheet::kDialog.unload();
    if (tag == kRecharge) CShopLayer::open(CShopLayer::kDiamondList);
}

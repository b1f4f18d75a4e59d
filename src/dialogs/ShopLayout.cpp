// The shop's panel, tabs and lists. Everything stands on the panel's right half, whose left edge is the centre line.

#include "dialogs/Billing.h"
#include "dialogs/ShopLayer.h"
#include "dialogs/ShopRow.h"
#include "foundation/Edition.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"

using namespace engine;

namespace {

constexpr int kPackListOnly = 1;  // values of stBillingInfo::nShopListFlag
constexpr int kBothLists = 2;
// A list gets room for at least this many lines, so one slot and six slots give the same height.
constexpr int kMinLines = 3;

struct TabLook {
    const char* face;
    const char* cover;
    Vec2 at;  // in fractions of the half panel
};

// The rows of each table follow the order of enList, which is the index. A negative x lies left of
// the centre line. The te edition is tested first and the plain table serves whatever matches
// neither test.
TabLook tabLook(CShopLayer::enList list) {
    constexpr TabLook kPlain[] = {{"button1.png", "button0.png", {-0.4f, 0.83f}},
                                  {"button1.png", "button0.png", {-0.75f, 0.83f}},
                                  {"button1.png", "button0.png", {0.75f, 0.83f}}};
    constexpr TabLook kTeVi[] = {{"buttonGold.png", "buttonGold_0.png", {-0.77f, 0.89f}},
                                 {"buttondDiamond.png", "buttondDiamond _0.png", {-0.52f, 0.88f}},
                                 {"buttonGold.png", "buttonGold_0.png", {0.77f, 0.9f}}};
    constexpr TabLook kSu[] = {{"botton0.png", "botton1.png", {-0.77f, 0.84f}},
                               {"botton2.png", "botton3.png", {-0.5f, 0.84f}},
                               {"botton0.png", "botton1.png", {0.75f, 0.83f}}};
    return (edition.isTeVi() ? kTeVi : edition.is(Edition::kSuRes) ? kSu : kPlain)[list];
}

/// A glow behind the pack tab.
void addPackMarker(Node* panel) {
    // This position is written apart from the one in tabLook, so moving the pack tab means
    // changing both.
    auto marker = addSprite(panel, "uishop_008.png").atFraction(0.75f, edition.isTeVi() ? 0.88f : 0.83f);
    marker.run(forever(pulse(1.05f, 1, 0.8f)));
    addSprite(marker, "CallMinRing.png").centered().scale(0.17f).z(-1).run(spin(3, -360));
}

void addOrnaments(const Halves& panel) {
    const float top = panel.size.height - 25;
    auto leftCorner = addSprite(panel.left, "shopTit_Case.png").at(20, top);
    addSprite(panel.right, "shopTit_Case.png").at(panel.size.width - 20, top).flipX();
    addSprite(leftCorner, "clock.png").atFraction(0.8f, 0.8f).scale(0.7f).z(-1);
    addSprite(panel.right, "decoration.png").at(0.86f * panel.size.width, 60);
}

}  // namespace

// The menu has to exist before the three lists are made, because createTab adds each tab's button
// to it. On this panel x = 0 is the centre line, so pieces placed there span both halves.
void CShopLayer::initUI(Node* root) {
    const bool te = edition.isTeVi();
    const Halves halves = addHalves(root, "spr/shopDialog.spr");
    Sprite* panel = halves.right;
    const auto [w, h] = halves.size;
    if (te) {
        // Each half moves one point towards the other.
        halves.left.at(1, 0);
        halves.right.at(-1, 0);
        addOrnaments(halves);
    }
    addSprite(panel, "shopTit.png").anchor(0.5f, 0).at(0, (te ? 0.9f : 0.83f) * h).z(2);

    m_pTouchTarget = addMenu(panel).z(1);
    addButton(m_pTouchTarget, "X.png", "", [this](Node* sender) { menuCallBack(sender); })
        .tag(kCloseTag)
        .at(te ? Vec2{w - 30, 0.95f * h} : Vec2{w - 20, 0.85f * h});
    createShop(panel);
    createItem(panel);
    createNew(panel);

    // Both banners stand on the same spot and setVisibleEnglish shows one of them. Elsewhere the
    // pointers stay null, which that method checks.
    if (edition.isFan()) {
        const Vec2 at = te ? Vec2{0, 0.8f * h} : Vec2{5, 0.77f * h};
        m_pGoldBanner = addSprite(panel, "buyGold.png").at(at).scale(te ? 1.5f : 1.3f);
        m_pDiamondBanner = addSprite(panel, "buyDiamond.png").at(at).scale(te ? 1.5f : 1.3f);
    }
}

int CShopLayer::setShopGoldInfo() {
    const auto& items = Config::m_mapShopInfo;
    // upper_bound finds the first id past the last coin item, so the distance counts that item
    // too: with ids 3, 5 and 9 and a last coin item of 5, the result is 2.
    return static_cast<int>(std::distance(items.begin(), items.upper_bound(billing::kLastCoinItem)));
}

void CShopLayer::createShop(Node* panel) {
    Items items;
    for (const auto& [id, item] : Config::m_mapShopInfo) {
        if (id <= billing::kLastCoinItem && item.nShopListFlag != kPackListOnly) items.push_back(&item);
    }
    // The slots include pack-only items that were left out above, so they can outnumber the rows,
    // which leaves room below the last one.
    createList(panel, kCoinList, items, setShopGoldInfo());
}

void CShopLayer::createItem(Node* panel) {
    Items items;
    for (int id = 0; id <= billing::kLastDiamondPack; ++id) {
        const auto* item = billing::item(id);
        // Ids without an item give null and are passed over. Sold-out items go before the slots
        // are counted, so this list shrinks with them.
        if (item && item->nShopListFlag != kPackListOnly && !billing::isSoldOut(*item)) items.push_back(item);
    }
    createList(panel, kDiamondList, items, static_cast<int>(items.size()));
}

void CShopLayer::createNew(Node* panel) {
    Items items;
    for (int id = 0; id <= kItemFirstPack; ++id) {
        // Two ranges of ids count as packs: the diamond packs, and those from kFirstPack on. Other
        // ids become null and fall out in the next test.
        const auto* item = billing::isDiamondPack(id) || id >= billing::kFirstPack ? billing::item(id) : nullptr;
        if (item && (item->nShopListFlag == kPackListOnly || item->nShopListFlag == kBothLists)) items.push_back(item);
    }
    // Tested before the sold-out packs are dropped: when all are sold out, the tab is still built
    // over an empty list.
    if (items.empty()) return;

    // Counted before the erasure, so the list keeps its height as packs sell out: eight packs with
    // two sold show six rows in room for four lines.
    const int slots = static_cast<int>(items.size());
    std::erase_if(items, [](auto* item) { return billing::isSoldOut(*item); });
    createList(panel, kPackList, items, slots);
    addPackMarker(panel);
}

void CShopLayer::createList(Node* panel, enList list, const Items& items, int slots) {
    constexpr int kFirstRowTag[] = {10, 50, 50};
    const bool te = edition.isTeVi();
    const float pitch = te ? 100 : 105;
    const float firstLineBelowTop = 0.62f * (te ? 80 : 90);
    // The panel is only half of the dialog, hence twice its width.
    const Size viewSize{std::trunc(2 * panel->width() - (te ? 210 : 100)),
                        std::trunc((te ? 0.62f : 0.6f) * panel->height())};
    const int count = static_cast<int>(items.size());

    // Outside the te edition seven slots take four lines, 4 * 105 = 420 points; two slots get
    // three lines, 315, or the view's height if that is more.
    auto* container = make<Node>();
    // Never lower than its view, so that a short list starts at the top of the view rather than below it.
    container->setSize({viewSize.width, std::max(pitch * std::max((slots + 1) / 2, kMinLines), viewSize.height)});
    for (int i = 0; i < count; ++i) {
        const int line = i / 2;
        const Vec2 at{(i % 2 == 0 ? 0.25f : 0.75f) * viewSize.width,
                      container->height() - firstLineBelowTop - pitch * line};
        auto row = addShopRow(container, *items[i], list).at(at).tag(kFirstRowTag[list] + i);
        // The id is kept beside the row, so a tap needs no decoding of the tag.
        m_lists[list].rows.push_back({row, items[i]->billingId});
    }

    auto view = add(panel, ScrollView::create(viewSize, container, ScrollView::Direction::kVertical));
    view.at(-viewSize.width / 2, 60).z(100);
    // The shop's own touch methods forward to the view, which would otherwise take touches by
    // itself as well.
    view->setTouchEnabled(false);
    view->setContentOffset(view->minOffset());
    m_lists[list].view = view;
    createTab(panel, list);
}

void CShopLayer::createTab(Node* panel, enList list) {
    constexpr const char* kNames[] = {"uishop_006.png", "uishop_005.png", "uishop_007.png"};
    const TabLook look = tabLook(list);
    // Makes a new node at each call, because the button's two states each need their own. The pack
    // tab is mirrored.
    const auto face = [&] { return place(picture(look.face)).flipX(list == kPackList); };

    auto tab = add(m_pTouchTarget,
                   CUIButton::create(face(), face(), kNames[list], [this](Node* sender) { menuCallBack(sender); }));
    tab.tag(kFirstTabTag + list).anchor(0.5f, 1).at(panel->point(look.at.x, look.at.y));
    auto cover = addSprite(tab, look.cover).centered().flipX(list == kPackList).color(grey(130)).z(2);
    // The cover lies over the button and hides its name, so it carries the name again.
    addSprite(cover, kNames[list]).centered();
    m_lists[list].tab = tab;
    m_lists[list].cover = cover;
}

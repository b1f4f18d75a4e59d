/*
 * Lays out the ranking dialog: the board, the column headings, the buttons, and for each tab a
 * button with a scrolling list. init builds the fixed parts, while addTab makes one tab at a time
 * and returns its parts to the caller. All is placed relative to m_pBoard, the right half, so x =
 * 0 is the middle of the whole board and negative values reach into the left half. The editions
 * differ in sizes and places, and the lists have to stay in line with the headings.
 */
#include <cmath>

#include "activities/ActRankLayer.h"
#include "activities/ActivityPanel.h"
#include "dialogs/DialogUi.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/SmallTools.h"
#include "foundation/UIButton.h"

using namespace engine;

namespace {

// Spans both halves less a margin, cut to whole units: a half 500 wide gives a list of 930, or 920
// in the te/vi group, where it is also lower to leave room for the header strip.
Size listSize(Size half) {
    if (edition.isTeVi()) return {std::trunc(2 * half.width - 80), std::trunc(0.4f * half.height)};
    return {std::trunc(2 * half.width - 70), std::trunc(0.55f * half.height)};
}

/// The rows are narrower than the list in the te/vi group.
float rowsWidth(Size half) {
    // For a half 500 wide that is 828 instead of 920.
    return (edition.isTeVi() ? 0.9f : 1) * listSize(half).width;
}

// Looked up on each call, so setBtnTit gets the other title once the switch has changed.
const char* couponTabKey() {
    return CDataMgr::player().m_strSwitchWM == "0" ? "allCoupon1" : "allCoupon";
}

/// The first tab is the coupon ranking; the others follow the table of activities.
std::string tabTitle(int index) {
    // Index 0 never reaches the table below, so the kind of the table's first entry has no effect
    // on the titles.
    if (index == 0) return localText(couponTabKey());
    switch (clampedAt(CDataMgr::instance().m_stActivityInfo, index).activityType) {
        case kActivityBarrage: return localText("ActRankTxt1");
        case kActivityMatch:
        case kActivityContest: return localText("ActRankTxt2");
        case kActivityTopUpRank: return localText("ActRankTxt3");
        case kActivityTower: return localText("ActRankTxt4");
        // A kind of activity without a ranking title gives a blank tab, not an error.
        default: return {};
    }
}

}  // namespace

bool ActRankLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    addColorLayer(this, kPanelShade);
    const Halves halves = addWideBoard(addNode(this).at(Convertor::m_tCenterPt).scale(Convertor::m_fEqualRatio));
    if (edition.isTeVi()) {
        // Moves each half one unit towards the other, so that they meet more closely at the seam.
        halves.left->setPosition(halves.left->position() + Vec2(1, 0));
        halves.right->setPosition(halves.right->position() - Vec2(1, 0));
    }
    // Has to be set before the two calls below, which place everything on it.
    m_pBoard = halves.right;
    addHeadings();
    addButtons();
    scheduleUpdate();
    return true;
}

void ActRankLayer::addHeadings() {
    const auto [w, h] = m_pBoard->size();
    const bool teVi = edition.isTeVi();
    m_pTitle = addSprite(m_pBoard, "rank_paihangbang.png").atFraction(0, teVi ? 0.83f : 0.88f).scale(0.9f);

    const float listWidth = listSize(m_pBoard->size()).width;
    // The strip behind the column titles. It starts at the same -0.819 of the width as the list in
    // addList, so change both together; the titles get z 1 to stand above it.
    if (teVi) add(m_pBoard, ColorLayer::create({128, 42, 42}, {2 * w - 158, 39})).at(-0.819f * w, 0.51f * h);
    const auto addColumnTitle = [&](const char* key, float x) {
        return addText(m_pBoard, localText(key), "Arial", 28)
            .atFraction(x, teVi ? 0.55f : 0.69f)
            .color(kYellow)
            .z(teVi ? 1 : 0);
    };
    addColumnTitle("ranking", -0.5f);
    addColumnTitle("rankName", 0);
    m_pValueTitle = addColumnTitle("rankValue", 0.5f);

    m_pTowerTime = addText(m_pBoard, "", "Arial", 20)
                       .wrap(400)
                       .at(edition.isMo() ? Vec2(0.55f * w, 0.07f * h) : Vec2(0, 0.7f * h));
    // Wrapped 60 units narrower than the list, so that a long tip breaks before the list's edges.
    m_pTowerTip = addText(m_pBoard, "", "Arial", 20)
                      .wrap(listWidth - 60)
                      .atFraction(0, edition.isMo() ? 0.77f : 0.63f)
                      .color(kYellow);
}

void ActRankLayer::addButtons() {
    const auto [w, h] = m_pBoard->size();
    m_pTouchTarget = m_pMenu = addMenu(m_pBoard);
    addButton(m_pMenu, "X.png", "", [this](Node*) { close(); })
        .at(edition.isTeVi() ? Vec2(w - 20, 0.8f * h) : Vec2(w - 10, 0.85f * h))
        .tag(kCloseButton);

    const char* face = edition.isTeVi() ? "OkButton.png" : "ui_rectbtn.png";  // the button's picture named over it
    m_pRankBtn = addOkButton(m_pMenu, face, [this](Node*) { pressRankButton(); }).at(0, 0.03f * h).tag(kRankButton);
    // The title and the countdown are children of the board, not of the button, so moving or
    // hiding the button does not take them along.
    m_pRefreshTitle = addSprite(m_pBoard, "ui_RefreshTit.png").at(m_pRankBtn->position());
    m_pCountdown = addLabel(m_pBoard, "00:00", font::kBlueTime).at(0, 20).hidden();

    auto views = addButton(m_pMenu, "cutuverBtn.png", "TowerRankBtnTit0.png", [this](Node*) { switchTowerView(); });
    views.at(-0.8f * w, 0.8f * h).tag(kTowerButton);
    // Replaces the place just set, for this edition alone.
    if (edition.isMo()) views.at(-0.85f * w, 0.9f * h).scale(0.8f);
    views->setNameScale(0.7f);
    views->setBtnNamePos(edition.isMo() ? 30 : 20, 0);
    m_pTowerBtn = views;
}

ScrollView* ActRankLayer::addList() {
    const auto [w, h] = m_pBoard->size();
    Size view = listSize(m_pBoard->size());
    auto* container = make<Node>();
    // The height starts at 0 because no rows exist yet; it has to grow with the rows before there
    // is anything to scroll.
    container->setSize({rowsWidth(m_pBoard->size()), 0});
    // With a half 500 wide the list runs from -460 to 470, nearly centred on the board.
    Vec2 corner(-0.92f * w, 0.11f * h);
    if (edition.isTeVi()) {
        // Under the header strip, as wide as it: from -w the rows' columns would stand well left of their titles.
        view.width = container->width();
        corner = {-0.819f * w, 0.11f * h};
    }
    return add(m_pBoard, ScrollView::create(view, container, ScrollView::Direction::kVertical)).at(corner).z(100);
}

// Each tab gets a list of its own, but all the lists lie on the same spot, so no more than one
// should be visible at a time.
ActRankLayer::stScroRank ActRankLayer::addTab(int index) {
    const Size size(0.4f * m_pBoard->width(), 50);
    const Vec2 firstTab = m_pBoard->point(-0.74f, 0.77f);
    const auto look = [&](const char* name) { return NineSlice::create(name, size); };
    auto* item = MenuItem::create(look("rank_listview_title.9.png"), look("rank_listview_titledown.9.png"),
                                  [this, index](Node*) { pressTab(index); });
    auto button = add(m_pMenu, item).at(firstTab + Vec2(140 * index, 0)).scale(0.8f).tag(kFirstTab + index);
    // Covers the button's own picture while it is visible, so hiding it makes the tab look
    // selected. The title lies one level higher and stays readable either way.
    auto unselectedLook = add(button, look("rank_listview_titledown.9.png")).centered().z(1);
    // Shrunk only where a long title would run past its tab.
    auto title = addText(button, tabTitle(index), "Arial", 20).centered().fitWidth(0.9f * size.width).z(2);
    // The values must follow the order of the fields in stScroRank.
    return {addList(), button, unselectedLook, title};
}

// Renames the first tab alone, as its title depends on a switch in the player's data. Before any
// tab exists it does nothing.
void ActRankLayer::setBtnTit() {
    if (!m_vecTabs.empty()) m_vecTabs.front().title->setText(tabTitle(0));
}

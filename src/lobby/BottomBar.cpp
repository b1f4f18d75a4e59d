// The bar along the lobby's bottom edge: the player's portrait, name and money, the small buttons and the go button.

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

// The values are more than names: they index m_pMoneyLabels, m_fMoneyRoom and the amounts in
// DateUpdateUI, number the DataIcon pictures and multiply the step in moneyPlace. A change of
// order or a new kind has to be carried through all of these.
enum MoneyKind : int { kCoins = 0, kDiamonds = 1, kCoupons = 2 };

// Counted in the portrait button's own units, like the positions it is subtracted from, so it
// shrinks and grows with the button.
constexpr float kMoneyGap = 8;  // between an amount and what follows it

/// Where a money icon and its label stand in the portrait button.
struct MoneyPlace {
    Vec2 icon;
    Vec2 label;
};

// Fractions of the portrait's size above 1 put the money to the right of it. The kind serves as a
// factor, so coins stay at the base point and diamonds move one step along the row: with a
// portrait 100 wide, the last pair gives icons at x 130 and 355. Coupons have a place of their own
// and leave before that sum.
MoneyPlace moneyPlace(Size p, int kind) {
    const Vec2 across(kind, 0);
    if (edition.isTeVi()) {
        if (kind == kCoupons) return {p.point(2.3f, 0.45f), p.point(2.5f, 0.5f)};
        return {p.point(1, 0.1f) + across * 300, p.point(1.2f, 0.17f) + across * 300};
    }
    if (edition.is(Edition::kSuRes)) {
        if (kind == kCoupons) return {p.point(3.5f, 0.7f), p.point(4, 0.79f)};
        return {p.point(1.35f, 0.25f) + across * 200, p.point(1.55f, 0.37f) + across * 220};
    }
    if (kind == kCoupons) return {p.point(2.8f, 0.7f), p.point(3, 0.77f)};
    return {p.point(1.3f, 0.3f) + across * 225, p.point(1.45f, 0.37f) + across * 230};
}

float moneyIconScale() {
    return edition.isTeVi() ? 1.5f : 1;
}

// Used both when the labels are built and at each refresh, so that the size fitMoneyLabels
// measures is the size DateUpdateUI starts from.
float moneyLabelScale() {
    return edition.isTeVi() ? 1.3f : 1;
}

/// Adds the two halves and returns the right one, which carries the buttons.
Node* addBarHalves(Node* root) {
    const auto [w, h] = Convertor::m_curSize;
    const float r = Convertor::m_fEqualRatio;
    auto left = addSprite(root, "downMenuDialog0.png").anchor(1, 0.5f);
    auto right = addSprite(root, "downMenuDialog0.png").anchor(0, 0.5f).flipX(edition.isMirror());
    // The left half ends at the middle plus the overlap and the right half starts at the middle
    // minus it, so they share twice the value: 3 gives 6 units at a ratio of 1, while 0 lets them
    // just touch.
    const auto join = [&, w = w, h = h](float overlap, float height, float scale) {
        left.at(w / 2 + overlap * r, height * h).scale(scale * r);
        right.at(w / 2 - overlap * r, height * h).scale(scale * r);
    };
    if (edition.isTeVi()) {
        join(1, 0.05f, 0.9f);
        left.flipX();
    } else if (edition.is(Edition::kSuRes)) {
        join(3, 0.07f, 0.9f);
        left.flipX();
    } else {
        join(0, 0.08f, 0.7f);
    }
    return right;
}

void addEditMark(Node* portrait) {
    auto mark = addSprite(portrait, "edtorBut.png").atFraction(0.9f, 0.1f).scale(1.2f);
    auto text = addText(mark, localText("editButton"), "Arial", 20).centered();
    if (edition.isTeVi()) {
        mark.at(0, portrait->height() * 0.2f);
        text.atFraction(0.66f, 0.35f).scale(1.4f);
    }
}

/// Returns the label of the level.
Placed<BitmapLabel> addVipMark(Node* portrait) {
    auto mark = addSprite(portrait, "VIP.png").atFraction(0.1f, 0.95f);
    auto title = addSprite(mark, "VipUITit.png").atFraction(0.3f, 0.5f);
    if (!edition.isTeVi()) return addNumber(mark, 0, font::kMoneyNumberVip).atFraction(0.7f, 0.8f).scale(0.4f);
    mark.scale(0.8f);
    title.atFraction(0.35f, 0.65f).scale(1.5f);
    return addNumber(mark, 0, font::kMoneyNumber).atFraction(0.65f, 0.8f).scale(0.6f);
}

/// Returns the label of the name.
Placed<TextLabel> addNamePlate(Node* portrait) {
    auto name = addText(portrait, CDataMgr::player().m_strNickName, "Arial", 30).atFraction(1.5f, 0.7f);
    // This edition gets neither frame nor plate, so fitMoneyLabels finds no frame end there and
    // goes by the icons and the go button alone.
    if (edition.is(Edition::kSuRes)) return name.atFraction(2, 0.75f);

    // fitMoneyLabels finds this frame by its picture's name, so a new picture has to be changed
    // there too.
    auto frame = addSprite(portrait, "downMenuDialog1.png").atFraction(2.38f, 0.5f).scale(1.5f, 1.1f).z(-2);
    auto plate = addSprite(portrait, "nameDialog.png").atFraction(1.8f, 0.7f).z(-1);
    if (edition.is(Edition::kRoRes)) {
        frame.atFraction(1.82f, 0.4f).scale(1, 1.2f);
    } else if (edition.isTeVi()) {
        frame.atFraction(1.82f, 0.35f).scale(0.95f);
        plate.atFraction(1.5f, 0.5f);
        name.atFraction(1.5f, 0.5f);
    }
    return name;
}

}  // namespace

// The order matters: the money labels and the go button have to stand at their final places before
// the room between them is measured. The top bar, its buttons and the money tree button must exist
// already, since one edition places a small button by them.
void ClassicalMode::buildBottomBar() {
    Node* bar = addBarHalves(m_pBottomRoot);
    auto menu = addMenu(bar).z(3);
    buildPortrait(menu, bar->size());
    Node* go = buildGoButton(menu, bar->size());
    m_pGoButton = go;
    buildSmallButtons(menu, bar->size());
    fitMoneyLabels(go);
}

// This only measures and stores the room for each amount; DateUpdateUI applies it at every
// refresh. Anything moved afterwards calls for a new measurement.
void ClassicalMode::fitMoneyLabels(Node* go) {
    // A long amount would run into what follows it in its row: an icon, the end of the name frame or the go button.
    // It shrinks to end short of the nearest.
    Node* portrait = m_pMoneyLabels[kCoins]->parent();
    std::vector<Rect> obstacles;
    for (Node* child : portrait->children()) {
        // Visibility is not looked at, so a hidden coupon icon still counts as an obstacle.
        if (child->imageName().starts_with("DataIcon")) obstacles.push_back(child->bounds());
        if (child->imageName() == "downMenuDialog1.png") {
            const Rect frame = child->bounds();
            // The amounts stand inside the frame, so only its right edge limits them. The whole
            // frame would start left of the labels and be passed over below; a strip one unit wide
            // starts where the frame ends.
            obstacles.push_back({frame.maxX(), frame.minY(), 1, frame.size.height});
        }
    }
    // The go button hangs on another parent, so its corners pass through world space into the
    // portrait's units, in which the other obstacles and the labels are given.
    const Vec2 goStart = portrait->toLocal(go->toWorld({}));
    const Vec2 goEnd = portrait->toLocal(go->toWorld(go->point(1, 1)));
    obstacles.push_back({goStart.x, goStart.y, goEnd.x - goStart.x, goEnd.y - goStart.y});

    for (const int kind : {kCoins, kDiamonds, kCoupons}) {
        Label* label = m_pMoneyLabels[kind];
        const float start = label->x();
        // What only grazes the label's top or bottom, as the row below does where the rows stand close, is not in
        // its way.
        const float band = label->height() * label->scale() / 4;
        // With nothing in its row an amount keeps practically unlimited room.
        float end = std::numeric_limits<float>::max();
        for (const Rect& obstacle : obstacles) {
            const bool inRow = obstacle.minY() < label->y() + band && obstacle.maxY() > label->y() - band;
            // Obstacles that begin left of the label do not count, which also leaves out the
            // label's own icon.
            if (inRow && obstacle.minX() > start) end = std::min(end, obstacle.minX());
        }
        // For a label at 145 and an icon whose left edge is at 340, the room is 340 - 8 - 145 =
        // 187. This holds because the labels are anchored at their left end.
        m_fMoneyRoom[kind] = end - kMoneyGap - start;
    }
}

void ClassicalMode::buildPortrait(Node* menu, Size bar) {
    // The bar is the right half, whose origin is the middle of the window, so negative fractions
    // reach into the left half.
    auto button = addItem(menu, "portraitDialog.png", buttonHandler()).tag(kPortraitButton).at(bar.point(-0.3f, 0.5f));
    if (edition.isTeVi()) button.at(bar.point(-0.3f, 0.8f)).scale(0.6f);
    if (edition.is(Edition::kSuRes)) button.at(bar.point(-0.55f, 0.5f)).scale(0.8f);

    for (int i = 0; i < std::ssize(m_pPortraits); ++i) {
        auto face = addSprite(button, format("portrait%d.png", i)).at(button->center() - Vec2(5, 0));
        if (edition.isTeVi()) face.at(button->center() + Vec2(2, 7)).scale(1.1f);
        m_pPortraits[i] = face;
    }
    // Has to follow the loop, as it goes through the whole array of faces.
    showPortrait();
    m_pVipLabel = addVipMark(button);
    addEditMark(button);
    m_pNameLabel = addNamePlate(button);

    for (const int kind : {kCoins, kDiamonds, kCoupons}) {
        // The coupon icon and label are built even when hidden, so the measuring and the refresh
        // can treat all three kinds alike.
        const bool shown = kind != kCoupons || CDataMgr::player().m_strSwitchWM != "0";
        const MoneyPlace where = moneyPlace(button->size(), kind);
        addSprite(button, format("DataIcon%d.png", kind)).at(where.icon).scale(moneyIconScale()).visible(shown);
        m_pMoneyLabels[kind] =
            addNumber(button, 0, font::kScore).anchor(0, 0.5f).at(where.label).scale(moneyLabelScale()).visible(shown);
    }
}

void ClassicalMode::showPortrait() {
    // An ID outside the array leaves every face hidden.
    for (int i = 0; i < std::ssize(m_pPortraits); ++i) m_pPortraits[i]->setVisible(i == CDataMgr::player().nPortaritID);
}

Node* ClassicalMode::buildGoButton(Node* menu, Size bar) {
    // Created without a parent: each branch below has to hand it to a menu.
    auto button = place(MenuItem::create(picture("gotoButton0.png"), picture("gotoButton1.png"), buttonHandler()));
    button.tag(kGoButton);
    if (edition.is(Edition::kSuRes)) {
        const float r = Convertor::m_fEqualRatio;
        auto base = addSprite(m_pBottomRoot, "GoGamebtn.png").anchor(1, 0).at(Convertor::m_curSize.width, 0).scale(r);
        addMenu(base)->addChild(button.at(base->center()).rotation(-25));
        addSprite(m_pBottomRoot, "bottomBk.png").anchor(0, 0).scale(r).z(-2);
    } else if (edition.isTeVi()) {
        menu->addChild(button.at(bar.point(0.7f, 0.7f)).scale(0.8f));
    } else {
        menu->addChild(button.at(bar.point(0.58f, 0.5f)));
    }
    return button;
}

// Given in world coordinates, so a caller converts it to its own node, as the tutorial's copy
// does. It needs buildBottomBar to have run.
Vec2 ClassicalMode::goButtonCentre() const {
    return m_pGoButton->toWorld(m_pGoButton->center());
}

void ClassicalMode::buildSmallButtons(Node* menu, Size bar) {
    const float height = edition.isTeVi() ? 0.75f : edition.is(Edition::kRoRes) ? 0.4f : 0.5f;
    const Vec2 first = bar.point(-0.7f, height);

    for (const int i : {0, 1}) {
        const std::string name = format("setButtonUI%d.png", i);
        if (edition.is(Edition::kSuRes)) {
            Node* corner = i == 0 ? m_pTopBarLeft : m_pTopBarRight;
            // At a third of their corner pieces and near their tops these would lie over the row of top buttons and
            // out of the window: they stand at the outer ends instead, the right one between the row and the
            // activity column, whose top button comes up beside the corner.
            auto button = addLobbyButton(addMenu(corner), name, kServiceButton + i).scale(1.1f);
            if (i == 0) {
                button.at(corner->point(0.15f, 0.5f));
            } else {
                // The row and the column hang on different parents, so the gap is taken in world
                // space: a row ending at 900 and a column starting at 1000 give 950, which is then
                // converted for the corner.
                const float rowEnd = m_pTopButtons.back()->worldBounds().maxX();
                const float columnStart = m_pMoneyTreeButton->worldBounds().minX();
                const float x = corner->toLocal({(rowEnd + columnStart) / 2, 0}).x;
                button.at(x, corner->height() / 2);
            }
        } else {
            addLobbyButton(menu, name, kServiceButton + i).at(first + Vec2(100 * i, 0)).scale(0.9f);
        }
    }

    auto partner = addLobbyButton(menu, edition.isTeVi() ? "setButtonUI2.png" : "setButtonUI3.png", kPartnerButton);
    partner.at(first - Vec2(100, 0)).scale(0.9f).visible(gameConfig().isBdBtn);
    if (edition.isTeVi()) partner.at(bar.point(-0.7f, 0.8f) - Vec2(85, 0));
    if (edition.is(Edition::kSuRes)) partner.at(bar.point(-0.7f, 0.55f) - Vec2(150, 0));
    // On a narrow window its own place can leave it partly or wholly outside the left edge.
    const float outside = -partner->worldBounds().minX();
    // The difference of two converted points turns a world distance into the menu's units without
    // the menu's position: in a menu drawn at half size, 30 outside becomes a move of 60.
    if (outside > 0) partner.at(partner->position() + menu->toLocal({outside, 0}) - menu->toLocal({0, 0}));
}

void ClassicalMode::DateUpdateUI(float) {
    CDataMgr::instance().VipLevelUpdate();
    const stPlayerData& player = CDataMgr::player();
    // The order must follow MoneyKind, and the deduced array type needs all three values to be of
    // one type.
    const std::array amounts = {player.coin.value(), player.diamond.value(), player.m_nCoupon.value()};
    for (const int kind : {kCoins, kDiamonds, kCoupons}) {
        Label* label = m_pMoneyLabels[kind];
        label->setText(std::to_string(amounts[kind]));
        // The full scale is set again before fitting, so an amount that has become shorter grows
        // back instead of keeping the size of the longer one.
        place(label).scale(moneyLabelScale()).fitWidth(m_fMoneyRoom[kind]);
    }
    m_pVipLabel->setText(std::to_string(player.m_nVipLevel));
    m_pNameLabel->setText(player.m_strNickName);
}

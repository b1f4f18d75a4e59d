#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kPanelZ = -35;

const char* leftPanelFrame() {
    if (edition.isTeVi()) return "ui_RigthfortBG_01.png";
    return edition.is(Edition::kSuRes) ? "ui_LeftfortBG.png" : "ui_RigthfortBG.png";
}

/// A well with an icon at its left end; `corner` is its bottom left. Returns the label for the amount.
Placed<BitmapLabel> addPurse(Node* panel, const char* icon, const char* font, Vec2 corner) {
    const Rect well = addSprite(panel, "Min_Strip.png").anchor(0, 0).at(corner).scale(0.8f, 0.9f)->bounds();
    addSprite(panel, icon).at(well.minX() + 10, well.center().y).scale(0.65f);
    return addLabel(panel, "", font).anchor(0, 0.5f).at(well.minX() + 28, well.center().y + 5);
}

/// Takes the bar's frame in whole pixels and empties the bar.
void keepFrame(Sprite* bar, int& x, int& y, int& w, int& h) {
    const Rect frame = bar->textureRect();
    x = static_cast<int>(frame.origin.x);
    y = static_cast<int>(frame.origin.y);
    w = static_cast<int>(frame.size.width);
    h = static_cast<int>(frame.size.height);
    fillBar(bar, x, y, w, h, 0);
}

}  // namespace

void CUIManager::initPlayerPanel() {
    SeatView& view = m_seats[kSeatPlayer];
    const float scale = (edition.isTeVi() ? 0.9f : 1) * ratio();
    const auto addHalf = [&](const char* frame, int tag) {
        return addSprite(m_pUILayer, frame).at(windowPoint(0.5f, 0)).scale(scale).z(kPanelZ).tag(tag);
    };
    auto left = addHalf(leftPanelFrame(), kHudTagSeatPanel).anchor(1, 0).flipX(edition.isMirror());
    auto right = addHalf("ui_RigthfortBG.png", kHudTagSeatPanel + 1).anchor(0, 0);
    m_pSeatPanel[kSeatPlayer] = left;
    m_pSeatPanelRight[kSeatPlayer] = right;

    view.coins = addPurse(left, "DataIcon0.png", font::kScore, {60, 3}).tag(kHudTagCoins);
    m_pDiamondLabel = addPurse(left, "DataIcon1.png", font::kSf003, {60, 30}).tag(kHudTagDiamonds);
    // That font's digits hang lower.
    place(m_pDiamondLabel).at(m_pDiamondLabel->position() + Vec2(0, 4));

    const Vec2 power(edition.isTeVi() ? 190 : 166, 31);
    addSprite(right, "ui_powerBarup.png").anchor(0, 0).at(power);
    m_pPowerBar = addSprite(right, "ui_powerBar.png").anchor(0, 0).at(power + Vec2(3, 4)).z(1).tag(kHudTagPowerBar);
    keepFrame(m_pPowerBar, g_PowerBar_X, g_PowerBar_Y, g_PowerBar_W, g_PowerBar_H);
    addSprite(right, "bulletTit.png").at(235, 90).rotation(45);
    if (edition.isMirror()) {
        addSprite(left, "ui_RightBullet.png").atFraction(0.6f, 0.75f).scale(0.7f);
        addSprite(right, "bulletIcon.png").at(180, 79).flipX();
    }
    if (!edition.isTeVi()) addSprite(right, "boomFin.png").at(power + Vec2(-6, 11)).z(2);

    auto head = initHead(kSeatPlayer).at(-90, 15).scale(1.3f);
    addSprite(head, "expTit.png").anchor(0, 0).at(17, -11).scale(0.74f).z(1);
    m_pExpBar = addSprite(head, "exp.png").anchor(0, 0).at(21, -8).scale(0.76f).z(3).tag(kHudTagExpBar);
    keepFrame(m_pExpBar, g_ExpBar_X, g_ExpBar_Y, g_ExpBar_W, g_ExpBar_H);
    addSprite(head, "LV_BK.png").at(32, 32).scale(0.6f).z(3);
    m_pLevelLabel = addLabel(head, "", font::kGrade).at(32, 37).scale(0.45f).z(4).tag(kHudTagLevel);
}

void CUIManager::initPlayerButtons() {
    createItem(addMenu(m_pSeatPanel[kSeatPlayer]), "Cut_Normal.png", kHudFortDown, grey(100)).anchor(0, 0).at(201, 0);

    auto menu = addMenu(m_pSeatPanelRight[kSeatPlayer]).z(66);
    createItem(menu, "Add_Normal.png", kHudFortUp, grey(100)).anchor(0, 0).at(74, 0);

    auto autoFire = createItem(menu, "Aut_Normal.png", kHudAutoFire).anchor(0, 0).at(edition.isTeVi() ? 163 : 152, 0);
    m_pAutoFireFlag = addSprite(autoFire, "Aut_Select.png").centered().z(1).hidden();

    auto wheel = createItem(menu, "Lucky_001.png", kHudTurnTable).at(edition.isTeVi() ? Vec2(335, 46) : Vec2(310, 46));
    m_pTurnTableBtn = wheel;
    wheel->normalImage()->run(forever(animate("Lucky")));
    if (!edition.isTeVi()) wheel->setPressedImage(picture("TurnBtn.png"));
    addLabel(wheel, "", font::kScore).atFraction(0.5f, 0.2f).scale(0.65f).z(1).tag(kHudTagTurnTablePrice);
}

void CUIManager::initNpcPanel(enPlayerID seat) {
    SeatView& view = m_seats[seat];
    const bool onLeft = seat == kSeatLeft;

    const auto addFacingIn = [&](const char* frame, float inset) {
        const Vec2 position = onLeft ? windowPoint(0, 0.5f, {inset, 0}) : windowPoint(1, 0.5f, {-inset, 0});
        return addSprite(m_pUILayer, frame).anchor(0.5f, 0).at(position).rotation(onLeft ? 90 : 270).scale(ratio());
    };
    const auto addPanel = [&](int half) {
        auto panel = addFacingIn("ui_NpcFortBg.png", 0).opacity(180).flipX(edition.isMo());
        return panel.z(kPanelZ).tag(kHudTagSeatPanel + 2 * seat + half);
    };
    view.waitSign = addFacingIn("Text_WaitNewPlayer.png", 70).z(-10).tag(kHudTagWaitSign + (seat - kSeatLeft)).hidden();
    m_pSeatPanel[seat] = addPanel(0);
    m_pSeatPanelRight[seat] = addPanel(1);

    initHead(seat).at(-108, 0);
    view.coins =
        addPurse(m_pSeatPanelRight[seat], "DataIcon0.png", font::kScore, {218, 2}).tag(kHudTagCoins + int{seat});
}

Placed<Sprite> CUIManager::initHead(enPlayerID seat) {
    SeatView& view = m_seats[seat];
    auto head = addSprite(m_pSeatPanel[seat], "protMax.png").anchor(0, 0).tag(kHudTagHead + int{seat});
    view.portrait = addSprite(head, "portrait0.png").at(63, 47).scale(0.4f).z(1).tag(kHudTagPortrait);
    const bool ownStrip = seat != kSeatPlayer && edition.is(Edition::kSuRes);
    auto strip = addSprite(head, ownStrip ? "Min_Strip01.png" : "Min_Strip.png").at(63, 10).scale(0.54f, 0.72f).z(2);
    view.name = addText(head, "", 13).at(strip->position()).z(74).tag(kHudTagName);
    view.nameWidth = strip->bounds().size.width - 10;

    const Vec2 badge = head->point(0.3f, 0.8f);
    addSprite(head, "VIP.png").at(badge).scale(0.3f).z(2);
    addSprite(head, "VipTit.png").at(badge + Vec2(-6, 0)).scale(0.2f).z(3);
    view.vip = addLabel(head, "0", font::kYellowNumber).at(badge + Vec2(10, 0)).scale(0.3f).z(3).tag(kHudTagVip);
    return head;
}

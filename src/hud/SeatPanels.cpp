#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kPanelZ = -35;
constexpr int kNpcStripTag = 82;  ///< Plus the seat, less one.

const char* leftPanelFrame() {
    if (edition.isTeVi()) return "ui_RigthfortBG_01.png";
    return edition.is(Edition::kSuRes) ? "ui_LeftfortBG.png" : "ui_RigthfortBG.png";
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

// The panels are placed as the te and vi sets place them; the other sets, whose places of these nodes are ours to
// choose, take the same, as they show the same pictures.

void CUIManager::initPlayerPanel() {
    const float scale = 0.9f * ratio();
    const auto addHalf = [&](const char* frame, int tag) {
        return addSprite(m_pUILayer, frame).at(windowPoint(0.5f, 0)).scale(scale).z(kPanelZ).tag(tag);
    };
    auto left = addHalf(leftPanelFrame(), kHudTagSeatPanel).anchor(1, 0).flipX(edition.isMirror());
    auto right = addHalf("ui_RigthfortBG.png", kHudTagSeatPanel + 1).anchor(0, 0);
    m_pSeatPanel[kSeatPlayer] = left;
    m_pSeatPanelRight[kSeatPlayer] = right;
    if (edition.isMirror()) addSprite(left, "ui_RightBullet.png").atFraction(0.6f, 0.7f);

    auto barTop = addSprite(right, "ui_powerBarup.png").anchor(0, 0).at(197, 31);
    m_pSeatBar[kSeatPlayer] = barTop;
    m_pPowerBar = addSprite(right, "ui_powerBar.png").anchor(0, 0).at(200, 35).z(1).tag(kHudTagPowerBar);
    keepFrame(m_pPowerBar, g_PowerBar_X, g_PowerBar_Y, g_PowerBar_W, g_PowerBar_H);

    if (edition.isMirror()) addSprite(right, "bulletIcon.png").at(180, 79).flipX();
    addSprite(right, "bulletTit.png").at(235, 90).rotation(45);
    if (!edition.isTeVi()) addSprite(right, "boomFin.png").at(m_pPowerBar->position() + Vec2(-6, 11)).z(2);

    // The coins go below the diamonds, in the left half's frame: in the right half's they would lie under the button
    // that raises the cannon. Both rows stand higher than the frame's own places, at which the coins ran off the
    // window's bottom edge.
    const auto besideDiamonds = [&](Node* parent, Vec2 place) { return parent->toLocal(left->toWorld(place)); };
    auto coinIcon = addSprite(barTop, "DataIcon0.png").anchor(0, 0).scale(0.6f);
    coinIcon.at(besideDiamonds(barTop, {58, 3}));
    m_seats[kSeatPlayer].coins =
        addLabel(right, "", font::kScore).anchor(0, 0).at(besideDiamonds(right, {80, 9})).scale(0.5f).tag(kHudTagCoins);
    m_pDiamondLabel = addLabel(left, "", font::kSf003).anchor(0, 0).at(80, 47).scale(0.65f).z(72).tag(kHudTagDiamonds);
    addSprite(left, "DataIcon1.png").anchor(0, 0).scale(0.6f).at(58, 31);

    auto head = initHead(kSeatPlayer).at(-70, 15).scale(1.3f);
    addSprite(head, "expTit.png").anchor(0, 0).at(-10, -12).scale(0.85f).z(1);
    m_pExpBar = addSprite(head, "exp.png").anchor(0, 0).at(-5, -8).scale(0.87f).z(3).tag(kHudTagExpBar);
    keepFrame(m_pExpBar, g_ExpBar_X, g_ExpBar_Y, g_ExpBar_W, g_ExpBar_H);
    addSprite(head, "LV_BK.png").anchor(0, 0).at(8, 5).scale(0.6f);
    m_pLevelLabel = addLabel(head, "", font::kGrade).at(26, 28).scale(0.5f).z(4).tag(kHudTagLevel);
}

void CUIManager::initPlayerButtons() {
    createItem(addMenu(m_pSeatPanel[kSeatPlayer]), "Cut_Normal.png", kHudFortDown, grey(100)).anchor(0, 0).at(210, 0);

    auto menu = addMenu(m_pSeatPanelRight[kSeatPlayer]).z(66);
    createItem(menu, "Add_Normal.png", kHudFortUp, grey(100)).anchor(0, 0).at(65, 0);

    auto autoFire = createItem(menu, "Aut_Normal.png", kHudAutoFire).anchor(0, 0).at(163, 0);
    m_pAutoFireFlag = addSprite(autoFire, "Aut_Select.png").centered().hidden();

    // The te and vi sets spin their wheel; the others show it still, as their own face.
    const bool spins = edition.isTeVi();
    auto wheel = createItem(menu, spins ? "Lucky_001.png" : "TurnBtn.png", kHudTurnTable).at(335, 45);
    m_pTurnTableBtn = wheel;
    if (spins) wheel->normalImage()->run(forever(animate("Lucky")));
    addLabel(wheel, "00000000", font::kScore).atFraction(0.95f, 0.25f).scale(0.7f).tag(kHudTagTurnTablePrice);
}

void CUIManager::initNpcPanel(enPlayerID seat) {
    const bool onLeft = seat == kSeatLeft;
    const auto addPanel = [&](int half) {
        return addSprite(m_pUILayer, "ui_NpcFortBg.png")
            .anchor(0.5f, 0)
            .scale(ratio())
            .opacity(180)
            .rotation(onLeft ? 90 : 270)
            .at(windowPoint(onLeft ? 0 : 1, 0.5f))
            .flipX(edition.isMo())
            .z(kPanelZ)
            .tag(kHudTagSeatPanel + 2 * seat + half);
    };
    m_pSeatPanel[seat] = addPanel(0);
    m_pSeatPanelRight[seat] = addPanel(1);

    const char* strip = edition.is(Edition::kSuRes) ? "Min_Strip01.png" : "Min_Strip.png";
    m_pSeatStrip[seat - kSeatLeft] = addSprite(m_pSeatPanel[seat], strip)
                                         .anchor(0, 0)
                                         .scale(0.7f)
                                         .flipX()
                                         .at(-100, 0)
                                         .z(-1)
                                         .tag(kNpcStripTag + seat - kSeatLeft);
    auto bar = addSprite(m_pSeatPanelRight[seat], "Min_Strip.png").anchor(-0.5f, 0).scale(0.8f).at(80, 0).z(-1);
    m_pSeatBar[seat] = bar;
    addSprite(bar, "DataIcon0.png").anchor(0, 0).at(30, -3).scale(0.6f);

    Sprite* half = m_pSeatPanelRight[seat];
    m_seats[seat].coins = addLabel(half, "", font::kScore)
                              .anchor(0, 0)
                              .at(half->toLocal(bar->toWorld(bar->point(0.4f, 0.5f))))
                              .scale(0.5f)
                              .tag(kHudTagCoins + int{seat});

    // Elsewhere the head keeps its first place, nearer the panel, which leaves the treasure map's corner free.
    if (edition.isTeVi())
        initHead(seat).at(-120, 0).scale(1).z(-2);
    else
        initHead(seat);
}

Placed<Sprite> CUIManager::initHead(enPlayerID seat) {
    SeatView& view = m_seats[seat];
    auto head =
        addSprite(m_pSeatPanel[seat], "protMax.png").anchor(0, 0).at(-60, 18).scale(0.7f).tag(kHudTagHead + int{seat});
    view.name = addText(head, "aaaaa", "Marker Felt", 15).atFraction(0.6f, 0.1f).z(74).tag(kHudTagName);
    view.nameWidth = head->width();

    // Every set shows the one head picture, which is drawn for the teRes places of the portrait and the VIP badge;
    // at the other sets' places both would stand off the head, over the buttons beside it.
    view.portrait = addSprite(head, "portrait0.png").at(63, 47).scale(0.4f).z(1).tag(kHudTagPortrait);
    const Vec2 corner = head->point(0.25f, 0.75f);
    addSprite(head, "VIP.png").at(corner).scale(0.3f).z(2);
    addSprite(head, "VipTit.png").at(corner + Vec2(-6, 0)).scale(0.2f).z(3);
    auto vip = addLabel(head, "0", font::kYellowNumber).at(corner + Vec2(10, 0)).scale(0.3f).z(3).tag(kHudTagVip);
    view.vip = vip;
    return head;
}

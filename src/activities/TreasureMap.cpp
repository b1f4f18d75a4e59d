/*
 * Builds the treasure board when it opens, clears it when it closes, and refreshes it whenever
 * another map is shown. setMapStart picks the map and opens the board, setDrawVisible creates or
 * removes the nodes, and setMapShow fills in picture, covers and labels from the player's
 * progress. Arrows and swipes both end in treasureMapMoveChange, which changes m_nShownMap and
 * calls setMapShow. While m_bDrawing is set, browsing is refused and a tap on the picture goes to
 * tapToStop instead.
 */
#include "activities/TreasureMap.h"

#include "activities/TreasureRules.h"
#include "dialogs/BulletKinds.h"
#include "dialogs/DialogUi.h"
#include "dialogs/UnlockBulletScorll.h"
#include "foundation/ActionManager.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

enum Button : int { kNextMap = 0, kPreviousMap = 1, kReturn = 7 };

constexpr float kContentLift = 30;
constexpr float kSwipeDistance = 10;
constexpr Vec2 kGridOrigin{100, 10};  // on the map's picture
constexpr float kGridInset = 40;

/// The window, in the design units of the board's content.
Size designSize() {
    // The content is scaled by m_fEqualRatio, so window lengths are divided by it first: 1600 at a
    // ratio of 2 gives 800.
    return Convertor::m_curSize * (1 / Convertor::m_fEqualRatio);
}

}  // namespace

CTreasureMap::CTreasureMap() = default;
CTreasureMap::~CTreasureMap() = default;

CTreasureMap* CTreasureMap::create() {
    return engine::create<CTreasureMap>();
}

// Without the base's dimming, which closing would take away with the board's other nodes.
bool CTreasureMap::init() {
    auto& player = CDataMgr::player();
    // A saved map outside 1 to 4 would point past the maps.
    m_nShownMap = player.nDrawMapId = std::clamp(player.nDrawMapId, 1, treasure::kMapCount);
    // Takes the number of cells from nDrawMapId, so it follows the clamp.
    setDrawNum();
    setVisible(false);
    return true;
}

void CTreasureMap::setDrawVisible(bool visible) {
    if (visible == isVisible()) return;
    m_bShow = g_bIsGetTreasure = visible;
    setVisible(visible);
    if (visible) {
        // First, so that the chooser's own menu is asked before the board.
        addTouchDispatcher();
        createBoard();
        return;
    }

    // The run is spent, so its draw ends where the light stands.
    if (m_bDrawing) treasureCallback();
    delTouchDispatcher();
    if (auto* fort = CPlayerManager::getSingleton().getPlayer(kSeatPlayer)) fort->refreshFortLockBtnState();
    // The chooser was set up on this board, so it goes before the board's nodes do.
    m_pUnlockScorll.reset();
    removeAllChildren();
    m_covers.clear();
}

// A draw takes the highest unlocked map, without one the current map is shown. With a three-star
// submarine and map 2 unfinished, the search passes 4 (too few stars) and 3 (map 2 is not
// complete) and stops at 2. It ends at map 1 even if that is locked.
void CTreasureMap::setMapStart(bool draw) {
    if (m_bDrawing) return;  // a second start would run a second light over the one draw
    m_nShownMap = draw ? treasure::kMapCount : CDataMgr::player().nDrawMapId;
    while (draw && m_nShownMap > 1 && !isMapUnlocked(m_nShownMap)) --m_nShownMap;
    // Tests the shown map's lock through kShownMap, so m_nShownMap must be chosen before this.
    JudgeMap();
    setDrawVisible(true);
    // Needed when the board was open already: setDrawVisible then returns early and builds
    // nothing.
    setMapShow();
    if (draw) startDraw();
}

void CTreasureMap::treasureReward() {
    auto& player = CDataMgr::player();
    auto& hud = *CUIManager::getSingletonPtr();
    // The treasure goes on waiting until the draw has credited its result, so that quitting during the light leaves
    // the draw to the next launch.
    hud.receiveEffect();
    hud.setSubVisible(true, false);
    player.isSubGoTreasure = false;
}

void CTreasureMap::createBoard() {
    const float ratio = Convertor::m_fEqualRatio;
    const float top = designSize().height / 2;
    addColorLayer(this, shade(200));
    auto content = addNode(this).at(center() + Vec2{0, kContentLift * ratio}).scale(ratio);
    m_pContent = content;

    m_pPicture = add(content, make<Sprite>());
    m_pOverlay = addSprite(content, "shape.png").at(-8, -10).scale(0.92f, 0.9f).z(10);
    addSprite(content, "TowerCurrTit.png").at(0, top - 80).z(20);
    m_pTitle = addSprite(content, "TreasureTitle_01.png").at(0, top - 68).z(20);
    m_pProgressLabel = addText(content, "", "Arial", 32).color(kYellow).scale(0.8f).at(0, top - 98).z(20);
    m_pFinishLine = addNode(content).at(0, top - 130).z(20);
    m_pNotice = addSprite(content, "text_treasureNotice.png").at(0, -214).z(424);
    m_pFinger = addSprite(content, "icofinger.png").at(40, 0).scale(2).rotation(130).z(30).hidden();
    m_pFinger->run(forever(bob({0, -27.5f}, 0.25f)));
    createButtons();

    CGlobal::getSingleton().m_nBulletChooserMode = kChooserOnTreasureMap;
    m_pUnlockScorll = std::make_unique<CUnlockBulletScorll>();
    m_pUnlockScorll->initUnlockUI(this, true);
    CActionManager::addAction("zaEggEff", 8, 0.5f);
    // Comes last because it writes to the title, the notice and the button labels made above.
    setMapShow();
}

void CTreasureMap::createButtons() {
    const auto handler = [this](Node* sender) { menuCallBack(sender); };
    const Action glimmering = forever(glimmer(50, 180, 0.5f));
    const Vec2 corner = designSize().center();
    auto menu = addMenu(m_pContent).z(20);
    m_pTouchTarget = menu;
    addItem(menu, "arrow.png", handler).tag(kPreviousMap).scale(0.8f).at(-300, 0).run(glimmering);
    addItem(menu, "arrow.png", handler).tag(kNextMap).scale(0.8f).at(300, 0).rotation(180).run(glimmering);
    // The content's origin is in its middle, so a design window of 800 by 480 puts this button at
    // -345, 185, near the upper left corner.
    addItem(menu, "returnUiBtn.png", handler).tag(kReturn).scale(0.8f).at(55 - corner.x, corner.y - 55);

    // Unlike the other buttons it reports to the HUD, under the tag that changeTitle sets, and
    // does not reach menuCallBack.
    auto button =
        addRectButton(menu, "AttactTit.png", [](Node* sender) { CUIManager::getSingletonPtr()->menuCallback(sender); });
    m_pDrawBtn = button.at(0, -160).visible(gameConfig().canQuickFind);
    m_pPriceLabel = addLabel(button, "", font::kGrade).scale(0.6f).atFraction(0.58f, 0.38f);
    m_pPriceIcon = addSprite(button, "dimond0.png").scale(edition.isTeVi() ? 0.6f : 0.3f).atFraction(0.33f, 0.28f);
    m_pTimeLabel = addLabel(button, "00:00", font::kBlueTime).scale(0.7f).atFraction(0.5f, 0.28f);
}

/// Shows the picture, the covered cells and the labels of m_nShownMap.
void CTreasureMap::setMapShow() {
    const int currentMap = CDataMgr::player().nDrawMapId;
    const int side = treasure::map(m_nShownMap).side;
    m_pPicture->removeAllChildren();
    m_pPicture->setFile(CGlobal::relativePath(format("bg/TreasureMap_%02d.png", m_nShownMap)));

    // Read after setFile, since the cell size follows from the new picture. A height of 540 with 5
    // cells a side gives 100 for a cell.
    const float cellSize = (m_pPicture->height() - kGridInset) / side;
    m_covers.clear();
    for (int cell = 0; cell < side * side; ++cell) {
        // Earlier maps are fully open and later ones fully covered; m_revealed speaks for the
        // current map alone.
        const bool open = m_nShownMap < currentMap || (m_nShownMap == currentMap && m_revealed.contains(cell));
        auto cover = addPicture(m_pPicture, "bg/bd.png").opacity(200).visible(!open);
        cover.scale(cellSize / std::max(cover->width(), 1.0f));
        const int row = cell / side;
        // Cells count from the top row while y grows upwards, hence side - row. With 5 cells a
        // side of size 100, cell 7 is in row 1, column 2, and its centre is at 350, 360.
        cover.at(kGridOrigin + Vec2{cell % side + 0.5f, side - row - 0.5f} * cellSize);
        // Open cells get a hidden cover too, so that the index in m_covers is the cell number.
        m_covers.emplace_back(cover);
    }
    m_pLight = addSprite(m_pPicture, "xz.png").scale(m_covers.front()->scale()).hidden();

    // An action left over on the overlay would go on changing it after the reset below.
    m_pOverlay->stopAllActions();
    place(m_pOverlay).opacity(255).visible(!decideMapFinish(m_nShownMap));
    changeTitle();
    // This result doubles as the neutral one: it gives the locked notice for a locked map and the
    // ordinary notice otherwise.
    showTreasureNotice(kDlgTreasureFinished);
}

void CTreasureMap::changeTitle() {
    const auto& player = CDataMgr::player();
    const treasure::Map& map = treasure::map(m_nShownMap);
    // With 4 cells open on current map 2, map 1 shows 9/9, map 2 shows 4/25 and map 3 shows 0/49.
    const int revealed = decideMapFinish(m_nShownMap)       ? map.cells()
                         : m_nShownMap == player.nDrawMapId ? player.m_nDrawMapNum
                                                            : 0;
    m_pTitle->setFrame(format("TreasureTitle_0%d.png", m_nShownMap));
    m_pProgressLabel->setText(format("(%d/%d)", revealed, map.cells()));
    showFinishCoins(map.finishCoins);

    const bool underWay = player.isSubMarineEnd;
    m_pDrawBtn->setIsEnabled(isMapUnlocked(kShownMap));
    m_pDrawBtn->setBtnNameFrame(underWay ? "Treasuring.png" : "AttactTit.png");
    m_pDrawBtn->setBtnNameColor(underWay ? grey(130) : kWhite);
    m_pDrawBtn->setNameScale(underWay ? 1.3f : 0.7f);
    if (!underWay) {
        m_pDrawBtn->setBtnNamePos(0, 10);
        m_pDrawBtn->setTag(kHudTreasureDraw);
    }
    m_pPriceLabel->setText(std::to_string(map.price));
    m_pPriceLabel->setVisible(!underWay);
    m_pPriceIcon->setVisible(!underWay);
    m_pTimeLabel->setVisible(underWay);
}

/// Caption, coin and figure, centred as one line from their own widths: at fixed places by map the figure would run
/// over the coin.
void CTreasureMap::showFinishCoins(int coins) {
    constexpr float kIconRoom = 44;
    m_pFinishLine->removeAllChildren();
    auto caption = addText(m_pFinishLine, localText("FinishReward"), "Arial", 24).color(kYellow).anchor(1, 0.5f);
    auto figure = addLabel(m_pFinishLine, format(localText("GoldNum"), coins), font::kGrade).scale(0.8f);
    addSprite(m_pFinishLine, "MoneyIcon.png").at(kIconRoom / 2, 0);
    figure.anchor(0, 0.5f).at(kIconRoom, 10);
    // The caption ends at 0 and the figure starts to its right. A caption 120 wide and a figure
    // reaching 200 span -120 to 200, so the line moves by -40 to span -160 to 160.
    m_pFinishLine->setPosition((caption->width() - figure->bounds().maxX()) / 2, m_pFinishLine->y());
}

void CTreasureMap::showTreasureNotice(enBoardDlgId result) {
    // The notice exists only while the board is open, and the result boards may call at other
    // times.
    if (!isVisible()) return;
    if (result == kDlgTreasureConsolation) {
        m_pNotice->setFrame("text_treasureNotice02.png");
    } else if (result == kDlgTreasureFinished && !isMapUnlocked(kShownMap)) {
        m_pNotice->setFrame("text_treasureNotice03.png");
    } else {
        m_pNotice->setFrame("text_treasureNotice.png");
    }
}

std::string CTreasureMap::PopUpreward() const {
    switch (m_consolation) {
        case kCoins: return "gold_03.png";
        case kDiamonds: return "dimond2.png";
        case kCoupons: return "callIcon1.png";
        // Worked out afresh from m_nShownMap, so it matches the granted fragment only while the
        // map of the draw is still on show.
        case kFragment: return format("SubFrag%d.png", setFragStar());
        default: return "";
    }
}

Sprite* CTreasureMap::getBulletImg() const {
    const auto& look = kBulletKinds[m_nKindWon].whenRaised;
    return place(picture(look.frame)).scale(look.scale).at(-100, m_nKindWon <= kBulletRocket ? -80 : -60);
}

void CTreasureMap::treasureMapMoveChange(bool next) {
    // Wraps at both ends: next from 4 gives 1, previous from 1 gives (0 + 3) % 4 + 1 = 4.
    // Subtracting 1 instead would make the remainder negative there and yield map 0.
    m_nShownMap = (m_nShownMap - 1 + (next ? 1 : treasure::kMapCount - 1)) % treasure::kMapCount + 1;
    setMapShow();
}

void CTreasureMap::menuCallBack(Node* sender) {
    if (m_bDrawing) return;
    if (sender->tag() == kReturn) {
        setDrawVisible(false);
    } else {
        // Every tag but kReturn and kNextMap means the previous map, so a further button in this
        // menu needs its own case.
        treasureMapMoveChange(sender->tag() == kNextMap);
    }
}

bool CTreasureMap::touchBegan(const Touch& touch) {
    if (m_bDrawing) {
        // The map as drawn is the tap area: a fixed rectangle would leave part of its cells out.
        if (m_pPicture->hits(touch.location)) tapToStop(m_pContent->toLocal(touch.location));
    } else {
        CNoTouchLayer::touchBegan(touch);
        m_pUnlockScorll->m_pList->onTouchBegan(touch);
    }
    return true;
}

void CTreasureMap::touchMoved(const Touch& touch) {
    // The chooser is null while the board is closed, so this check also guards the list below.
    if (!isVisible() || m_bDrawing) return;
    CNoTouchLayer::touchMoved(touch);
    m_pUnlockScorll->m_pList->onTouchMoved(touch);
}

void CTreasureMap::touchEnded(const Touch& touch) {
    // A touch that the base tracks ends there, even during a draw, and is not read as a swipe as
    // well.
    if (m_bTouchTracking) return CNoTouchLayer::touchEnded(touch);
    if (!isVisible() || m_bDrawing) return;

    const float travel = touch.location.x - touch.start.x;
    if (m_pPicture->hits(touch.location) && std::abs(travel) >= kSwipeDistance * Convertor::m_fEqualRatio) {
        // A drag to the left has negative travel and brings the next map; at a ratio of 2 it must
        // cover at least 20.
        treasureMapMoveChange(travel < 0);
    }
    m_pUnlockScorll->m_pList->onTouchEnded(touch);
}

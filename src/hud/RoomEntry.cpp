/*
 * Brings the HUD and the cannons on screen when a room is entered and takes them off when it is
 * left. `sliders` lists the nodes that move in the same way, and both showing and hiding go
 * through that list. On entry the nodes slide in, `seatPlayers` arranges the cannons and the side
 * seats, and then the room's clocks and activities are set. Leaving hides the HUD without a slide,
 * pauses the cannons and resets the offer of the next room.
 */
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"
#include "play/FishManager.h"

using namespace engine;
using namespace hud;

namespace {

/// Below it a room of the first three starts with one seat empty.
constexpr int kFullTableLevel = 10;

constexpr float kFortSlide = 130;
constexpr float kTwinShift = 40;
constexpr float kFortOut = 150;
constexpr float kFirstLevelDrop = 100;
constexpr Vec2 kBarrelUp{0, -20};
// Lies 150 below kBarrelUp, which is kFortOut: shifting a raised barrel by -kFortOut brings it
// here.
constexpr Vec2 kBarrelDown{0, -170};
constexpr int kFortBaseTag = 1;

CFort* mainFort(enPlayerID seat) {
    return CPlayerManager::getSingleton().getPlayer(seat);
}
CFort* secondFort(enPlayerID seat) {
    return CPlayerManager::getSingleton().getLeftFort(seat);
}

/// Moves the barrel and the cannon's base by `offset`.
void shiftBarrel(CFort* fort, Vec2 offset) {
    for (Node* part : {static_cast<Node*>(fort->m_pFortSprite), fort->child(kFortBaseTag)}) {
        // The shift is relative, so repeated calls add up. A cannon without a base moves its
        // barrel alone.
        if (part) part->setPosition(part->position() + offset);
    }
}

/// Puts a cannon at its place outside the screen, shown and still, with its barrel raised.
void standReady(CFort* fort) {
    fort->m_pFortSprite->setPosition(kBarrelUp);
    fort->setVisible(true);
    fort->stopAllActions();
    // Comes after the actions are stopped, since a slide still running would carry the cannon away
    // from the place set here.
    fort->resetFortPos();
}

}  // namespace

// Each entry holds a node, the place where it rests and the side it comes from: 1 from above, -1
// from below. The speaker's entry also says whether it may show at all.
std::vector<CUIManager::Slider> CUIManager::sliders() const {
    std::vector<Slider> all = {
        {m_pLevelUpBoard, window().center(), 1},
        {m_pMainMenu, {}, 1},
        {m_pEffectLayer, {}, 1},
        {m_pSubmarineMenu, {}, -1},
        {m_pGoldFishMenu, {}, -1},
        {m_pSeatPanel[kSeatPlayer], windowPoint(0.5f, 0), -1},
        {m_pSeatPanelRight[kSeatPlayer], windowPoint(0.5f, 0), -1},
    };
    // The menu is null if the configuration has no barrage. If it exists but comments are not
    // allowed, it is still listed, so that it is actively kept hidden.
    if (m_pSpeakerMenu) all.push_back({m_pSpeakerMenu, {}, -1, isBarrageAllowed()});
    return all;
}

void CUIManager::setAllUIVisible(bool on) {
    for (const Slider& slider : sliders()) slider.node->setVisible(on && slider.wanted);
    // The side seats' panels are not in the list, because `seatPlayers` places them seat by seat.
    for (enPlayerID seat : kNpcSeats) {
        m_pSeatPanel[seat]->setVisible(on);
        m_pSeatPanelRight[seat]->setVisible(on);
    }
    const CPlayerManager& players = CPlayerManager::getSingleton();
    for (enPlayerID seat : kAllSeats) {
        players.getPlayer(seat)->setVisible(on);
        players.getLeftFort(seat)->setVisible(on);
    }
}

void CUIManager::showAllUIVisible() {
    for (const Slider& slider : sliders()) {
        Action slide = moveTo(kSlideSeconds, slider.home);
        // Only the main menu carries the closing call, so it runs once for an entry and not once
        // for every node.
        if (slider.node == m_pMainMenu) slide = sequence(slide, call([this] { callFuncFullEnterGame(); }));
        // At a ratio of 1.5 a node that comes from below starts 150 under its home.
        const Vec2 outside = slider.home + Vec2(0, slider.direction * kSlideDistance * ratio());
        place(slider.node).visible(slider.wanted).at(outside).run(slide, kSlideAction);
    }
    m_pCallActBtn->setVisible(player().m_strSwitchWM != "0");
    seatPlayers();

    setLuckFinger(!player().bFirstSkill || player().nMapMax != 0);
    if (room() != kTopRoom) {
        m_bNextMapTimerOn = true;
        resetNextMapTime();
    }
    CFishManager::getSingletonPtr()->setGameTime(true);
    setZBPackVisible();
    enterContest();
    showTowerFishNum();
    TowerMapLimit();
    SubWarBtnStarus(false);
}

void CUIManager::callFuncFullEnterGame() {
    // Reads m_bInGame when the slide is over, not when it starts.
    m_bNpcOn = level().m_bInGame;
}

void CUIManager::showFortIn(enPlayerID seat) {
    const float r = ratio();
    // `inward` points from the seat's edge into the window, `aside` along that edge, where twin
    // cannons stand next to each other.
    const Vec2 inward = seat == kSeatPlayer ? Vec2(0, 1) : seat == kSeatLeft ? Vec2(1, 0) : Vec2(-1, 0);
    const Vec2 aside = seat == kSeatPlayer ? Vec2(1, 0) : Vec2(0, 1);
    const auto slideIn = [&](CFort* fort, Vec2 offset) {
        // Has to come first: the target below is reckoned from the outside place to which this
        // returns the cannon.
        standReady(fort);
        fort->run(moveTo(kSlideSeconds, fort->position() + offset * r));
    };
    CFort* main = mainFort(seat);
    slideIn(main, inward * kFortSlide);
    if (!CDataMgr::seat(seat).m_bDoubleGun) return main->fitToSeat();

    shiftBarrel(main, {0, -kFortOut});
    slideIn(secondFort(seat), inward * kFortSlide);
    // Slides the main cannon a second time, now 40 further aside to make room for its twin. The
    // first slide is stopped and the place reset, so the two do not add up.
    slideIn(main, inward * kFortSlide + aside * kTwinShift);
    // The cannons' own fit of twin barrels and of the lock button, which the slide leaves as they were.
    main->fitToSeat();
    secondFort(seat)->fitToSeat();
}

void CUIManager::hideFortOut(enPlayerID seat) {
    // The player's own cannon leaves in `hideAllUIVisible`.
    if (seat == kSeatPlayer) return;
    const float r = ratio();
    const Vec2 inward = seat == kSeatLeft ? Vec2(1, 0) : Vec2(-1, 0);
    const bool twin = CDataMgr::seat(seat).m_bDoubleGun;
    const auto slideOut = [&](CFort* fort, Vec2 offset) {
        standReady(fort);
        // The cannon already stands at its outside place here, so this is where the slide ends; it
        // is then set 150 design units inward to start from.
        const Vec2 home = fort->position();
        place(fort).at(home + offset * r).run(moveTo(kSlideSeconds, home));
    };
    if (twin) slideOut(secondFort(seat), inward * kFortOut);
    // A twin's main cannon starts 40 aside, where `showFortIn` left it.
    slideOut(mainFort(seat), inward * kFortOut + (twin ? Vec2(0, kTwinShift) : Vec2()));
}

void CUIManager::seatPlayers() {
    CFort* main = mainFort(kSeatPlayer);
    if (player().level == 0) {
        showFortIn(kSeatPlayer);
        // Level 0 plays with one cannon. Marked as moving, the second does not count as at rest in
        // `isBisDoubleFortAddCur`, which otherwise accepts either one while the double gun is off.
        secondFort(kSeatPlayer)->m_bMoving = true;
    } else {
        // Set before `showFortIn`, which asks for the seat's double gun to decide whether a second
        // cannon comes in.
        player().m_bDoubleGun = true;
        main->setVisible(true);
        main->m_pFortSprite->setPosition(kBarrelDown);
        main->m_bMoving = true;
        showFortIn(kSeatPlayer);
        secondFort(kSeatPlayer)->m_bMoving = false;
        main->m_bMoving = false;
    }

    m_nNpcSeatIndex = SmallTools::RandomRange(0, static_cast<int>(m_vecNpcSeatIn.size()) - 1);
    const bool oneEmpty = room() != kTopRoom && player().level < kFullTableLevel && !m_vecNpcSeatIn.empty();
    // The player's seat stands for "none empty", as the loop over the side seats does not meet it.
    const enPlayerID emptySeat = oneEmpty ? m_vecNpcSeatIn[m_nNpcSeatIndex] : kSeatPlayer;

    for (enPlayerID seat : kAllSeats) refreshPlayerInfo(seat);
    for (enPlayerID seat : kNpcSeats) {
        placeSeatPanelOutside(seat);
        if (seat == emptySeat) {
            vacateSeat(seat);
        } else {
            takeSeat(seat);
        }
    }
}

void CUIManager::hideAllUIVisible() {
    CFort* main = mainFort(kSeatPlayer);
    const float r = ratio();
    const bool firstLevel = player().level == 0;
    if (main->m_pFortCOM) {
        if (firstLevel) shiftBarrel(main, {0, main->m_nCOMType == kCOMLinkCannon ? 260.f : 130.f});
    } else {
        // Taken before the cannon is moved, so the target is 130 design units under its present
        // place at any level. At level 0 the cannon drops 100 at once and slides the remaining 30.
        const Vec2 below = main->position() - Vec2(0, kFortSlide * r);
        if (firstLevel) {
            main->setPosition(main->position() - Vec2(0, kFirstLevelDrop * r));
        } else {
            shiftBarrel(main, {0, -kFortOut});
        }
        main->setVisible(true);
        main->run(moveTo(kSlideSeconds, below));
    }
    for (enPlayerID seat : kAllSeats) {
        CPlayerManager::getSingleton().getPlayer(seat)->pause();
        CPlayerManager::getSingleton().getLeftFort(seat)->pause();
    }
    setAllUIVisible(false);
    // The next entry thus begins with the first wait and a hint count of 0.
    if (room() != kTopRoom) resetNextMapTime();
    leaveContest();
    CFishManager::getSingletonPtr()->setGameTime(false);
    removeSkillHint();
    player().m_bPlayTouch = true;
}

#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"
#include "play/FishManager.h"

using namespace engine;
using namespace hud;

namespace {

/// Below it a room of the first three starts with one seat empty.
constexpr int kFullTableLevel = 10;

}  // namespace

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
    if (m_pSpeakerMenu) all.push_back({m_pSpeakerMenu, {}, -1, isBarrageAllowed()});
    return all;
}

void CUIManager::setAllUIVisible(bool on) {
    for (const Slider& slider : sliders()) slider.node->setVisible(on && slider.wanted);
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
        if (slider.node == m_pMainMenu) slide = sequence(slide, call([this] { callFuncFullEnterGame(); }));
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
    m_bNpcOn = level().m_bInGame;
}

void CUIManager::seatPlayers() {
    if (player().level > 0) player().m_bDoubleGun = true;
    showFortIn(kSeatPlayer);

    m_nNpcSeatIndex = SmallTools::RandomRange(0, static_cast<int>(m_vecNpcSeatIn.size()) - 1);
    const bool oneEmpty = room() != kTopRoom && player().level < kFullTableLevel && !m_vecNpcSeatIn.empty();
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
    hideFortOut(kSeatPlayer);
    for (enPlayerID seat : kAllSeats) {
        CPlayerManager::getSingleton().getPlayer(seat)->pause();
        CPlayerManager::getSingleton().getLeftFort(seat)->pause();
    }
    setAllUIVisible(false);
    if (room() != kTopRoom) resetNextMapTime();
    leaveContest();
    CFishManager::getSingletonPtr()->setGameTime(false);
    removeSkillHint();
    player().m_bPlayTouch = true;
}

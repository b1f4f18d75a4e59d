/*
 * Keeps the two side seats supplied with simulated opponents who come, stay a while and leave.
 * updateNpcSeats is the tick: it runs one of two timers down, and randNpcFortState acts when the
 * stay or the wait falls below zero. A seat is then picked and updateNpcFortState moves it one
 * state on, ending in EnterFight or QuitFight. Both timers serve the table as a whole, not one
 * seat, and a timer at exactly zero is at rest and lets the other run.
 */
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"
#include "play/NpcData.h"

using namespace engine;
using namespace hud;

namespace {

// The values index g_nRandStayTime, so both must keep the same order. That order is not by length:
// kMoment comes last yet holds 3 to 7 seconds.
enum Span : int { kShort, kFair, kMedium, kLong, kLonger, kLongest, kMoment };

/// Seconds by `Span`. Drawn before the generator is seeded, so they are the same in every run.
const std::array<int, 7> g_nRandStayTime = {
    SmallTools::RandomRange(5, 15),  SmallTools::RandomRange(15, 30), SmallTools::RandomRange(30, 45),
    SmallTools::RandomRange(45, 60), SmallTools::RandomRange(60, 90), SmallTools::RandomRange(90, 120),
    SmallTools::RandomRange(3, 7),
};

constexpr int kMostCoinsInFirstRoom = 30000;
constexpr int kSkillItems = 3;

/// The table grows busier as the player gains levels.
enum Rank : int { kBeginner, kNovice, kRegular, kVeteran };

Rank playerRank() {
    const int level = player().level;
    return level <= 2 ? kBeginner : level <= 5 ? kNovice : level <= 9 ? kRegular : kVeteran;
}

float seconds(Span span) {
    return static_cast<float>(g_nRandStayTime[span]);
}

Span stayTime() {
    constexpr std::array kByRank = {kFair, kShort, kMedium, kFair};
    return room() == kTopRoom ? kLongest : kByRank[playerRank()];
}

Span waitAfterDeparture() {
    constexpr std::array kByRank = {kLong, kLong, kLonger, kMoment};
    return room() == kTopRoom && playerRank() != kVeteran ? kLongest : kByRank[playerRank()];
}

Vec2 panelPosition(enPlayerID seat, bool in) {
    const float outward = in ? 0 : kSlideDistance;
    return seat == kSeatLeft ? windowPoint(0, 0.5f, {-outward, 0}) : windowPoint(1, 0.5f, {outward, 0});
}

// The seat is added just when it was really erased, so a second call for a seat that has already
// moved cannot list it twice.
void moveSeat(enPlayerID seat, std::vector<enPlayerID>& from, std::vector<enPlayerID>& to) {
    if (std::erase(from, seat) > 0) to.push_back(seat);
}

int randomIndex(const auto& list) {
    return SmallTools::RandomRange(0, static_cast<int>(list.size()) - 1);
}

}  // namespace

void CUIManager::initrandTime() {
    m_fNpcStayTime = seconds(stayTime());
}

// With a wait of 0 and a stay of 20, the stay falls; once a seat has been vacated, the stay is 0
// and the wait, say 40, falls instead. An expired timer stays below zero and asks again on each
// tick until some step sets it anew.
void CUIManager::updateNpcSeats(float dt) {
    if (m_fNpcWaitTime == 0) m_fNpcStayTime -= dt;
    if (m_fNpcStayTime == 0) m_fNpcWaitTime -= dt;
    randNpcFortState();
}

void CUIManager::randNpcFortState() {
    const auto enterCheck = [this] {
        if (m_fNpcWaitTime >= 0) return;
        randNpcEnter();
        // m_bNpcRandPick is set here once the arrival is complete. If another seat is still free,
        // the stay that the newcomer's profile started is put off for a further wait, so the table
        // fills before the stay counts.
        if (m_bNpcRandPick && !m_vecNpcSeatOut.empty()) {
            m_fNpcStayTime = 0;
            m_fNpcWaitTime = seconds(kFair);
        }
    };
    const Rank rank = playerRank();
    const bool arrivalsFirst = (rank == kNovice && room() <= 2) || (rank == kVeteran && room() <= 1);

    if (arrivalsFirst) enterCheck();
    if (m_fNpcStayTime < 0) {
        randNpcQuit();
        // Here a player who is busy with a weapon stays for another while; elsewhere only until it ends.
        if (arrivalsFirst && room() <= 1 && m_vecNpcSeatOut.empty()) {
            m_fNpcWaitTime = 0;
            m_fNpcStayTime = seconds(rank == kNovice ? kFair : kShort);
        }
    }
    if (!arrivalsFirst) enterCheck();
}

void CUIManager::randNpcQuit() {
    if (m_vecNpcSeatIn.empty()) return;
    m_nNpcSeatIndex = randomIndex(m_vecNpcSeatIn);
    const enPlayerID seat = m_vecNpcSeatIn[m_nNpcSeatIndex];
    // A busy player keeps the seat. The stay remains below zero, so the next tick draws again,
    // unless the caller sets a new stay.
    if (!CPlayerManager::getSingleton().getPlayer(seat)->isBusy()) updateNpcFortState(seat);
}

void CUIManager::randNpcEnter() {
    if (m_vecNpcSeatOut.empty()) return;
    // An arrival takes three calls, and the index has to hold through them so that the same seat
    // moves on each time. It is drawn anew after a finished arrival or departure, or when it
    // points past the list's end.
    if (m_bNpcRandPick || m_nNpcSeatIndex >= std::ssize(m_vecNpcSeatOut))
        m_nNpcSeatIndex = randomIndex(m_vecNpcSeatOut);
    updateNpcFortState(m_vecNpcSeatOut[m_nNpcSeatIndex]);
}

void CUIManager::updateNpcFortState(enPlayerID seat) {
    stPlayerData& npc = CDataMgr::seat(seat);
    const bool content = m_fNpcStayTime > 0 && m_fNpcWaitTime > 0 && npc.coin.value() >= npc.m_nNpcLeaveMoney;
    if (content && npc.m_nNpcState != kNpcSittingDown) return;

    // Read before the switch changes the state. For a seat that had left, the first call makes it
    // kNpcComing, the second kNpcSittingDown, and the third, which sets this flag, runs
    // EnterFight.
    m_bNpcRandPick = npc.m_nNpcState == kNpcSeated || npc.m_nNpcState == kNpcSittingDown;
    switch (npc.m_nNpcState) {
        case kNpcSeated:
            QuitFight(seat);
            m_fNpcStayTime = 0;
            // QuitFight has already moved the seat, so an empty list here means that no simulated
            // player remains, and the wait is short.
            m_fNpcWaitTime = seconds(m_vecNpcSeatIn.empty() ? kShort : waitAfterDeparture());
            break;
        case kNpcSittingDown:
            EnterFight(seat);
            m_fNpcWaitTime = 0;
            break;
        default: npc.m_nNpcState = npc.m_nNpcState == kNpcLeft ? kNpcComing : kNpcSittingDown;
    }
}

void CUIManager::QuitFight(enPlayerID seat) {
    const CPlayerManager& players = CPlayerManager::getSingleton();
    slideSeatPanel(seat, false);
    hideFortOut(seat);
    players.getPlayer(seat)->pause();
    players.getLeftFort(seat)->pause();
    vacateSeat(seat);

    stPlayerData& npc = CDataMgr::seat(seat);
    // The time is cleared but not the m_bSkilling flags: SkillAsfTime then finds no time left and
    // ends a running skill itself, thawing the screen or dropping the aim.
    npc.m_fSkillTime = {};
    npc.m_nNpcFortChange = 0;
    npc.m_fNpcFortChangeTime = 0;
}

void CUIManager::EnterFight(enPlayerID seat) {
    refreshPlayerInfo(seat);
    takeSeat(seat);
    CPlayerManager::getSingleton().getPlayer(seat)->resume();
    CPlayerManager::getSingleton().getLeftFort(seat)->resume();
}

void CUIManager::takeSeat(enPlayerID seat) {
    slideSeatPanel(seat, true);
    showFortIn(seat);
    setWaitIconVisible(seat, false);
    CDataMgr::seat(seat).m_nNpcState = kNpcSeated;
    moveSeat(seat, m_vecNpcSeatOut, m_vecNpcSeatIn);
}

void CUIManager::vacateSeat(enPlayerID seat) {
    setWaitIconVisible(seat, true);
    CDataMgr::seat(seat).m_nNpcState = kNpcLeft;
    moveSeat(seat, m_vecNpcSeatIn, m_vecNpcSeatOut);
}

void CUIManager::slideSeatPanel(enPlayerID seat, bool in) {
    for (Sprite* half : {m_pSeatPanel[seat].get(), m_pSeatPanelRight[seat].get()}) {
        // A slide still under way would pull against the new one. The half must also be shown
        // again, as placeSeatPanelOutside hides it.
        half->stopAction(kSlideAction);
        half->setVisible(true);
        half->run(sequence(moveTo(kSlideSeconds, panelPosition(seat, in)), in ? appear() : vanish()), kSlideAction);
    }
}

void CUIManager::placeSeatPanelOutside(enPlayerID seat) {
    place(m_pSeatPanel[seat]).at(panelPosition(seat, false)).hidden();
    place(m_pSeatPanelRight[seat]).at(panelPosition(seat, false)).hidden();
}

void CUIManager::setWaitIconVisible(enPlayerID seat, bool show) {
    Sprite* sign = m_seats[seat].waitSign;
    if (!sign) return;
    sign->stopAllActions();
    sign->setVisible(show);
    if (show) sign->run(forever(sequence(fadeOut(1), fadeIn(1))));
}

// For a simulated seat this is more than a redraw: each call draws a new opponent with new coins,
// level and stay. If the room has no profiles, the labels keep their old content.
void CUIManager::refreshPlayerInfo(enPlayerID seat) {
    if (seat != kSeatPlayer && !drawNpcProfile(seat)) return;
    const stPlayerData& record = CDataMgr::seat(seat);
    const SeatView& view = m_seats[seat];
    view.portrait->setFrame(format("portrait%d.png", std::clamp(record.nPortaritID, 0, kPortraitCount - 1)));
    view.name->setText(record.m_strNickName);
    place(view.name).scale(1).fitWidth(view.nameWidth);
    view.vip->setText(std::to_string(record.m_nVipLevel));
}

bool CUIManager::drawNpcProfile(enPlayerID seat) {
    const CPlayerManager& players = CPlayerManager::getSingleton();
    std::vector<stNPCAiData> profiles;
    players.getNpcAiDataByMapId(room(), profiles);
    if (profiles.empty()) return false;
    const stNPCAiData& profile = profiles[randomIndex(profiles)];

    stPlayerData& npc = CDataMgr::seat(seat);
    npc.m_strGamePlayerID = std::to_string(seat * 1000 + SmallTools::RandomRange(0, 999));
    npc.m_strNickName = CFileManager::getSingleton().getAutoNickname();
    npc.m_nVipLevel = players.getNpcMapidVip(room(), m_fZbWaitTime);
    npc.nPortaritID = SmallTools::RandomRange(0, kPortraitCount - 1);
    const int coins = SmallTools::RandomRange(profile.moneyMin, profile.moneyMax) / 100 * 100;
    CDataMgr::instance().setPlayerMoney(seat, room() == 0 ? std::min(coins, kMostCoinsInFirstRoom) : coins);

    npc.m_nNpcProfile = profile.id;
    npc.m_bDoubleGun = profile.doubleGun;
    npc.m_nNpcDoubleMode = profile.doubleMode;
    npc.m_nNpcLeaveMoney = profile.leaveMoney;
    npc.level = SmallTools::RandomRange(profile.levelMin, profile.levelMax);
    npc.CurBulletType = SmallTools::RandomRange(0, npc.m_nVipLevel <= 1 ? 2 : npc.m_nVipLevel <= 4 ? 5 : 9);
    loadNpcFirePattern(npc);
    if (!SmallTools::RandomBool()) npc.m_nNpcTargetKind = -1;

    npc.m_nNpcFortChange = profile.fortChange;
    npc.m_fNpcFortChangeTime = static_cast<float>(profile.fortChange);
    // Needs the level drawn above. With 10 per level, level 5 and a base of 50, npcClass 0 gives
    // 100 and npcClass 1 gives 50; the division drops fractions.
    const int wheelGap = (profile.wheelPerLevel * npc.level + profile.wheelBase) / (profile.npcClass + 1);
    npc.m_fNpcWheelTime = npc.m_fNpcWheelGap = static_cast<float>(wheelGap);
    npc.m_fNpcSkillTime = static_cast<float>(SmallTools::RandomRange(60, 180));
    for (enSkillType skill : kAllSkills) npc.skillNum(skill) = kSkillItems;
    initrandTime();
    return true;
}

#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

// A seat that is nearly broke gets a few coins now and then.
constexpr int kCoinDripBelow = 200;
constexpr int kCoinDripAmount = 10;

constexpr std::array<int, kRoomCount> kTurnTablePrices = {200, 350, 2000, 2800};

void showNumber(Label* label, int number) {
    label->setText(std::to_string(number));
}

constexpr float kCoinsScale = 0.5f;
// The diamonds' font is the smaller one.
constexpr float kDiamondsScale = 0.65f;

/// A long amount shrinks, so that it keeps clear of the buttons and the seat beside it.
void showInPurse(Label* label, int amount, float scale, float room = 100) {
    showNumber(label, amount);
    place(label).scale(scale).fitWidth(room);
}

/// A guest's count starts at 0.4 of its strip; it ends with the strip, else in tall windows it reaches the corner's
/// buttons.
float stripRoom(const Sprite* strip) {
    return 0.6f * strip->width() * strip->scale();
}

}  // namespace

void hud::fillBar(Sprite* bar, int x, int y, int w, int h, float rate) {
    bar->setTextureRect(Rect(x, y, static_cast<float>(w) * std::clamp(rate, 0.0f, 1.0f), h));
}

void CUIManager::refreshMoneyUI() {
    for (enPlayerID seat : kAllSeats) {
        const int coins = CDataMgr::instance().getPlayerCurMoney(seat);
        if (seat == kSeatPlayer || !m_pSeatBar[seat])
            showInPurse(m_seats[seat].coins, coins, kCoinsScale);
        else
            showInPurse(m_seats[seat].coins, coins, kCoinsScale, stripRoom(m_pSeatBar[seat].get()));
    }
    showInPurse(m_pDiamondLabel, player().diamond.value(), kDiamondsScale);
}

void CUIManager::moneyUpdate(float dt) {
    refreshMoneyUI();
    for (enPlayerID seat : kAllSeats) {
        const int coins = CDataMgr::instance().getPlayerCurMoney(seat);
        if (coins > 0) m_bCoinDrip = coins < kCoinDripBelow;
        if (coins >= kCoinDripBelow) m_fCoinDripTime = 0;
        if (m_bCoinDrip) addCoinLogic(dt, seat);
    }
    showNumber(m_pCouponLabel, player().m_nCoupon.value());
    showNumber(m_seats[kSeatPlayer].vip, player().m_nVipLevel);
    m_pZbScoreLabel->setVisible(m_bScoreShown);
    if (m_bScoreShown) showNumber(m_pZbScoreLabel, player().m_nAllScore.value());
}

void CUIManager::addCoinLogic(float dt, enPlayerID seat) {
    m_fCoinDripTime += dt;
    if (static_cast<double>(m_fCoinDripTime) < m_nCoinDripInterval) return;
    m_fCoinDripTime = 0;
    CDataMgr::instance().setPlayerAddMoney(seat, kCoinDripAmount);
    CPlayerManager::getSingleton().getPlayer(seat)->setOnceTotalMoney(kCoinDripAmount);
}

void CUIManager::powerUpdate() {
    fillBar(m_pPowerBar, g_PowerBar_X, g_PowerBar_Y, g_PowerBar_W, g_PowerBar_H, playerFort().getPowerBarRate());
}

void CUIManager::levelDataUpdate() {
    showNumber(m_pLevelLabel, player().level + 1);
    // The locks follow the level: most of the level-ups that open these buttons take no lock away themselves.
    m_pMapLockIcon->setVisible(player().level < kSubmarineLevel);
    m_pEggLockIcon->setVisible(player().level < kGoldEggLevel && !player().bisFirstGoldEgg);
}

bool CUIManager::isBisDoubleFortAddCur() const {
    const bool mainRests = !playerFort().m_bMoving;
    const bool secondRests = !CPlayerManager::getSingleton().getLeftFort(kSeatPlayer)->m_bMoving;
    return player().m_bDoubleGun ? mainRests && secondRests : mainRests || secondRests;
}

void CUIManager::MapTurnTableDiaNum(int room) {
    if (room >= 0 && room < kRoomCount) m_TurnTableDiamond.setValue(kTurnTablePrices[room]);
    m_pTurnTableBtn->child<Label>(kHudTagTurnTablePrice)->setText(format("D%d", m_TurnTableDiamond.value()));
}

void CUIManager::showTurnTable(bool on) {
    if (!m_pTurnTableBtn || CDataMgr::instance().help != 0) return;
    m_pTurnTableBtn->setEnabled(on);
    m_pTurnTableBtn->run(on ? fadeIn(1) : fadeOut(1));
}

void CUIManager::setLuckFinger(bool on) {
    m_pTurnTableBtn->setColor(on ? kWhite : grey(125));
    m_pTurnTableBtn->setEnabled(on);
}

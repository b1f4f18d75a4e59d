/*
 * Decides which packs the player gets to see, from what the billing data sells, what the edition
 * allows and what the player data says. The free functions give the answers, and the ClassicalMode
 * methods act on them by opening a dialog or by showing and hiding lobby buttons.
 */
#include "lobby/Offers.h"

#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"

namespace {

bool isSold(enBillingItem item) {
    return CFileManager::getSingleton().isBillingExist(item);
}

bool isDailyPackOpen(enBillingItem pack) {
    // The pack's distance from kItemZbPack is its index, so kItemZbPack reads entry 0. Only items
    // numbered from there on and within the array may be passed.
    return CDataMgr::player().nZBPackDayNum[pack - kItemZbPack] == 0 && isSold(pack);
}

bool offersMonthCardToBeginners() {
    const enPayPromptMode mode = CGlobal::getSingleton().m_nPayPromptMode;
    return mode == kPayPromptAutoOffer || mode == kPayPromptDisguised;
}

/// Forgets a month card whose last day is over.
bool isMonthCardRunning() {
    int& lastDay = CDataMgr::player().nYkPackEndTime;
    // Asking changes the player data, and loginOffer relies on the 0 left here. A card with last
    // day 120 still runs on day 120 and is cleared on day 121.
    if (lastDay < CGlobal::getInterTime(true)) lastDay = 0;
    return lastDay != 0;
}

}  // namespace

bool isFirstPackOnSale() {
    const stPlayerData& player = CDataMgr::player();
    return player.m_strSwitchXSLB == "1" && !player.m_bFirstPackOpen && isSold(kItemFirstPack);
}

bool sellsMonthCard() {
    return isSold(kItemMonthCard) && !edition.hasDailyPacks();
}

bool hasDailyPackButtons() {
    return edition.hasDailyPacks() && (isSold(kItemWzPack) || isSold(kItemBwPack));
}

std::optional<enBoardDlgId> loginOffer() {
    const stPlayerData& player = CDataMgr::player();
    // The first match wins, so the month card hides the first pack, and that one the daily pack. A
    // player at level 0 skips the month card unless the prompt mode offers it to beginners.
    if ((player.level > 0 || offersMonthCardToBeginners()) && player.nYkPackEndTime == 0 && sellsMonthCard()) {
        return kDlgMonthCardOffer;
    }
    if (isFirstPackOnSale()) return kDlgFirstTopUpOffer;
    if (isDailyPackOpen(kItemZbPack)) return kDlgZbPackOffer;
    return std::nullopt;
}

bool ClassicalMode::isLoginPopPackage(bool withMonthCardReward) {
    CUIManager* hud = CUIManager::getSingletonPtr();
    if (withMonthCardReward && !CDataMgr::player().m_bYkTakenToday && isMonthCardRunning()) {
        hud->showBoardDlg(kDlgMonthCardResult);
        return true;
    }
    // True without a dialog: the caller takes the offer as dealt with and puts up nothing of its
    // own.
    if (gameConfig().isDialogLimit) return true;
    const auto offer = loginOffer();
    if (offer) hud->showBoardDlg(*offer);
    return offer.has_value();
}

void ClassicalMode::GotoStatusChange() {
    const stPlayerData& player = CDataMgr::player();
    // Only ever hides the button; a pack not yet opened leaves it as it was.
    if (player.m_strSwitchXSLB == "1" && player.m_bFirstPackOpen) setScPack(false);
    MoonCordTime();
}

void ClassicalMode::MoonCordTime() {
    setYkPack(!isMonthCardRunning());
}

void ClassicalMode::setScPack(bool show) {
    if (!m_pScPackButton) return;
    m_pScPackButton->setVisible(show);
    m_pScPackRing->setVisible(show);
}

void ClassicalMode::setYkPack(bool show) {
    if (m_pMonthCardButton) m_pMonthCardButton->setVisible(show);
}

void ClassicalMode::setWzBtnVisible(bool show) {
    showDailyPacks(show, show);
}

void ClassicalMode::setZblibShow() {
    showDailyPacks(isDailyPackOpen(kItemWzPack), isDailyPackOpen(kItemBwPack));
}

void ClassicalMode::showDailyPacks(bool wz, bool bw) {
    // This one pointer stands for all four nodes, so they have to be created together.
    if (!m_pWzButton) return;
    m_pWzButton->setVisible(wz);
    m_pWzTimeLabel->setVisible(wz);
    m_pBwButton->setVisible(bw);
    m_pBwTimeLabel->setVisible(bw);
}

/*
 * Offers free coins a limited number of times, each after a waiting time, either directly or for
 * watching a video. setFreeMrTime starts a countdown, UpdateFreeMR ends it and makes the item
 * clickable, and clickFreeMoney counts the receipt. Three saved values carry the state: the number
 * taken, the start of the countdown or kNoCountdown, and isFreeMReceOk, which stays true from the
 * start of the countdown until the receipt is taken. FreeMRSurplusTime restores the display from
 * them.
 */
#include "dialogs/BoardDlgId.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

/// The server's daily flag for the first receipt, less one.
constexpr int kDailyFlagBase = 6;

bool isForVideo() {
    return gameConfig().isOpenAD == 1 || gameConfig().isOpenAD == 3;
}

int receiptsLeft() {
    return money::subtract(gameConfig().FreeMoneyNum, player().nFreeMRTimeIndex);
}

std::time_t readyTime() {
    // The wait depends on how many receipts were taken, so the ready time has to be worked out
    // again for each countdown.
    return std::time_t{player().tFreeMRLastTime} +
           freeMoneyWait(player().nFreeMRTimeIndex, gameConfig().FreeMoneyNum, isForVideo());
}

}  // namespace

void CUIManager::initFreeMoneyRece() {
    Sprite* panel = m_pSeatPanel[kSeatPlayer];
    auto item = createItem(addMenu(panel).z(104), "MenuDiaLogBg.png", kHudFreeMoney, grey(180));
    m_pFreeMRItem = item.at(panel->point(1, 1.5f)).hidden();
    item->setEnabled(false);
    item->normalImage()->setOpacity(150);
    item->pressedImage()->setOpacity(150);

    auto icon =
        isForVideo() ? addSprite(item, "VedioIcon.png").scale(0.9f) : addSprite(item, "uishop_money1.png").scale(0.5f);
    icon.atFraction(0.1f, 0.58f);
    m_pFreeMRTimeLabel = addLabel(item, "00:00", font::kBlueTime).atFraction(0.55f, 0.45f);
    m_pFreeMRText = addCaption(item, localText("FreeMoneyR1"), "Arial", 23).anchor(0, 0.5f).atFraction(0.2f, 0.75f);
    // The two 3s only fill the text until setFreeMoneyTxt puts in the real numbers, which it does
    // whenever it shows this label.
    m_pFreeMRCountText = addCaption(item, format(localText("FreeMoneyR2"), 3, 3), "Arial", 23)
                             .wrap(250, Align::kLeft)
                             .anchor(0, 1)
                             .atFraction(0.25f, 0.95f)
                             .hidden();
    m_pFreeMREndText = addCaption(item, localText("FreeMoneyR3"), "Arial", 23)
                           .wrap(300, Align::kLeft)
                           .anchor(0, 1)
                           .atFraction(0.23f, 0.95f)
                           .hidden();
}

void CUIManager::setFreeMrTime() {
    setFreeMoneyTxt(false);
    player().tFreeMRLastTime = static_cast<int>(now());
    player().isFreeMReceOk = true;
    // Reads the start time stored above, so it has to come after it.
    m_tFreeMRReadyTime = readyTime();
}

// Tells three cases apart: nothing left, which clears the state; a countdown under way, which is
// resumed; and one that ended without being claimed, which makes the item clickable again.
void CUIManager::FreeMRSurplusTime() {
    if (receiptsLeft() <= 0) {
        player().tFreeMRLastTime = kNoCountdown;
        player().isFreeMReceOk = false;
    } else if (player().tFreeMRLastTime != kNoCountdown) {
        setFreeMoneyTxt(false);
        // May lie in the past if the wait ended meanwhile; the next UpdateFreeMR then makes the
        // item ready.
        m_tFreeMRReadyTime = readyTime();
    } else if (player().isFreeMReceOk) {
        setFreeMoneyTxt(true);
    }
}

void CUIManager::setInitFreeMR() {
    // Resets only while nothing has been taken; with one receipt counted, the saved state is kept.
    if (player().nFreeMRTimeIndex != 0) return;
    player().isFreeMReceOk = false;
    player().tFreeMRLastTime = kNoCountdown;
    place(m_pFreeMRItem).hidden()->setEnabled(false);
}

void CUIManager::UpdateFreeMR() {
    if (player().tFreeMRLastTime == kNoCountdown) return;
    const std::time_t rest = m_tFreeMRReadyTime - now();
    if (rest > 0) return getLastTime(rest, kTimeFreeMoney);
    // Stops the checks until the next countdown. isFreeMReceOk stays true, which is how
    // FreeMRSurplusTime recognises an unclaimed receipt.
    player().tFreeMRLastTime = kNoCountdown;
    setFreeMoneyTxt(true);
}

void CUIManager::setFreeMoneyTxt(bool ready) {
    // Ends a fade left by countFreeMoneyReceipt, which would otherwise hide the item again; its
    // opacity is restored for the same reason.
    m_pFreeMRItem->stopAllActions();
    place(m_pFreeMRItem).visible(true).opacity(255)->setEnabled(ready);
    m_pFreeMRTimeLabel->setVisible(!ready);
    m_pFreeMRText->setVisible(!ready);
    m_pFreeMREndText->setVisible(false);
    m_pFreeMRCountText->setVisible(ready);
    m_pFreeMRCountText->setText(format(localText("FreeMoneyR2"), receiptsLeft(), gameConfig().FreeMoneyNum));
}

void CUIManager::clickFreeMoney() {
    // The free coins and the count of those taken reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    if (isForVideo()) {
        CGlobal::getSingleton().m_nVideoRewardKind = kVideoFreeMoney;
        m_bVideoPending = true;
        // The receipt is counted before the video is requested. This branch adds no coins itself.
        countFreeMoneyReceipt(true);
        showBoardDlg(kDlgVideoReward);
        CJniMgr::sendEvent(kEventVideoReward);
    } else {
        FreeMoneyReceOk();
    }
    CDataMgr::instance().saveData();
    // Both branches have raised the count by now, so the first receipt sends 7.
    CJniMgr::sendNetMsg(kMsgDailyFlag, format(R"({"A1":"%d"})", player().nFreeMRTimeIndex + kDailyFlagBase));
}

void CUIManager::FreeMoneyReceOk() {
    // The coins and the count of those taken reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    // Counted here, which is why countFreeMoneyReceipt is called with false below; true would
    // count the same receipt twice.
    money::increase(player().nFreeMRTimeIndex);
    player().isFreeMReceOk = false;
    m_pFreeMRItem->setEnabled(false);
    // The draw changes only this one argument; the amount shown to the player is kFreeMoneyCoins
    // either way.
    const int principal = SmallTools::RandomRange(0, 2) == 0 ? 5 * kFreeMoneyCoins : kFreeMoneyCoins;
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, kFreeMoneyCoins, principal, 1, 3);
    playerFort().showGetMoneyUI(kFreeMoneyCoins, kShowMoneyPlain, true, 3.5f, false);
    level().runMoneyEffect(kSeatPlayer, 2.5f);
    showBoardDlg(kDlgFreeMoney);
    CDataMgr::instance().saveData();
    countFreeMoneyReceipt(false);
}

void CUIManager::countFreeMoneyReceipt(bool forVideo) {
    if (forVideo) {
        money::increase(player().nFreeMRTimeIndex);
        player().isFreeMReceOk = false;
        m_pFreeMRItem->setEnabled(false);
    }
    // With receipts left the item just disappears. With 3 allowed, the third leaves 0 and goes on
    // to the closing text.
    if (receiptsLeft() > 0) return FreeMREndCall();

    if (forVideo) m_pFreeMRTimeLabel->setVisible(false);
    // The video path hides the receipts text as well, which would otherwise lie under the last-receipt text.
    m_pFreeMRCountText->setVisible(false);
    m_pFreeMREndText->setVisible(true);
    // The closing text stays for 5 seconds before the item fades and is hidden.
    m_pFreeMRItem->run(sequence(delay(5), fadeOut(0.5f), call([this] { FreeMREndCall(); })));
}

void CUIManager::FreeMREndCall() {
    m_pFreeMRItem->setVisible(false);
}

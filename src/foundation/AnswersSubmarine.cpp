// The answers about the submarines: fusion, unlock, level-up, the active one and the fragments.

#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AnswerTools.h"
#include "play/Fort.h"

using namespace answers;

namespace {

CSubmarineUI& submarinePanel() {
    return *hud().m_pSubmarineUI;
}

/// "coins,diamonds,coupons". A text of fewer pieces is taken for a damaged one and changes none of the three, rather
/// than leaving figures of two answers side by side.
void takeAmounts(std::string_view text, std::array<CEncryptValue<int>*, 3> amounts) {
    const std::vector<std::string> items = itemsOf(text);
    if (items.size() < amounts.size()) return;
    for (std::size_t i = 0; i < amounts.size(); ++i) amounts[i]->setValue(countIn(items[i]));
}

void takeProfitCaps(const NetAnswer& answer) {
    takeAmounts(answer.text("strMaxProfit"),
                {&player().nSubGoldMaxNum, &player().nSubDiamondMaxNum, &player().nSubCallMaxNum});
}

void takeFleet(const NetAnswer& answer) {
    CGlobal::StarOffKeyNum(answer.text("strStart"));
    CGlobal::SubOffKeyName(answer.text("strSubData"));
}

/// The tutorial cannot go on without its submarine.
void refuseSubmarine() {
    submarinePanel().m_bRequestLock = false;
    if (!model().m_bEduOn) return;
    lobby().removeBlackLoad();
    model().m_bEduOn = false;
}

}  // namespace

void CNetManager::onSubFuse(const NetAnswer& answer) {
    submarinePanel().m_bRequestLock = false;
    if (answer.res != kResOk) return;
    onFragment(answer);
    submarinePanel().setSubDataUpadte();
    hud().showBoardDlg(kDlgFragmentFused);
    submarinePanel().refreshFrag();
}

void CNetManager::onSubUnlock(const NetAnswer& answer) {
    if (answer.res != kResOk) return refuseSubmarine();
    CSubmarineUI& panel = submarinePanel();
    const bool fromShortcut = model().m_bSubFromShortcut;
    takeFleet(answer);
    panel.deblockSubDiamond();
    hud().setSubBtnIconStarus();
    panel.setSubDataUpadte();
    panel.setSubWar();
    if (fromShortcut) hud().setShortShow(false);
    panel.setSubTreasureTime();
}

void CNetManager::onSubLevelUp(const NetAnswer& answer) {
    CSubmarineUI& panel = submarinePanel();
    panel.m_bRequestLock = false;
    // The level-up button, disabled while the request was out, is given back.
    if (answer.res != kResOk) return panel.setSubDataUpadte();
    stPlayerData& record = player();
    if (const auto asked = answer.orderAs<CSubmarineUI::LevelUp>()) panel.setRefromDiamond(asked->card);
    takeFleet(answer);
    panel.setSubTreasureTime();
    if (money::add(answer.integer("nSubID"), -1) == record.nSubmairType.value()) takeProfitCaps(answer);
    takeAmounts(answer.text("strProfit"),
                {&record.nSubGoldIncomeNum, &record.nSubDiamondIncomeNum, &record.nSubCallIncomeNum});

    hud().setSubBtnIconStarus();
    panel.setSubDataUpadte();
    panel.SubUpEff();
    if (panel.m_bShow) panel.refreshFrag();
    if (!model().m_bSubFromShortcut) return;
    playerFort()->showGetMoneyUI(0, kShowMoneySubLevelUp, true, 3.5f, true);
    hud().setShortShow(false);
    model().m_bSubFromShortcut = false;
}

void CNetManager::onSubChosen(const NetAnswer& answer) {
    if (answer.res != kResOk) return refuseSubmarine();
    CSubmarineUI& panel = submarinePanel();
    panel.m_bRequestLock = false;
    const int chosen = money::add(answer.integer("nSubID"), -1);
    if (chosen < 0 || chosen >= kSubmarineCount) return;

    for (int i = 0; i < kSubmarineCount; ++i) model().m_stSubmarineInfo[i].bInUse = i == chosen;
    player().nSubmairType.setValue(chosen);
    panel.setSubTreasureTime();
    // Only a shown panel is hidden: hiding a hidden one would clear the open flag of another.
    if (!std::exchange(model().m_bSubFromShortcut, false) && panel.m_bShow) panel.setSubmarineUIShow(false);
    hud().SubWarBtnStarus(false);
    takeProfitCaps(answer);
}

void CNetManager::onFragment(const NetAnswer& answer) {
    if (answer.res != kResOk) return;
    CGlobal::StarOffKeyNum(answer.text("strStart"));
    hud().setSubBtnIconStarus();
}

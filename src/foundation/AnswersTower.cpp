// The answers about the tower, the golden egg and the submarines.

#include "activities/ActTowerTask.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AnswerTools.h"
#include "foundation/JniMgr.h"
#include "play/Fort.h"

using namespace answers;

namespace {

constexpr int kLocalEggCoins[] = {30000, 60000};

CSubmarineUI& submarinePanel() {
    return *hud().m_pSubmarineUI;
}

void takeTowerProgress(int stage, std::string_view todaysTasks) {
    stPlayerData& record = player();
    record.m_nTowerProgress.setValue(std::max(0, stage));
    const std::vector<std::string> items = itemsOf(todaysTasks);
    if (!items.empty()) record.nTowerTaskDayNum = countIn(items[0]);
    if (items.size() > 1) record.nTowerTaskFreeDayNum = countIn(items[1]);
    if (record.nTowerTaskFreeDayNum < record.m_nTowerTaskDayMax) record.nTowerFreeTask = 1;
}

void payTowerAward(int item, int amount) {
    if (item == kAwardCoins) {
        model().setPlayerAddMoney(kSeatPlayer, amount, money::truncate(amount * 0.3));
        model().m_nTowerAwardGold = amount;
    } else if (item == kAwardDiamonds) {
        playerFort()->setFortAddDiamond(amount);
        model().m_nTowerAwardDiamond = amount;
    } else if (item == kAwardCoupons) {
        model().setPlayerAddCallTick(amount);
        model().m_nTowerAwardCoupon = amount;
    }
}

/// "coins,diamonds,coupons", as far as the text goes.
void takeAmounts(std::string_view text, std::array<CEncryptValue<int>*, 3> amounts) {
    const std::vector<std::string> items = itemsOf(text);
    for (std::size_t i = 0; i < items.size() && i < amounts.size(); ++i) amounts[i]->setValue(countIn(items[i]));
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

void CNetManager::onTowerData(const NetAnswer& answer) {
    if (answer.res == kResOk) takeTowerProgress(answer.integer("nA1"), answer.text("strData"));
}

void CNetManager::onTowerClaim(const NetAnswer& answer) {
    CCActTowerTask& tower = *hud().m_pTowerTask;
    if (answer.res == kResOk) {
        player().m_nAllMissionNum.offset(1);
        takeTowerProgress(answer.integer("nAllNum"), answer.text("strData"));
        return tower.TaskReceiveReward();
    }
    if (answer.res == kResActivityEnded) showGameMessage(kTextTowerClosed);
    if (answer.res == kResTowerRefused) showGameMessage(kTextRefused);
    tower.m_bClaimLock = false;
    if (tower.m_bShow) tower.setTowerTaskShow(false);
}

void CNetManager::onTowerRank(const NetAnswer& answer) {
    CDataMgr& data = model();
    if (!noteConnection(answer) || data.m_nRankType == kRankNone) return;
    stPlayerData& record = player();
    int place = -1;
    if (answer.res == kResNoData) {
        data.m_nRankCount = record.m_nTowerRankReceive = 0;
        record.nTowerStage = -1;
    } else {
        place = answer.integer("nRank");
        data.m_nRankOwnScore = answer.integer("nScore");
        if (record.m_nTowerRankReceive != kTowerAwardTaken) record.m_nTowerRankReceive = answer.integer("nReceive");
        record.nTowerStage = answer.integer("nStage");
        const auto rows = listOf(answer, "list", CDataMgr::kRankRowCount);
        data.m_nRankCount = data.m_nRankListNum = static_cast<int>(rows.size());
        std::ranges::transform(rows, data.m_stActRankData.begin(), [](const engine::Json& row) {
            return stActRankData{row.integer("nRank"), row.text("strNick"), std::to_string(row.integer("nScore"))};
        });
        if (place >= 1 && place <= data.m_nRankCount) data.m_nRankOwnIndex = place - 1;
        lobby().RankAcrens();
    }
    const bool beyondList = place > data.m_nRankCount;
    if (beyondList) data.m_nRankOwnIndex = place;
    showRankRows(beyondList || data.m_nRankOwnIndex == -1, kMsgTowerRankRes);
}

void CNetManager::onTowerAward(const NetAnswer& answer) {
    if (answer.res != kResOk) return;
    const ConsumRecord record;
    model().m_nTowerAwardGold = model().m_nTowerAwardDiamond = model().m_nTowerAwardCoupon = 0;
    const std::vector<std::string> items = itemsOf(answer.text("strItemID"));
    const std::vector<std::string> amounts = itemsOf(answer.text("strItemNum"));
    for (std::size_t i = 0; i < items.size() && i < amounts.size(); ++i) {
        payTowerAward(SmallTools::toInt(items[i]), countIn(amounts[i]));
    }
    level().runMoneyEffect(kSeatPlayer, kFountainSeconds);
    level().runDiamondEffect(kSeatPlayer, kFountainSeconds);
    record.send(kRecordTower);
    CJniMgr::sendNetMsg(kMsgTowerAwardTaken, engine::format(R"({"A1":%d})", player().nTowerStage));
    player().m_nTowerRankReceive = kTowerAwardTaken;
    hud().showBoardDlg(kDlgTowerAward);
    hud().OpenFireWork(20);
}

void CNetManager::onGoldEgg(const NetAnswer& answer) {
    CDataMgr& data = model();
    const auto cards = listOf(answer, "drawCardList", CDataMgr::kMaxGoldEggAwards);
    if (answer.res == kResOk && !cards.empty()) {
        player().nDrawNum = std::max(0, answer.integer("nDrawNum"));
        data.m_nGoldEggAwardNum = static_cast<int>(cards.size());
        std::ranges::transform(cards, data.m_stGoldEggAward.begin(), [](const engine::Json& card) {
            return stGoldEggAward{card.integer("nItemID"), std::max(0, card.integer("nItemNum"))};
        });
    } else if (answer.res == kResNoServer && !data.m_bEduOn) {
        data.m_nGoldEggAwardNum = std::clamp(global().m_nGoldEggMode, 1, CDataMgr::kMaxGoldEggAwards);
        std::generate_n(data.m_stGoldEggAward.begin(), data.m_nGoldEggAwardNum, [] {
            return stGoldEggAward{kAwardCoins, kLocalEggCoins[SmallTools::RandomRange(0, 1)]};
        });
    } else {
        return abandonGoldEgg();
    }
    lobby().m_pSmashGoldEgg->showPrice();
}

void CNetManager::abandonGoldEgg() {
    if (global().m_bGoldEggOpen) {
        const bool tutorial = model().m_bEduOn;
        lobby().m_pSmashGoldEgg->closeSmashGoldEgg();
        if (tutorial) player().bisFirstGoldEgg = false;  // the free egg comes again
    }
    showNoNetwork();
}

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
    if (answer.res != kResOk) return panel.setSubDataUpadte();
    stPlayerData& record = player();
    panel.setRefromDiamond();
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
    if (!std::exchange(model().m_bSubFromShortcut, false) && panel.m_bShow) panel.setSubmarineUIShow(false);
    hud().SubWarBtnStarus(false);
    takeProfitCaps(answer);
}

void CNetManager::onFragment(const NetAnswer& answer) {
    if (answer.res != kResOk) return;
    CGlobal::StarOffKeyNum(answer.text("strStart"));
    hud().setSubBtnIconStarus();
}

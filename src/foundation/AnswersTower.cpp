// The answers about the tower: its data, its floor claims, its ranking and the ranking's award.

#include "activities/ActTowerTask.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AnswerTools.h"
#include "foundation/JniMgr.h"
#include "play/Fort.h"

using namespace answers;

namespace {

/// "strData" is "done,free": the day's two numbers come together or not at all.
void takeTowerProgress(int stage, std::string_view todaysTasks) {
    // The stage is taken even when the text below is unusable, so the stage and the two counts can
    // come from different answers.
    stPlayerData& record = player();
    record.m_nTowerProgress.setValue(stage);
    // A text with fewer than two parts leaves both counts as they were; neither is updated alone.
    if (const std::vector<std::string> items = itemsOf(todaysTasks); items.size() >= 2) {
        record.nTowerTaskDayNum = SmallTools::toInt(items[0]);
        record.nTowerTaskFreeDayNum = SmallTools::toInt(items[1]);
    }
    // This only raises the flag: a free count that has reached the maximum leaves it unchanged.
    // The test also runs when the counts were not updated.
    if (record.nTowerTaskFreeDayNum < record.m_nTowerTaskDayMax) record.nTowerFreeTask = 1;
}

// Pays one entry of the award and notes the amount for the board. Kinds other than these three are
// passed over without payment or message.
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

}  // namespace

void CNetManager::onTowerData(const NetAnswer& answer) {
    if (answer.res == kResOk) takeTowerProgress(answer.integer("nA1"), answer.text("strData"));
}

void CNetManager::onTowerClaim(const NetAnswer& answer) {
    CCActTowerTask& tower = *hud().m_pTowerTask;
    if (answer.res == kResOk) {
        // The mission counter moves only on an accepted claim; a refused one leaves the player's
        // data untouched.
        player().m_nAllMissionNum.offset(1);
        takeTowerProgress(answer.integer("nAllNum"), answer.text("strData"));
        return tower.TaskReceiveReward();
    }
    if (answer.res == kResActivityEnded) showGameMessage(kTextTowerClosed);
    if (answer.res == kResTowerRefused) showGameMessage(kTextRefused);
    // Reached by every answer but kResOk, which has returned above after handing control to
    // TaskReceiveReward. Without it the claim lock would outlast a refusal.
    tower.m_bClaimLock = false;
    if (tower.m_bShow) tower.setTowerTaskShow(false);
}

// noteConnection stands first in the test below, so it runs even when the board is already closed.
void CNetManager::onTowerRank(const NetAnswer& answer) {
    CDataMgr& data = model();
    // A list for a board that was closed meanwhile is dropped, so that it cannot open the board by itself.
    if (!noteConnection(answer) || data.m_nRankType == kRankNone) return;
    stPlayerData& record = player();
    // Stays -1 when the server has no data, so the comparison with the row count further down
    // cannot take the player for one beyond the list.
    int place = -1;
    if (answer.res == kResNoData) {
        data.m_nRankCount = record.m_nTowerRankReceive = 0;
        record.nTowerStage = -1;
    } else {
        place = answer.integer("nRank");
        data.m_nRankOwnScore = answer.integer("nScore");
        // Once onTowerAward has marked the award as taken, a rank answer cannot turn it back into
        // one that is still open.
        if (record.m_nTowerRankReceive != kTowerAwardTaken) record.m_nTowerRankReceive = answer.integer("nReceive");
        record.nTowerStage = answer.integer("nStage");
        // The transform below writes one entry a row and checks no bounds itself, so the list must
        // never be longer than m_stActRankData.
        const auto rows = listOf(answer, "list", CDataMgr::kRankRowCount);
        data.m_nRankCount = data.m_nRankListNum = static_cast<int>(rows.size());
        std::ranges::transform(rows, data.m_stActRankData.begin(), [](const engine::Json& row) {
            return stActRankData{row.integer("nRank"), row.text("strNick"), std::to_string(row.integer("nScore"))};
        });
        // Places count from 1 and rows from 0: place 3 in a list of 20 gives index 2.
        if (place >= 1 && place <= data.m_nRankCount) data.m_nRankOwnIndex = place - 1;
        lobby().RankAcrens();
    }
    const bool beyondList = place > data.m_nRankCount;
    // Here the place itself is stored, not an index: place 57 with 20 rows gives 57.
    if (beyondList) data.m_nRankOwnIndex = place;
    showRankRows(beyondList || data.m_nRankOwnIndex == -1, kMsgTowerRankRes);
}

void CNetManager::onTowerAward(const NetAnswer& answer) {
    if (answer.res != kResOk) return;
    // Must be made before the first payment, because it remembers the diamonds and coins that
    // send() later compares with the new amounts.
    const ConsumRecord record;
    // Board 323 shows these three: only what this award paid.
    model().m_nTowerAwardGold = model().m_nTowerAwardDiamond = model().m_nTowerAwardCoupon = 0;
    const std::vector<std::string> items = itemsOf(answer.text("strItemID"));
    const std::vector<std::string> amounts = itemsOf(answer.text("strItemNum"));
    // Items and amounts pair up by position, and one without a partner is dropped: items "0,4"
    // with the single amount "500" pay coins and no diamonds.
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
    model().saveData();  // told that it is taken, the server pays it no more: a coin award would die with a kill
}

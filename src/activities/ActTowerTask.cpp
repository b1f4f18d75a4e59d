#include "activities/ActTowerTask.h"

#include "activities/TowerRules.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr double kPrincipalShare = 0.2;
constexpr const char* kTaskItem = "274";

stPlayerData& player() {
    return CDataMgr::player();
}

CUIManager& hud() {
    return *CUIManager::getSingletonPtr();
}

int TaskFishProbaNum() {
    const tower::Decade& decade = tower::kDecades[tower::decadeOf(player().m_nAllMissionNum.value())];
    return SmallTools::RandomRange(decade.fewest, decade.most);
}

void closeTask() {
    player().nTowerTaskFish = 0;
    player().nTowerTaskFishMax = 0;
}

void clearReward() {
    stPlayerData& data = player();
    for (auto* amount : {&data.nTowerTaskMoney, &data.nTowerTaskDiamond, &data.nTowerTaskCall, &data.nTowerTaskStart}) {
        amount->setValue(0);
    }
    data.nTowerTaskSkillNum = 0;
    data.nTowerTaskSkillID = kSkillNone;
}

void resetCountdown() {
    player().nTowerTimeIndex = 0;
    player().tTowerLastTime = -1;
}

}  // namespace

CCActTowerTask* CCActTowerTask::create() {
    return engine::create<CCActTowerTask>();
}

bool CCActTowerTask::init() {
    if (!CNoTouchLayer::init()) return false;
    // The VIP level is brought up to date first: else it would seem to rise at every launch, and end the countdown.
    CDataMgr::instance().VipLevelUpdate();
    VipFreeAdd();
    return true;
}

bool CCActTowerTask::isTaskOpen() {
    return player().nTowerTaskFishMax > 0;
}

bool CCActTowerTask::isTaskComplete() {
    // At or past the target: a count beyond it, as an old save may hold, must still be claimable.
    return isTaskOpen() && player().nTowerTaskFish >= player().nTowerTaskFishMax;
}

bool CCActTowerTask::hasFreeTaskLeft() {
    return player().nTowerTaskFreeDayNum < player().m_nTowerTaskDayMax;
}

bool CCActTowerTask::isMapLimit() const {
    const int stage = player().m_nTowerProgress.value();
    return stage >= 0 && ClassicalMode::getSingletonPtr()->m_nCurMap >= tower::lowestRoom(stage);
}

void CCActTowerTask::TaskOpen() {
    if (CGlobal::getSingleton().m_bOnline) player().nTowerTaskFishMax = TaskFishProbaNum();
    TaskReceive();
    refreshPanel();
    hud().showTowerFishNum();
    hud().TowerMapLimit();
}

void CCActTowerTask::OpenStampEff() {
    if (isTaskOpen() && player().nTowerTaskFish == 0) hud().TowerSealEff(true, false, true);
}

void CCActTowerTask::TaskReceive() {
    stPlayerData& data = player();
    const tower::Reward reward = tower::rewardOf(data.m_nAllMissionNum.value(), hud().getMapRewardCoeff());
    data.m_nTowerFragType = reward.fragmentStar;
    data.nTowerTaskCall.setValue(SmallTools::RandomRange(reward.fewestCoupons, reward.mostCoupons));
    data.nTowerTaskMoney.setValue(reward.coins);
    data.nTowerTaskDiamond.setValue(reward.diamonds);
    data.nTowerTaskStart.setValue(1);
    if (reward.skillUses == 0) return;
    data.nTowerTaskSkillID = SmallTools::RandomRange(kSkillAim, kSkillSpeed);
    data.nTowerTaskSkillNum = reward.skillUses;
}

void CCActTowerTask::getTaskReceive() {
    TaskReceive();
    const int activityID = CSceneManager::getSingletonPtr()->setActivityID(kActivityTower, false);
    // Not sent while a claim is out, though hiding the panel frees its buttons: the floor would be counted and paid
    // twice, the second time with the next floor's prizes.
    if (!CJniMgr::sendNetMsg(
            kMsgTowerClaim, format(R"({"A1":%d,"A2":"%d","A3":"%d"})", money::add(player().m_nTowerProgress.value(), 1),
                                   activityID, player().nTowerFreeTask)))
        return;
    m_bClaimLock = true;
    CSoundManager::getSingleton().playEffect(kSoundClaim);
}

void CCActTowerTask::TaskReceiveReward() {
    // The floor, its coins, diamonds and coupons reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    closeTask();
    if (m_bShow) {
        TaskStatus();
        TaskBtnStatus();
    }
    payReward();
    if (m_bShow) TaskReceiveStatus();  // else the slots would go on showing the paid floor's prizes
    hud().showTowerFishNum();
    hud().TowerMapLimit();
    if (hasFreeTaskLeft()) {
        TaskOpen();
        player().tTowerLastTime = -1;
    } else {
        hud().setTowerCountdownOpen(true);
    }
    hud().setTowerShow();
    m_bClaimLock = false;
    CDataMgr::instance().saveData();  // at once: a paid floor is not lost by quitting
}

void CCActTowerTask::payReward() {
    CDataMgr& model = CDataMgr::instance();
    const stPlayerData& data = player();
    const ConsumRecord record;

    const int coins = data.nTowerTaskMoney.value();
    CFort* fort = CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
    model.setPlayerAddMoney(kSeatPlayer, coins, money::truncate(coins * kPrincipalShare));
    fort->showGetMoneyUI(coins, kShowMoneyPlain, true, 3.5f, false);
    fort->setFortAddDiamond(data.nTowerTaskDiamond.value());
    hud().addSkillNum(kSeatPlayer, static_cast<enSkillType>(data.nTowerTaskSkillID), data.nTowerTaskSkillNum);
    model.setPlayerAddCallTick(data.nTowerTaskCall.value());
    hud().ActTower();

    // The claimed floor counts as cleared already.
    const int star = tower::rewardOf(data.m_nAllMissionNum.value() - 1, 100).fragmentStar + 1;
    CJniMgr::sendNetMsg(kMsgFragment, format(R"({"A1":%d,"A2":%d})", star, data.nTowerTaskStart.value()));
    clearReward();
    record.send(kRecordTower);
}

void CCActTowerTask::TaskLuckDiamond() {
    // The price and the task that it buys reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    setTowerTaskShow(false);
    if (CDataMgr::instance().getSpendableDiamonds() < tower::kTaskPrice) return hud().offerDiamonds(tower::kTaskPrice);

    const ConsumRecord record;
    money::increase(player().nCostDiamondNum, tower::kTaskPrice);
    hud().spendDiamonds(tower::kTaskPrice);
    CSoundManager::getSingleton().playEffect(kSoundReward);
    record.send(kRecordTower);
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, tower::kTaskPrice, kTaskItem);
    player().nTowerFreeTask = 0;
    resetCountdown();
    TaskOpen();
    CDataMgr::instance().saveData();  // the diamonds and the task they bought are kept together
}

void CCActTowerTask::AutoTowerTimeOpenTask() {
    closeTask();
    if (m_bShow) {
        TaskStatus();
        TaskBtnStatus();
        TaskReceiveStatus();
        // The offer to skip the wait may be open over the panel.
        hud().showBoardDlg(kDlgClose);
    }
    hud().showTowerFishNum();
    TaskOpen();
    player().nTowerFreeTask = hasFreeTaskLeft() ? 1 : 0;
    if (CSceneManager::getSingletonPtr()->m_bInGame) OpenStampEff();
}

void CCActTowerTask::VipFreeAdd() {
    m_nVipLevel = player().m_nVipLevel;
    player().m_nTowerTaskDayMax = tower::kFreeTasks + m_nVipLevel;
}

void CCActTowerTask::VipAddTowerTask() {
    if (m_nVipLevel == player().m_nVipLevel) return;
    VipFreeAdd();
    resetCountdown();
    player().nTowerFreeTask = 1;
    if (!isTaskOpen()) TaskOpen();
}

// What the player's main cannon gathers shot by shot: power toward the prize wheel, experience toward the next level.

#include "foundation/AwardItem.h"
#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/FortRules.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

namespace {

constexpr const char* kDrainSchedule = "powerLogic";
constexpr int kDrainPerFrame = 50;
constexpr int kLastPowerLessonLevel = 2;
constexpr int kLastLevelThatRaisesCannon = 9;

}  // namespace

// One power value per room lives in the seat's data. The result is a live reference, so the
// callers below write straight into it, and clampedAt keeps the room index inside the array.
int& CFort::roomPower() const {
    return clampedAt(seatData().power, currentRoom());
}

// A room outside the table leaves the previous maximum in place.
void CFort::setPowerBarMax(int room) {
    if (room >= 0 && room < kRoomCount) m_nPowerMax = roomRules(room).powerMax;
}

float CFort::getPowerBarRate() const {
    return std::clamp(static_cast<float>(roomPower()) / static_cast<float>(m_nPowerMax), 0.f, 1.f);
}

// Despite the name, `add` is an amount of power, not a rate. Only the step out of kPowerFilling
// caps the bar and brings the lesson or the wheel, so further shots at a full bar cannot trigger
// it twice.
void CFort::setPowerBarRate(int add) {
    if (isBusy()) return;
    money::increase(roomPower(), add);
    if (roomPower() < m_nPowerMax || m_nPowerState != kPowerFilling) return;

    roomPower() = m_nPowerMax;
    m_nPowerState = kPowerFull;
    const stPlayerData& player = seatData();
    // A beginner who meets all three conditions gets the power lesson here instead of the wheel.
    if (player.bFirstSkill && player.nMapMax == 0 && player.level <= kLastPowerLessonLevel) {
        ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachPowerBar);
        CUIManager::getSingletonPtr()->setAutoFire(true);
    } else {
        addSignleTurntable();
    }
}

void CFort::startPowerDrain() {
    m_nPowerState = kPowerDraining;
    schedule(kDrainSchedule, 0, [this](float) { powerLogic(); });
}

// Room 0 has a maximum of 3990, so a full bar takes 80 steps: 79 leave 40, and the next goes to
// -10, which resetPower turns into 0.
void CFort::powerLogic() {
    roomPower() -= kDrainPerFrame;
    if (roomPower() < 1) resetPower();
}

// Going back to kPowerFilling is what lets the bar trigger again. Ending the schedule here stops
// the drain from eating newly gathered power.
void CFort::resetPower() {
    roomPower() = 0;
    m_nPowerState = kPowerFilling;
    unschedule(kDrainSchedule);
}

float CFort::getExpRate() const {
    const stPlayerData& player = seatData();
    if (player.level >= kTopLevel) return 0;
    return std::clamp(static_cast<float>(player.exp) / static_cast<float>(expThreshold(player.level)), 0.f, 1.f);
}

void CFort::expLogic() {
    stPlayerData& player = seatData();
    if (player.level >= kTopLevel) {
        player.exp = 0;
        m_bLevelUp = false;
        return;
    }
    if (player.exp < expThreshold(player.level)) return;

    // The threshold must be taken off before the level rises, as it depends on the old level. The
    // surplus carries over: 500 experience at level 0 leaves 50 at level 1. One call raises one
    // level at most.
    player.exp -= expThreshold(player.level);
    const int level = ++player.level;
    StatiHelper::isStatFunc(kStatNumbered, level + 1);
    // The first level-up gives level 1 and so kPathLevel02; steps beyond kPathLevel20 are not
    // reported.
    if (const enCriticalPath step{kPathLevel02 + level - 1}; step >= kPathLevel02 && step <= kPathLevel20) {
        StatiHelper::sendCriticalPathdata(step);
    }
    const stRoomRules& room = roomRules(currentRoom());
    // Never past the room's top level, from which a step up would wrap the cannon round to the cheapest.
    if (level <= kLastLevelThatRaisesCannon && m_stFortInfo.score != room.topShotCost &&
        m_nFortLevel < room.highestLevel) {
        CPlayerManager::getSingleton().changeFort(true, kSeatPlayer);
    }
    // Reaching level 1 pays 2000 coins and 50 diamonds; VIP level 2 adds 4000 coins and 100
    // diamonds.
    m_LevelUpReward.coins.setValue((level + 1) * 1000);
    m_LevelUpReward.diamonds.setValue(50);
    m_LevelUpReward.vipCoins.setValue(money::multiply(player.m_nVipLevel, 2000));
    m_LevelUpReward.vipDiamonds.setValue(money::multiply(player.m_nVipLevel, 50));
    // Needs the amounts set above, and must come before the save so that the new level and its
    // held reward are stored together.
    holdLevelUpReward();
    CDataMgr::instance().saveData();

    CSceneManager::getSingletonPtr()->runMoneyEffect(kSeatPlayer, 2.5f);
    m_bLevelUp = true;
}

void CFort::holdLevelUpReward() {
    // The HUD pays the reward on the next frames: the level's own save holds it, or a kill meanwhile would lose it.
    CHeldGrants& held = CDataMgr::instance().m_heldGrants;
    // An amount of zero is not held and gets ticket 0, as both VIP amounts do at VIP level 0.
    const auto hold = [&held](int item, const CEncryptValue<int>& amount, enConsumRecord record) {
        return amount.value() > 0 ? held.holdOnShow(stHeldPrize{item, amount.value(), record}) : 0;
    };
    stLevelUpReward& reward = m_LevelUpReward;
    reward.baseTickets = {hold(kAwardCoins, reward.coins, kRecordLevelUp),
                          hold(kAwardDiamonds, reward.diamonds, kRecordLevelUp)};
    reward.vipTickets = {hold(kAwardCoins, reward.vipCoins, kRecordLevelUpVip),
                         hold(kAwardDiamonds, reward.vipDiamonds, kRecordLevelUpVip)};
}

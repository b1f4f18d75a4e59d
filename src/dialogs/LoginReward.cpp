/*
 * Works out and pays the daily login reward. The amounts come from a table in CDataMgr, and the
 * position in the series from CGlobal::m_nLoginCount. getBonus reads the day once, pays it, and
 * only then moves the count on, so the amounts belong to the day being claimed.
 */
#include "dialogs/LoginReward.h"

#include <algorithm>
#include <array>

#include "dialogs/DialogUi.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

namespace login {
namespace {

constexpr int kLastDay = CDataMgr::kLoginDayCount - 1;
constexpr int kMinPrincipal = 8000;
constexpr int kMaxPrincipal = 25000;

/// The server's once-only flag, counted from 1, behind each day's coupons; the other days pay diamonds.
constexpr int kDiamondDay = 0;
// Days 0, 1, 3 and 5 give coupons under flags 3, 1, 4 and 2. Real flags start at 1, which leaves 0
// free to mark a diamond day.
constexpr std::array<int, CDataMgr::kLoginDayCount> kCouponFlags = {3, 1, kDiamondDay, 4, kDiamondDay, 2, kDiamondDay};

const stLoginDayReward& row(int day) {
    return clampedAt(CDataMgr::instance().m_stLoginDayReward, day);
}

void pay(CFort& fort, int day) {
    auto& data = CDataMgr::instance();
    auto& scene = *CSceneManager::getSingletonPtr();
    const int amount = coins(day);
    // The first day passes 1 as the third argument. Later days pass the amount held between the
    // limits: 3000 gives 8000, 12000 stays, 40000 gives 25000.
    data.setPlayerAddMoney(kSeatPlayer, amount, day == 0 ? 1 : std::clamp(amount, kMinPrincipal, kMaxPrincipal), 1, 2);
    fort.showGetMoneyUI(amount, kShowMoneyDailyLogin, true, kBannerSeconds, false);

    if (DiamondShow(day)) {
        fort.setFortAddDiamond(diamonds(day));
        scene.runDiamondEffect(kSeatPlayer, kFountainSeconds);
    }
    if (!data.isLoginOneWeek && CallShow(day)) {
        CJniMgr::sendNetMsg(kMsgOnceFlag, engine::format(R"({"A1":%d})", kCouponFlags[day]));
        StatiHelper::isStatFunc(kStatMessage, kMsgOnceFlag);
    }
    scene.runMoneyEffect(kSeatPlayer, kFountainSeconds);
}

}  // namespace

int today() {
    const int day = CGlobal::m_nLoginCount;
    // A count outside the series restarts it at day 0.
    return day >= 0 && day <= kLastDay ? day : 0;
}

int coins(int day) {
    // Levels 0 and 1 both pay the plain amount; level 3 pays it three times.
    return money::multiply(row(day).coins.value(), std::max(CDataMgr::player().m_nVipLevel, 1));
}

int diamonds(int day) {
    return row(day).diamonds.value();
}

int coupons(int day) {
    return row(day).coupons.value();
}

bool DiamondShow(int day) {
    return clampedAt(kCouponFlags, day) == kDiamondDay;
}

bool CallShow(int day) {
    // The diamond test must come first: its marker 0 would otherwise give the index -1. Flag 3 is
    // looked up at index 2.
    return !DiamondShow(day) && CDataMgr::instance().m_nOnceFlag[clampedAt(kCouponFlags, day) - 1] == 0;
}

void getBonus() {
    // The day counted and its coins and diamonds reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    auto& data = CDataMgr::instance();
    const int day = today();
    data.playtime = static_cast<int>(CGlobal::m_lNewTime);
    if (auto* fort = CPlayerManager::getSingleton().getPlayer(kSeatPlayer)) pay(*fort, day);

    if (day == kLastDay) data.isLoginOneWeek = true;
    // The count stops at the last day, so later claims repeat that day's reward.
    CGlobal::m_nLoginCount = data.logincount = std::min(day + 1, kLastDay);
    CDataMgr::player().daily = 1;
    CGlobal::m_bLoginBonus = false;
    data.saveData();
}

}  // namespace login

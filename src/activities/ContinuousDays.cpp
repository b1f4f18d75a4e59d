/*
 * Compares the day's top-up with the daily requirement and pays the prize of a day. Days are
 * indices from 0 into the stored list, and findDay turns an index outside it into null, which
 * callers treat as nothing to claim or grant.
 */
#include "activities/ContinuousDays.h"

#include <chrono>

#include "activities/Prizes.h"
#include "foundation/Config.h"
#include "foundation/ConsumRecord.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"

namespace continuous {
namespace {

constexpr int kDayCoins = 50000;
constexpr double kPrincipalShare = 0.3;
constexpr int kDayDiamonds = 500;

int currencyRate() {
    return edition.isFan() ? gameConfig().rmbRate : 1;
}

stActContinuousTopUpType* findDay(int day) {
    auto& days = CDataMgr::instance().m_vecContinuousDay;
    return day >= 0 && day < std::ssize(days) ? &days[day] : nullptr;
}

}  // namespace

int paidToday() {
    // Multiplies before dividing, so the fraction is cut only once: 250 at a rate of 3 gives 750 /
    // 100 = 7, not 6.
    return money::multiply(CDataMgr::player().nActContinuousRMBNum, currencyRate()) / 100;
}

int dailyRequirement() {
    return money::multiply(kDailyYuan, currencyRate());
}

bool isTodayClaimable() {
    const auto* today = findDay(CDataMgr::player().nActContinuousDay);
    return today && today->claimed == 0 && paidToday() >= money::multiply(kDailyYuan, gameConfig().rmbRate);
}

bool grantDay(int day) {
    auto* entry = findDay(day);
    if (!entry) return false;

    const ConsumRecord record;
    entry->claimed = 1;
    // Counted from 0, so the first day pays coins, the second diamonds, and so on in turn.
    if (day % 2 == 1) {
        grantDiamonds(kDayDiamonds);
    } else {
        grantCoins(kDayCoins, kPrincipalShare);
    }
    CDataMgr::instance().setContinuousInfo();
    record.send(kRecordTopUp);
    return true;
}

std::optional<CalendarDate> dateOfDay(std::string_view start, int day) {
    namespace chrono = std::chrono;
    const auto first = CalendarDate::fromText(start);
    const auto firstDay = chrono::year(first.year) / first.month / first.day;
    // A text with missing fields yields month 0, which is no valid date.
    if (!firstDay.ok()) return std::nullopt;

    // Going through a day count carries over month ends: 2024-02-28 plus 2 days is 2024-03-01.
    const chrono::year_month_day date(chrono::sys_days(firstDay) + chrono::days(day));
    return CalendarDate{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

}  // namespace continuous

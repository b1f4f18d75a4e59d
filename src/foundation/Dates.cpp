/*
 * Turns clock readings and server texts into dates packed as YYYYMMDD integers, and does the login
 * and countdown arithmetic on them. SurplusDay and checkLoginBonus take today from the server's
 * text, not from the local clock. An empty text packs to 0, which checkLoginBonus treats as no
 * date.
 */
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"

namespace {

int dateNumber(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

int yearOf(int date) {
    return date / 10000;
}

int dayOfYear(int date) {
    return CGlobal::getDayNum(yearOf(date), date / 100 % 100, date % 100);
}

}  // namespace

stDateTimeInfo CGlobal::GetLocalDateTime() {
    const std::tm now = engine::clock().localTime();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

unsigned CGlobal::getTickTime() {
    constexpr std::int64_t kWrapMillis = 1'000'000'000;
    // The count starts over after about 11.6 days, so a later tick can be smaller than an earlier
    // one.
    return static_cast<unsigned>(engine::clock().nowMillis() % kWrapMillis);
}

int CGlobal::getInterTime(bool server) {
    if (server) return dateFromText(CDataMgr::player().m_strServerTime);
    const stDateTimeInfo now = GetLocalDateTime();
    return dateNumber(now.year, now.month, now.day);
}

int CGlobal::dateFromText(std::string_view text) {
    const auto field = [text](std::size_t start, std::size_t length) {
        // The bounds test keeps substr from throwing on a short text. "2024-03-09" gives 20240309.
        return start < text.size() ? std::max(SmallTools::toInt(text.substr(start, length)), 0) : 0;
    };
    return dateNumber(field(0, 4), field(5, 2), field(8, 2));
}

int CGlobal::getDayNum(int year, int month, int day) {
    constexpr std::array kDaysBefore = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};  // by month
    const bool leapYear = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    // 1 March 2024 is 59 + 1 + 1 = 61.
    return clampedAt(kDaysBefore, month) + (leapYear && month > 2 ? 1 : 0) + day;
}

int CGlobal::SurplusDay(int date) {
    const int today = getInterTime(true);
    // Allows for one turn of the year: from 20241230 to 20250102 is 2 + 366 - 365 = 3 days.
    const int yearsDays = yearOf(date) == yearOf(today) ? 0 : getDayNum(yearOf(today), 12, 31);
    return dayOfYear(date) + yearsDays - dayOfYear(today);
}

bool CGlobal::checkLoginBonus(long lastDay) {
    const int today = getInterTime(true);
    if (today == 0 || lastDay > today) return false;
    // Noted even when today's bonus is already taken.
    m_lNewTime = today;
    if (lastDay == today) return false;
    // A first login starts from 0; otherwise the count is held within 0 to 6.
    m_nLoginCount = lastDay == 0 ? 0 : std::clamp(m_nLoginCount, 0, CDataMgr::kLoginDayCount - 1);
    return true;
}

#pragma once

#include <optional>
#include <string_view>

#include "activities/ActivityPanel.h"

/// The rules of the continuous top-up, which rewards paying on every day of the activity. Days count from 0.
namespace continuous {

inline constexpr int kDailyYuan = 10;

/// Today's payments, and what they must reach, in the edition's currency.
int paidToday();
int dailyRequirement();

bool isTodayClaimable();

/// Marks a day as claimed and pays it: diamonds on odd days, coins on even ones. False for a day outside the list.
bool grantDay(int day);

/// The date of a day; none when the activity's start is no date.
std::optional<CalendarDate> dateOfDay(std::string_view start, int day);

}  // namespace continuous

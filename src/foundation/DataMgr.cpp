/*
 * Holds the one process-wide model and small operations on its shared tables: filling the login
 * rewards, blanking activity, wheel and egg rows, ordering the exchange list, and packing the
 * top-up days into seat 0's record. Only setContinuousInfo goes on to save; the others change
 * memory alone. UrlEncode touches no state.
 */
#include "foundation/DataMgr.h"

#include <tinyxml.h>

#include <algorithm>
#include <functional>

#include "engine/Format.h"

namespace {

struct LoginDay {
    int coins;
    int diamonds;
    int coupons;
};

constexpr std::array<LoginDay, CDataMgr::kLoginDayCount> kLoginDays = {{
    {2000, 0, 99},
    {2500, 0, 299},
    {3000, 20, 0},
    {3500, 0, 399},
    {4000, 25, 0},
    {4500, 0, 499},
    {5000, 30, 0},
}};

bool isUrlSafe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

CDataMgr::CDataMgr() = default;
CDataMgr::~CDataMgr() = default;

CDataMgr& CDataMgr::instance() {
    static CDataMgr data;
    return data;
}

void CDataMgr::initLoginDay() {
    for (int day = 0; day < kLoginDayCount; ++day) {
        m_stLoginDayReward[day].coins.setValue(kLoginDays[day].coins);
        m_stLoginDayReward[day].diamonds.setValue(kLoginDays[day].diamonds);
        m_stLoginDayReward[day].coupons.setValue(kLoginDays[day].coupons);
    }
}

void CDataMgr::restActContent() {
    m_nActRankNum = 0;
    m_seats[kSeatPlayer].m_strActContent.clear();
    m_stActivityInfo.fill({});
}

void CDataMgr::restCoronaInfo() {
    m_stCoronaAwardInfo.fill(stCoronaAwardInfo());
}

void CDataMgr::restGoldEggInfo(int count) {
    // The clamp keeps the fill inside the array: a count of 25 blanks 10 rows, a negative one
    // none. Rows past the count keep their old prizes.
    std::fill_n(m_stGoldEggAward.begin(), std::clamp(count, 0, kMaxGoldEggAwards), stGoldEggAward{});
}

void CDataMgr::sortExchangeInfo() {
    // Highest nSort first; rows with equal nSort keep their order.
    std::ranges::stable_sort(m_vecExchangeInfo, std::greater{}, &stExchangeInfo::nSort);
}

int CDataMgr::GetVecIndex(int type) const {
    const auto found = std::ranges::find(m_vecActType, type);
    return found == m_vecActType.end() ? 0 : static_cast<int>(found - m_vecActType.begin());
}

void CDataMgr::setContinuousInfo() {
    std::string text;
    for (const stActContinuousTopUpType& day : m_vecContinuousDay) {
        // The bar goes before every pair but the first, so the days (1, 0) and (1, 1) become
        // "1,0|1,1".
        text += engine::format(text.empty() ? "%d,%d" : "|%d,%d", day.paid, day.claimed);
    }
    m_seats[kSeatPlayer].strActContinuous = text;
    saveData();
}

std::string CDataMgr::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUrlSafe(c)) {
            encoded += c;
        } else {
            // The cast stops sign extension: the byte 0xE9 gives %E9, not %FFFFFFE9. A literal
            // plus becomes %2B, so it stays distinct from a space.
            encoded += c == ' ' ? "+" : engine::format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

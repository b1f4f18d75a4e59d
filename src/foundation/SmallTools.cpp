/*
 * Draws random numbers from lrand48 and handles small texts: splitting, parsing, ordinals and
 * flags. The integer and fractional ranges and the shuffle all rest on Rand32, whose result is
 * never negative, so their remainders can serve as offsets.
 */
#include "foundation/SmallTools.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "engine/Json.h"
#include "foundation/Money.h"

int SmallTools::Rand32() {
    std::uint32_t bits = 0;
    // Joins the low bytes of four draws; the mask below then clears the sign bit.
    for (int byte = 0; byte < 4; ++byte) bits |= static_cast<std::uint32_t>(lrand48() & 0xFF) << (8 * byte);
    return static_cast<int>(bits & 0x7FFFFFFF);
}

int SmallTools::RandomRange(int a, int b) {
    // In 64 bits the span cannot overflow, even from the lowest int to the highest. For 3 to 7 it
    // is 5, and a draw of 12 gives 3 + 2 = 5.
    const std::int64_t low = std::min(a, b);
    return static_cast<int>(low + Rand32() % (b - low + 1));
}

double SmallTools::RandomRange_double(double a, double b) {
    constexpr double kSteps = 10000;
    const std::int64_t from = money::truncate(a * kSteps);
    const std::int64_t to = money::truncate(b * kSteps);
    // Ends that fall on the same step also give 0, which keeps the remainder from dividing by
    // zero.
    return from == to ? 0.0 : static_cast<double>(from + Rand32() % (to - from)) / kSteps;
}

bool SmallTools::RandomBool() {
    return (lrand48() & 1) != 0;
}

void SmallTools::RandomNotRepeatNumber(std::vector<int>& out, int lo, int hi, int n) {
    std::vector<int> pool(std::max(n, 0));
    std::iota(pool.begin(), pool.end(), 0);
    out.clear();
    while (!pool.empty()) {
        // The cast lets a negative draw still pick a place within the pool.
        int& drawn = pool[static_cast<unsigned>(RandomRange(lo, hi)) % pool.size()];
        out.push_back(drawn);
        // The last number fills the gap, so none is drawn twice: taking 1 from 0, 1, 2 leaves 0,
        // 2.
        drawn = pool.back();
        pool.pop_back();
    }
}

std::vector<std::string> SmallTools::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

int SmallTools::toInt(std::string_view text) {
    // The copy supplies the terminating null that strtoll needs and a view may lack.
    return money::saturate(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::string SmallTools::getOrdinalFromNum(int n) {
    // 11 to 13 take "th" in every hundred: 111 gives "111th", but 121 gives "121st".
    const bool teen = n % 100 >= 11 && n % 100 <= 13;
    const int last = teen ? 0 : n % 10;
    return std::to_string(n) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string SmallTools::jsonEscape(std::string_view text) {
    return engine::Json::escape(text);
}

bool SmallTools::isFlagSet(std::string_view flags, int index) {
    return index >= 0 && index < std::ssize(flags) && flags[index] != '0';
}

void SmallTools::setFlag(std::string& flags, int index, char value) {
    if (index < 0) return;
    // Setting index 3 of "1" gives "1001".
    if (index >= std::ssize(flags)) flags.resize(index + 1, '0');
    flags[index] = value;
}

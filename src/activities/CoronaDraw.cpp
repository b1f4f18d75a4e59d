#include "activities/CoronaDraw.h"

#include <algorithm>

#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"

namespace corona {
namespace {

constexpr int kLastPrize = CDataMgr::kCoronaAwardCount;

/// The highest roll that gives one of the prizes up to `prize`.
int getRandomNum(int prize) {
    int sum = 0;
    for (int i = 0; i < prize; ++i)
        sum += std::clamp(CDataMgr::instance().m_stCoronaAwardInfo[i].nAwardRandom, 0, kMaxRoll);
    return std::min(sum, kMaxRoll);
}

/// One weighted draw. A roll above all the weights leaves `previous` standing.
int GetRandNum(int previous) {
    return prizeForRoll(SmallTools::RandomRange(1, kMaxRoll)).value_or(previous);
}

int anyMinorPrize() {
    return SmallTools::RandomRange(kFirstMinorPrize, kLastPrize);
}

}  // namespace

std::optional<int> prizeForRoll(int roll) {
    for (int prize = 1; prize <= kLastPrize; ++prize) {
        if (roll <= getRandomNum(prize)) return prize;
    }
    return std::nullopt;
}

int drawMinorPrize(int previous) {
    const bool anyRollIsMinor = getRandomNum(kLastPrize) > getRandomNum(kFirstMinorPrize - 1);
    if (!anyRollIsMinor) return anyMinorPrize();

    int prize = previous;
    do {
        prize = GetRandNum(prize);
    } while (prize < kFirstMinorPrize);
    return prize;
}

int prizeForAnswer(int index) {
    if (index == 0) return drawMinorPrize(0);
    return index >= 1 && index <= kLastPrize ? index : anyMinorPrize();
}

}  // namespace corona

#include "foundation/RequestsInFlight.h"

#include <algorithm>

#include "foundation/Money.h"
#include "foundation/NetMsg.h"

namespace {

/// An answer that moves money, and whether a second request of its kind must wait until the first is answered.
struct stCountedAnswer {
    int answerId;
    bool oneAtATime;
};
constexpr stCountedAnswer kCountedAnswers[] = {
    {kMsgTopUpClaimRes, false},       // the order: the tier claimed
    {kMsgCoronaSpinRes, false},       // the prize comes with the answer, and the wheel shows them in turn
    {kMsgContinuousClaimRes, false},  // its dialog keeps the day, and lets no other be claimed meanwhile
    {kMsgTowerClaimRes, true},        // the floor: the next one opens only when this one is paid
    {kMsgTowerAwardRes, true},        // the stage's one award
    {kMsgGoldEggRes, false},          // the order: the eggs smashed, and so the price
    {kMsgSubUnlockRes, false},        // its panel keeps each submarine asked for, paid once when it is owned
    {kMsgSubLevelUpRes, false},       // the order: the submarine levelled, and so the price of a reform
};

const stCountedAnswer* counted(int answerId) {
    const auto* row = std::ranges::find(kCountedAnswers, answerId, &stCountedAnswer::answerId);
    return row == std::end(kCountedAnswers) ? nullptr : row;
}

}  // namespace

bool RequestsInFlight::sent(int requestId, std::any order, int diamonds) {
    const stCountedAnswer* answer = counted(requestId + 1);
    if (!answer) return true;
    std::deque<stOrderOut>& orders = m_outstanding[answer->answerId];
    // Two out at once would both be answered for the one thing that they ask.
    if (answer->oneAtATime && !orders.empty()) return false;
    orders.push_back({std::move(order), std::max(0, diamonds)});
    return true;
}

std::optional<std::any> RequestsInFlight::answered(int answerId) {
    if (!counted(answerId)) return std::any{};
    std::deque<stOrderOut>& orders = m_outstanding[answerId];
    if (orders.empty()) return std::nullopt;
    // Whatever the answer says, its diamonds are no longer on order: it has charged them, or it never will.
    std::any order = std::move(orders.front().order);
    orders.pop_front();
    return order;
}

std::vector<std::any> RequestsInFlight::outstanding(int answerId) const {
    const auto found = m_outstanding.find(answerId);
    if (found == m_outstanding.end()) return {};
    std::vector<std::any> orders;
    for (const stOrderOut& out : found->second) orders.push_back(out.order);
    return orders;
}

int RequestsInFlight::diamondsOnOrder() const {
    int diamonds = 0;
    for (const auto& [answerId, orders] : m_outstanding) {
        for (const stOrderOut& out : orders) money::increase(diamonds, out.diamonds);
    }
    return diamonds;
}

/*
 * Checks the bookkeeping that pairs server answers with the requests sent, so that a repeated or
 * stray answer cannot be credited twice. A request's number is one below that of its answer, which
 * is why the tests send answer - 1.
 */
#include <gtest/gtest.h>

#include "foundation/NetMsg.h"
#include "foundation/RequestsInFlight.h"

namespace {

// Gives -1 both when no request was waiting and when the request carried no order.
int orderOf(const std::optional<std::any>& taken) {
    return taken && taken->has_value() ? std::any_cast<int>(*taken) : -1;
}

TEST(RequestsInFlight, EachAnswerTakesTheOldestOrderOfItsKindAndAStrayTakesNone) {
    for (const int answer : {kMsgTopUpClaimRes, kMsgGoldEggRes, kMsgSubLevelUpRes}) {
        SCOPED_TRACE(answer);
        RequestsInFlight requests;
        EXPECT_FALSE(requests.answered(answer)) << "nothing asked";
        EXPECT_TRUE(requests.sent(answer - 1, 1));
        EXPECT_TRUE(requests.sent(answer - 1, 10));
        // Orders 1 and 10 come back in the order they were sent.
        EXPECT_EQ(orderOf(requests.answered(answer)), 1);
        EXPECT_EQ(orderOf(requests.answered(answer)), 10);
        EXPECT_FALSE(requests.answered(answer)) << "a third copy";
    }
}

TEST(RequestsInFlight, OfTheTowersRequestsOneIsOutAtATime) {
    for (const int answer : {kMsgTowerClaimRes, kMsgTowerAwardRes}) {
        SCOPED_TRACE(answer);
        RequestsInFlight requests;
        EXPECT_TRUE(requests.sent(answer - 1, {}));
        // Refused because the first is still unanswered; sending it anyway would leave two open.
        EXPECT_FALSE(requests.sent(answer - 1, {}));
        EXPECT_TRUE(requests.answered(answer));
        EXPECT_FALSE(requests.answered(answer));
        EXPECT_TRUE(requests.sent(answer - 1, {})) << "once answered, the next may go";
    }
}

TEST(RequestsInFlight, AnswersThatMoveNoMoneyAreNotCounted) {
    RequestsInFlight requests;
    // Accepted although nothing was sent, unlike the answers above.
    EXPECT_TRUE(requests.answered(kMsgLoginRes));
    EXPECT_TRUE(requests.sent(kMsgLogin, {}));
    EXPECT_TRUE(requests.sent(kMsgLogin, {}));
    EXPECT_TRUE(requests.outstanding(kMsgLoginRes).empty());
}

}  // namespace

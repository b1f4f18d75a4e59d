/*
 * Pins the exact results of the small helpers for random numbers, strings, hidden amounts, screen
 * layout and dates. Most are plain calls with known answers. The date tests also go through shared
 * state: they set the player's server time and the static members of CGlobal, which the functions
 * read and change, so the order of calls within such a test matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Engine.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"

using namespace engine;
using Texts = std::vector<std::string>;

TEST(Random, RangesIncludeBothEndsAndNothingElse) {
    std::set<int> drawn;
    // With five possible values, 500 draws leave practically no chance that one is missing by
    // luck.
    for (int i = 0; i < 500; ++i) drawn.insert(SmallTools::RandomRange(-2, 2));
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1, 2}));
    // When the bounds are the wrong way round, the second one comes back.
    EXPECT_EQ(SmallTools::RandomRange(7, 3), 3);
    EXPECT_EQ(SmallTools::RandomRange(INT_MAX, INT_MAX), INT_MAX);
    // The largest 31-bit draw on top of INT_MIN gives -1, so the result stays negative.
    EXPECT_LT(SmallTools::RandomRange(INT_MIN, INT_MAX), 0) << "31 random bits, and no overflow of the width";

    // An empty range gives 0, not the common bound.
    EXPECT_EQ(SmallTools::RandomRange_double(0.5, 0.5), 0.0);
    for (int i = 0; i < 500; ++i) {
        const double real = SmallTools::RandomRange_double(0.5, 0.5004);
        EXPECT_TRUE(real >= 0.5 && real < 0.5004) << real;
    }
}

TEST(Random, ShuffleMovesTheLastValueIntoEachHole) {
    std::vector<int> order{9};
    // Equal bounds leave nothing to chance. The expected order arises when 5 is taken modulo the
    // count left: from 0 1 2 3 place 1 gives 1 and the 3 moves there; from 0 3 2 place 2 gives 2;
    // from 0 3 place 1 gives 3; then 0 is left. The old 9 is dropped.
    SmallTools::RandomNotRepeatNumber(order, 5, 5, 4);
    EXPECT_EQ(order, (std::vector{1, 2, 3, 0}));
}

TEST(Strings, SplitOrdinalsFlagsAndEncodings) {
    EXPECT_EQ(SmallTools::split("a,,b,", ','), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(SmallTools::split("", ','), Texts{""});

    Texts ordinals;
    // 12 and 111 take "th" in spite of their last digits, while 22 and 103 follow theirs.
    for (const int n : {1, 12, 22, 103, 111, 20}) ordinals.push_back(SmallTools::getOrdinalFromNum(n));
    EXPECT_EQ(ordinals, (Texts{"1st", "12th", "22nd", "103rd", "111th", "20th"}));

    std::string flags = "01";
    // A position outside the text, even a negative one, reads as not set. Setting one beyond the
    // end fills the gap with zeros.
    EXPECT_FALSE(SmallTools::isFlagSet(flags, 5) || SmallTools::isFlagSet(flags, -1));
    SmallTools::setFlag(flags, 4);
    EXPECT_EQ(flags, "01001");

    EXPECT_EQ(SmallTools::toInt("99999999999999999999999x"), INT_MAX);
    EXPECT_EQ(CDataMgr::UrlEncode("a &~\xC3\xA9"), "a+%26~%C3%A9");
}

TEST(EncryptValue, HidesTheAmountAnewAtEveryChangeAndSaturates) {
    CEncryptValue<int> amount(100);
    // bit_cast shows the two stored words themselves, and compiles only while the object is
    // exactly that large.
    const auto before = std::bit_cast<std::array<int, 2>>(amount);
    amount.offset(0);
    const auto after = std::bit_cast<std::array<int, 2>>(amount);
    EXPECT_TRUE(before[0] != after[0] && after[0] != 100 && after[1] != 100);

    amount.offset(-30);
    EXPECT_EQ(amount.value(), 70);
    // 70 + INT_MAX would overflow, so the amount has to stop at the maximum.
    amount.offset(INT_MAX);
    EXPECT_EQ(amount.value(), INT_MAX);
}

TEST(Convertor, FitsCoversAndStretchesTheDesignScreen) {
    Convertor::setVirtualResolution({1920, 1080}, {960, 640});
    Node* node = make<Node>();

    // The smaller ratio fits the screen: 1080 / 640 = 1.6875. The width of 960 becomes 1620, which
    // leaves (1920 - 1620) / 2 = 150 at the side, and 640 becomes 1080.
    Convertor::equalRatio(node, {0, 640}, true, 2);
    EXPECT_EQ(node->position(), Vec2(150, 1080));
    EXPECT_FLOAT_EQ(node->scale(), 2 * 1.6875f);

    // The larger ratio covers the screen: 1920 / 960 = 2, and 0.5 * 2 = 1. The position is taken
    // as it is.
    Convertor::nodeRatio(node, {10, 20}, 0.5f);
    EXPECT_EQ(node->position(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(node->scale(), 1);

    // Each axis has its own ratio: 480 * 2 = 960 and 320 * 1.6875 = 540. The size of 480 by 540 is
    // stretched by 4 and 2 to fill 1920 by 1080.
    Convertor::mapRatio(node, {480, 320}, {480, 540});
    EXPECT_EQ(node->position(), Vec2(960, 540));
    EXPECT_EQ(Vec2(node->scaleX(), node->scaleY()), Vec2(4, 2));
}

TEST(Dates, CountsDaysOverLeapDaysAndTheNewYear) {
    // 2016 has a 29 February, which makes two days to 1 March; 2100 is no leap year and makes one.
    // The time of day may be missing.
    const struct {
        const char* today;
        int date;
        int days;
    } cases[] = {{"2015-03-05 10:00:00", 20150310, 5},
                 {"2015-12-30", 20160102, 3},
                 {"2016-12-30", 20170102, 3},
                 {"2016-02-28", 20160301, 2},
                 {"2100-02-28", 21000301, 1}};
    for (const auto& [today, date, days] : cases) {
        CDataMgr::player().m_strServerTime = today;
        EXPECT_EQ(CGlobal::SurplusDay(date), days) << today;
    }
}

TEST(Dates, TheDailyRewardIsDueOnceForEachServerDay) {
    EXPECT_FALSE(CGlobal::checkLoginBonus(0)) << "no server date yet";

    CDataMgr::player().m_strServerTime = "2015-03-05";
    CGlobal::m_nLoginCount = 9;
    // A date after the server's day gives no reward and records nothing; the same day gives none
    // either, but is recorded in m_lNewTime.
    EXPECT_FALSE(CGlobal::checkLoginBonus(20150306));
    EXPECT_EQ(CGlobal::m_lNewTime, 0);
    EXPECT_FALSE(CGlobal::checkLoginBonus(20150305));
    EXPECT_EQ(CGlobal::m_lNewTime, 20150305);
    // The day before the server's makes the reward due, and the count of 9 comes down to 6. A date
    // of 0, far back, sets it to 0.
    EXPECT_TRUE(CGlobal::checkLoginBonus(20150304));
    EXPECT_EQ(CGlobal::m_nLoginCount, 6);
    EXPECT_TRUE(CGlobal::checkLoginBonus(0));
    EXPECT_EQ(CGlobal::m_nLoginCount, 0);
}

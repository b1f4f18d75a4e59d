/*
 * Feeds server answers, JSON texts under numeric ids, into the running game and checks what they
 * change in the player data, the model, the windows and the save file. A test brings the game to a
 * stage such as loading, lobby or room, sends the request through ask() where the answer needs
 * one, delivers the text and compares. Refused, unreachable, repeated and early answers are tried
 * as well as successful ones. At the end a seeded generator sends malformed bodies through the
 * same entry point while windows open and taps fall.
 */
#include <random>

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AnswerTools.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "foundation/Ui.h"
#include "support/GameTest.h"

using namespace engine;
using answers::global;
using answers::hud;
using answers::lobby;
using answers::model;
using testing::ElementsAre;

namespace {

using Answers = GameTest;

// The first copy is made before the loop, so 3 appends twice and gives three elements; zero or
// less still gives one.
std::string repeated(const std::string& element, int times) {
    std::string list = element;
    while (--times > 0) list += "," + element;
    return list;
}

/// Sends the request that an answer is for, as the game counts the answers that it waits for. A smash asks for one egg.
void ask(int answerId) {
    // A request has the id of its answer less one, so answer 77 is asked for by message 76. The
    // order stays empty except for the egg.
    std::any order;
    if (answerId == kMsgGoldEggRes) order = SmashGoldEgg::Order{1, false, 0};
    CJniMgr::sendNetMsg(static_cast<enNetMsg>(answerId - 1), "{}", 0, order);
}

// The id is 100 plus the type: type 15 becomes activity 115, the number that a request then names
// in its A1. The end is fixed, so a test moves an activity by its start alone.
std::string activity(int type, const char* start, int rank = 0, const char* key = "") {
    return format(R"({"activityType":%d,"activityID":%d,"strStartTime":"%s","strEndTime":"2026-12-31","nRank":%d,
                      "activityKeyName":"%s"})",
                  type, 100 + type, start, rank, key);
}

TEST_F(Answers, LoginRestoresTheProfileFromItsTexts) {
    finishLoading();
    // In strbullet the first number packs the map: 213 is map 2 with number 13. Each later number
    // is ten times the level plus a lock digit, for bullet types from 1 on: 51 is level 5, locked,
    // and 300 is level 30, not locked. Type 1 comes out unlocked although its 91 ends in 1.
    answer(kMsgLoginRes, R"({"res":0,"nickname":"77","gamePlayerID":"77","idLogin":"9","vipLevel":"99","nLevel":1040,
        "goldNum":5000,"diamondNum":60,"strbullet":"213,91,0,51,1,300","coupon":"410","dCoupon":"10","mdCoupon":"900",
        "allNum":"700","strTime":"2026-03-10 08:00:00","nAllMissionNum":12,"nMoney":250,"strStar":"1,2,3,4,5,6",
        "strOnceTag":"0,0,1,0,0,0,0,0,1,0,0,0,0,0,0,0,1,1,1","strSubData":"2,1,25|9,1,1",
        "strTreasureData":"0,0,2026-04-02,0","strDailyData":"0,0,0,0,0,1,1,1,0,0,0,1,1,1"})");
    const stPlayerData& p = player();
    EXPECT_TRUE(global().m_bOnline);
    // The nickname sent equals the player ID, and the no-name text is stored in its place.
    EXPECT_EQ(p.m_strNickName, localText("NONamePlayer"));
    // 1040 gives level 40, and the VIP level 99 comes out as 8.
    EXPECT_EQ(std::tuple(p.level, p.m_nVipLevel, p.coin.value(), p.diamond.value()), std::tuple(40, 8, 5000, 60));
    EXPECT_EQ(std::tuple(p.nDrawMapId, p.m_nDrawMapNum), std::tuple(2, 13));
    EXPECT_THAT(p.nBulletLevel, ElementsAre(0, 9, 0, 5, 0, 30, 0, 0, 0, 0));
    EXPECT_THAT(std::span(p.bBulletLocked).subspan(1, 6), ElementsAre(false, false, true, true, false, true));
    EXPECT_EQ(std::tuple(p.m_nCoupon.value(), p.m_nDayCoupon, p.m_nDayCouponMax), std::tuple(410, 10, 900));
    EXPECT_EQ(std::tuple(p.nCostRmbNum, p.m_nAllMissionNum.value(), p.nPhoneMoney), std::tuple(700, 12, 250));
    // Stars are listed from index 0, so index 4 holds the fifth number. Submarines are numbered
    // from 1 in the text: 2,1,25 fills index 1 with level 25.
    EXPECT_EQ(std::tuple(model().getFragStarNum(4), model().m_stSubmarineInfo[1].nLevel), std::tuple(5, 25));
    EXPECT_EQ(saved("strFirstDia"), "10000000100000");
    EXPECT_TRUE(p.bisFirstGoldEgg && p.m_bFirstPackOpen && p.m_bYkTakenToday && model().m_nOnceFlag[2]);
    // The end date is kept as one number of year, month and day, 20260402, so dates can be
    // compared as integers.
    EXPECT_EQ(std::tuple(p.nYkPackEndTime, p.nFreeMRTimeIndex, p.nSubMarineNum), std::tuple(20260402, 2, 3));

    // The level goes back to 0 in each pass, so the result of the pass before cannot stand in for
    // a new one. Split like 213, the text 999 would name map 9; the map id must stay 2.
    for (const auto& [sent, level] : {std::pair{1205, 50}, {-3, 20}, {1, 0}, {640, 100}}) {
        player().level = 0;
        answer(kMsgLoginRes, format(R"({"nLevel":%d,"strbullet":"999"})", sent));
        EXPECT_EQ(p.level, level) << sent;
        EXPECT_EQ(p.nDrawMapId, 2);
    }
}

TEST_F(Answers, ADayListedWithoutItsFlagStaysClaimed) {
    finishLoading();
    model().m_vecContinuousDay = {{10, 1}, {10, 1}, {10, 0}};
    // Groups are divided by | and hold an amount and its flag. The first has no flag and keeps the
    // stored 1, the second overwrites 1 with 0, and the third overwrites 0 with 1.
    answer(kMsgContinuousRecordRes, R"({"strRecordData":"10|10,0|10,1"})");
    EXPECT_EQ(saved("strActContinuous"), "10,1|10,0|10,1");
}

TEST_F(Answers, AnUnreachableServerChangesNothingButTheOnlineFlag) {
    enterLobby();
    // Answers whose failure with code 999 turns the game offline; for the other ids the flag must
    // stay as it was.
    const std::set<int> goOffline{2, 4, 6, 8, 12, 14, 19, 35, 43, 45, 55, 79};
    player().m_nCoupon.setValue(5);
    player().m_nAllScore.setValue(7);
    // A waiting tier gives a claim answer something that it could pay.
    player().nTopUpSwitch[0] = kTierWaiting;
    model().saveData();
    // The file is saved just before and just after the loop, so comparing its text covers each
    // stored field, even those that no line here names.
    const std::string before = home.read("gamedata.xml");
    for (int id = 0; id < 104; ++id) {
        if (id == kMsgCoronaSpinRes || id == kMsgGoldEggRes) continue;  // these draw their prizes locally
        // An earlier id may have cleared the flag, so it is set afresh before each answer.
        goOnline();
        ask(id);
        // The body carries goods and a level beside the failure code. A handler that stored them
        // without looking at res would alter the file.
        answer(id, R"({"res":999,"coupon":"1","nMoney":"1","nLevel":9,"strItemID":"0","strItemNum":"5"})");
        EXPECT_EQ(global().m_bOnline, !goOffline.contains(id)) << id;
    }
    model().saveData();
    EXPECT_EQ(home.read("gamedata.xml"), before);
    EXPECT_EQ(std::tuple(player().m_nCoupon.value(), player().m_nAllScore.value()), std::tuple(5, 7));
}

TEST_F(Answers, RefusalsSayWhy) {
    enterRoom();
    // The same code is worded by id: 992 is an ended activity for 49 and 53 but a closed tower for
    // 77, and 985 is a missing network for 53 and 85 but a refusal for 77. Id 85 gets the network
    // text even with code 0, as its body lacks what a success would carry.
    const std::tuple<int, int, enGameText> cases[] = {
        {8, 996, kTextRefused},         {43, 989, kTextAlreadyClaimed}, {49, 992, kTextActivityEnded},
        {49, 997, kTextNoNetwork},      {49, 1000, kTextNoNetwork},     {53, 992, kTextActivityEnded},
        {53, 989, kTextAlreadyClaimed}, {53, 985, kTextNoNetwork},      {77, 992, kTextTowerClosed},
        {77, 985, kTextRefused},        {85, 985, kTextNoNetwork},      {85, 0, kTextNoNetwork},
    };
    const int coins = player().coin.value();
    for (const auto& [id, code, text] : cases) {
        ask(id);
        answer(id, format(R"({"res":%d,"strRecordData":"0"})", code));
        EXPECT_EQ(messageBoxText(), gameText(text)) << id << " " << code;
        // Closed after each case, so that the next text is read from its own box.
        closeMessageBox();
    }
    EXPECT_EQ(player().coin.value(), coins);
    EXPECT_EQ(player().m_nAllMissionNum.value(), 0);
    for (const int id : {87, 89, 91, 93}) {
        // The lock is set by hand, as if a request were under way; a refusal has to release it.
        hud().m_pSubmarineUI->m_bRequestLock = true;
        ask(id);
        answer(id, R"({"res":996})");
        EXPECT_FALSE(hud().m_pSubmarineUI->m_bRequestLock) << id;
    }
}

TEST_F(Answers, OnlyASuccessfulProfileEditChangesTheProfile) {
    enterLobby();
    const std::string nickname = player().m_strNickName;
    // The edited values wait in the model while the request is out and reach the player with res
    // 0. Until then both the memory and the saved phone number keep their old values, whatever the
    // refusal code, even a negative one.
    model().m_strEditNickName = "Gill";
    model().m_strEditPhone = "4711";
    for (const int refusal : {996, 989, -3}) {
        goOnline();
        answer(kMsgUpdatePlayerInfoRes, format(R"({"res":%d})", refusal));
        EXPECT_TRUE(global().m_bOnline) << refusal;
        EXPECT_EQ(std::tuple(player().m_strNickName, player().PlayPhone, saved("PlayPhone")),
                  std::tuple(nickname, "0", "0"))
            << refusal;
    }
    answer(kMsgUpdatePlayerInfoRes, R"({"res":0})");
    EXPECT_EQ(std::tuple(player().m_strNickName, saved("PlayPhone")), std::tuple("Gill", "4711"));
}

TEST_F(Answers, AnAnswerThatIsNotUtf8IsDropped) {
    finishLoading();
    goOnline();
    // C3 opens a two-byte UTF-8 sequence, and the letter l cannot continue it. The hex escape ends
    // at C3 because l is not a hex digit. The whole answer is dropped, so even the valid level and
    // gold beside the name are not taken.
    answer(kMsgLoginRes, "{\"res\":0,\"nickname\":\"Gi\xC3ll\",\"nLevel\":40,\"goldNum\":90000}");
    EXPECT_FALSE(global().m_bOnline);
    EXPECT_NE(player().level, 40);
    EXPECT_EQ(player().m_strNickName.find("Gi"), std::string::npos);
}

TEST_F(Answers, SuccessesStoreWhatTheyCarry) {
    struct Case {
        int id;
        const char* json;
        // Folds what the answer changed into one int, so that fields of different types share a
        // table. It runs after the answer and sees what earlier cases left behind.
        std::function<int()> read;
        // Where two fields are folded with a factor of ten, both can be read back: a progress of
        // -3 and 2 days are -3 * 10 + 2 = -28.
        int expected;
    };
    enterRoom();
    stPlayerData& p = player();
    model().m_strEditPhone = "4711";
    // The cases run in order on one game, and some rest on those before them. Coupons stand at 31
    // when id 19 with index 9 must leave them alone; index 3 then sets 40. For id 91 the second
    // maximum and the third profit give 6 * 10 + 3 = 63. The next answer has shorter lists, so the
    // maximum 6 and the earlier gold income 1 remain, which is 61. Submarine id 3 is stored as
    // type 2, and id 6 leaves that 2 in place.
    const Case cases[] = {
        {4, "{}", [&] { return std::stoi(saved("PlayPhone")); }, 4711},
        {6, R"({"coupon":"31"})", [&] { return p.m_nCoupon.value(); }, 31},
        {19, R"({"index":9,"coupon":"40"})", [&] { return p.m_nCoupon.value(); }, 31},
        {19, R"({"index":3,"coupon":"40"})", [&] { return p.m_nCoupon.value(); }, 40},
        {8, R"({"nMoney":"120"})", [&] { return p.nPhoneMoney; }, 120},
        {45, R"({"nAllScore":88})", [&] { return p.m_nAllScore.value(); }, 88},
        {45, R"({"res":988})", [&] { return p.bisLimit; }, true},
        {55, "{}", [&] { return p.m_nAllScore.value(); }, 0},
        {47, R"({"strRecordData":"4,10","strAward":[{}],"duihuanList":[{"nID":1},{"nID":2,"nSort":5}]})",
         [&] { return model().m_vecExchangeInfo.at(0).nID; }, 2},
        {49, R"({"nAwardLevel":99,"nNowCoupon":7})", [&] { return p.nActCoronaYetGetNum; }, 3},
        {51, R"({"strRecordData":"5,1|6,0"})", [&] { return saved("strActContinuous") == "0,1|0,0"; }, true},
        {75, R"({"nA1":-3,"strData":"2,4"})", [&] { return p.m_nTowerProgress.value() * 10 + p.nTowerTaskDayNum; },
         -28},
        {75, R"({"nA1":21,"strData":"3"})", [&] { return p.m_nTowerProgress.value() + p.nTowerTaskDayNum; }, 23},
        {75, R"({"strData":"5"})", [&] { return p.nTowerTaskFreeDayNum; }, 4},
        {77, R"({"nAllNum":22,"strData":"4,4"})", [&] { return p.m_nAllMissionNum.value(); }, 1},
        {99, R"({"strStart":"10,-4"})", [&] { return model().getFragStarNum(0) + model().getFragStarNum(1); }, 10},
        {87, R"({"strStart":"0,1"})", [&] { return model().getFragStarNum(1); }, 1},
        {89, R"({"strSubData":"1,1,1"})", [&] { return model().m_stSubmarineInfo[0].bInUse; }, true},
        {91, R"({"strSubData":"1,1,2","nSubID":1,"strMaxProfit":"5,6,7","strProfit":"1,2,3"})",
         [&] { return p.nSubDiamondMaxNum.value() * 10 + p.nSubCallIncomeNum.value(); }, 63},
        {91, R"({"strSubData":"1,1,3","nSubID":1,"strMaxProfit":"8,9","strProfit":"4"})",
         [&] { return p.nSubDiamondMaxNum.value() * 10 + p.nSubGoldIncomeNum.value(); }, 61},
        {93, R"({"nSubID":3})", [&] { return p.nSubmairType.value(); }, 2},
        {93, R"({"nSubID":6})", [&] { return p.nSubmairType.value(); }, 2},
        {15, R"({"type":1999})", [&] { return global().m_bOnline; }, false},
    };
    for (const Case& each : cases) {
        ask(each.id);
        answer(each.id, each.json);
        EXPECT_EQ(each.read(), each.expected) << each.id << " " << each.json;
    }
}

TEST_F(Answers, TheActivityTableResetsOnlyWhatHasStartedAnew) {
    finishLoading();
    // The list has eleven entries: four single ones, six copies of type 12, and type 16 last,
    // which puts it just past the tenth place.
    const auto push = [&](const char* start) {
        answer(kPushActivities,
               format(R"({"activityList":[%s,%s,%s,%s,%s,%s]})", activity(6, start), activity(10, start),
                      activity(15, start, 1), activity(4, start, 1, "allCoupon|allExpendCoupon"),
                      repeated(activity(12, start), 6), activity(16, start)));
    };
    push("2026-03-01");
    EXPECT_EQ(model().m_stActivityInfo[0].activityType, kActivityCouponRank);
    // Types 15 and 4 both have rank 1, yet one is counted, and of the two keys joined by | the
    // first is kept.
    EXPECT_EQ(model().m_nActRankNum, 1);
    EXPECT_THAT(model().m_vecRankKey, ElementsAre("allCoupon"));
    EXPECT_THAT(java.bodies(kMsgTowerData), ElementsAre(R"({"A1":"115"})"));
    EXPECT_TRUE(java.bodies(kMsgCoronaData).empty()) << "the eleventh activity is ignored";

    // Progress made after the first push. The second push has the same start, so it must not reset
    // this.
    player().nActRmbNum = 3000;
    player().strActContinuous = "10,1|0,0";
    push("2026-03-01");
    EXPECT_EQ(player().nActRmbNum, 3000);
    // The request carries the day record with its amounts, while the flag 1 of the first day goes
    // out as 0.
    EXPECT_EQ(java.bodies(kMsgContinuousRecord).back(), R"({"A1":"110", "A2":"10,0|0,0"})");
    // Days are counted up to 2026-03-05. With no earlier top-up they run from the start on
    // 2026-03-01, which gives 4. From 2025-12-30 they are 2 to New Year, 31, 28 and 4, which is
    // 65. A top-up on the same day or a date in the future gives 0.
    for (const auto& [last, days] : {std::pair{0, 4}, {20251230, 65}, {20260305, 0}, {20270101, 0}}) {
        player().nOldTopUpTime = last;
        player().nActContinuousDay = 0;
        answer(kMsgServerDateRes, R"({"strTime":"2026-03-05"})");
        EXPECT_EQ(player().nActContinuousDay, days) << last;
    }

    // A later start marks a new round, so the sum and the days are cleared.
    push("2026-03-09");
    EXPECT_EQ(saved("nActRmbNum"), "0");
    EXPECT_TRUE(model().m_vecContinuousDay.empty());
}

TEST_F(Answers, RankListsAreCutToTheBoardAndDoNotReopenIt) {
    enterLobby();
    goOnline();
    // Both the 120 entries and the rank of 500 lie beyond the 100 that the count is cut to.
    const std::string list = format(R"({"nRank":500,"list":[%s]})", repeated(R"({"nRank":1,"strNick":"Gill"})", 120));
    lobby().createRankType(kRankTower);
    answer(kMsgTowerRankRes, list);
    EXPECT_EQ(model().m_nRankCount, 100);
    EXPECT_THAT(shownTexts(), testing::Contains("Gill"));
    // The second answer stands for one that arrives after the player has left the board; its names
    // must not appear again.
    lobby().CloseRank();
    answer(kMsgTowerRankRes, list);
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains("Gill")));
}

TEST_F(Answers, GrantsThatComeDuringLoadingArePaidOnceWhenTheGameIsUp) {
    launch();
    const int coins = player().coin.value();
    const int diamonds = player().diamond.value();
    // Two of the five tiers are waiting, one for each claim answer below.
    player().nTopUpSwitch = {kTierOpen, kTierWaiting, kTierPaid, kTierWaiting, kTierOpen};
    // One request for each of the three answers, since an answer that nobody asked for pays
    // nothing.
    for (const int id : {kMsgTopUpClaimRes, kMsgTopUpClaimRes, kMsgTowerAwardRes}) ask(id);
    native::receiveNetMsg(kMsgTopUpClaimRes, "{}");
    native::receiveNetMsg(kMsgTopUpClaimRes, "{}");
    // There are three item ids but two amounts: 1000 coins and 20 diamonds are paid, and id 5,
    // which has no amount, leads to no coupon request.
    native::receiveNetMsg(kMsgTowerAwardRes, R"({"strItemID":"0,4,5","strItemNum":"1000,20"})");
    finishLoading();
    runFor(1);
    EXPECT_EQ(player().coin.value(), coins + 1000);
    // The two waiting tiers bring 800 and 4800 diamonds, and the award adds 20. A claim paid twice
    // or lost during loading would change the sum.
    EXPECT_EQ(player().diamond.value(), diamonds + 800 + 4800 + 20);
    EXPECT_TRUE(java.bodies(kMsgAcquireCoupon).empty());
    EXPECT_EQ(saved("nTopUpSwitch3"), "2");
}

TEST_F(Answers, AnEggWithoutAServerPaysCoinsAndIsChargedOnceEvenWhenClosed) {
    enterRoom();
    // One egg costs 1000 here, so 500 left of 1500 shows a single charge.
    player().diamond.setValue(1500);
    const int coins = player().coin.value();
    global().m_nGoldEggMode = 1;
    ask(kMsgGoldEggRes);
    answer(kMsgGoldEggRes, R"({"res":999})");
    EXPECT_EQ(player().diamond.value(), 500);
    // Without a server the prize is drawn in the game and is one of two coin amounts; no star
    // comes with it.
    EXPECT_THAT(player().coin.value() - coins, testing::AnyOf(130000, 160000));
    EXPECT_EQ(model().getFragStarNum(4), 0);
}

TEST_F(Answers, WhatPaysOrChargesIsAppliedOnceForEachRequest) {
    struct Case {
        int id;
        const char* json;
        std::function<void()> ask;  // sends the request the way the game does
    };
    enterRoom();
    goOnline();
    stPlayerData& p = player();
    CSubmarineUI& submarines = *hud().m_pSubmarineUI;
    const auto askFor = [](int id) { return [id] { ask(id); }; };
    // Restores the same starting state before each half of a case, since the half before may have
    // spent diamonds, won a submarine or left a window open.
    const auto prepare = [&] {
        hud().showBoardDlg(kDlgClose);
        // Several boxes may be waiting, so closing goes on until none is left.
        while (closeMessageBox()) {
        }
        p.diamond.setValue(20000);
        p.coin.setValue(100000);
        p.nActCoronaYetGetNum = 5;
        // The spin answer names award level 5, which is index 4 here, so there are 50000 coins to
        // win.
        model().m_stCoronaAwardInfo[4] = {1, 1, kAwardCoins, CEncryptValue<int>(50000), 1, 1, "coins"};
        global().m_nGoldEggMode = 1;
        // A star cap, whose level-up is a reform that costs diamonds.
        model().m_stSubmarineInfo[0].bOwned = true;
        model().m_stSubmarineInfo[0].nLevel = 20;
        // Stars add up, so one is given just when there is none; otherwise they would grow with
        // each call.
        if (model().getFragStarNum(1) == 0) model().setAddFragStarNum(1, 1);
        model().m_stSubmarineInfo[3].bOwned = false;
        // Card 0 is the one that the level-up case uses. The unlock case switches to card 3, which
        // its answer, counting from 1, calls 4.
        submarines.m_nCurCard = 0;
        p.nTowerTaskFish = p.nTowerTaskFishMax = 30;
    };
    // The tower and submarine cases send their requests through the game's own methods, the others
    // through ask(). The egg is listed twice because code 999 also pays, from a local draw.
    const Case cases[] = {
        {kMsgTopUpClaimRes, R"({"res":0})",
         [&] {
             p.nTopUpSwitch[1] = kTierWaiting;
             ask(kMsgTopUpClaimRes);
         }},
        {kMsgCoronaSpinRes, R"({"res":0,"nAwardLevel":5,"nNowCoupon":400})", askFor(kMsgCoronaSpinRes)},
        {kMsgTowerClaimRes, R"({"res":0,"nAllNum":0,"strData":"1,1"})", [] { hud().m_pTowerTask->getTaskReceive(); }},
        {kMsgTowerAwardRes, R"({"res":0,"strItemID":"0,4","strItemNum":"500000,100"})", askFor(kMsgTowerAwardRes)},
        {kMsgGoldEggRes, R"({"res":0,"drawCardList":[{"nItemID":0,"nItemNum":30000}]})", askFor(kMsgGoldEggRes)},
        {kMsgGoldEggRes, R"({"res":999})", askFor(kMsgGoldEggRes)},
        {kMsgSubUnlockRes, R"({"res":0,"strStart":"0,1,0,0,0","strSubData":"4,1,31"})",
         [&] {
             submarines.m_nCurCard = 3;
             submarines.SubUnLuck();
         }},
        {kMsgSubLevelUpRes, R"({"res":0,"nSubID":1,"strStart":"0,1,0,0,0","strSubData":"1,1,21"})",
         [&] { submarines.SubLevelUp(); }},
    };
    // What an answer may pay or take, and the requests that it sends on.
    const auto wallet = [&] {
        // The number of requests belongs to it because an answer can also act by sending a further
        // request, with no balance changed at once.
        return std::tuple(p.coin.value(), p.diamond.value(), p.m_nCoupon.value(), p.nActCoronaYetGetNum,
                          p.m_nAllMissionNum.value(), java.requests.size());
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.id << " " << each.json);
        prepare();
        const auto before = wallet();
        answer(each.id, each.json);
        // First half: the answer comes though nothing was asked, and the wallet must not move.
        EXPECT_EQ(wallet(), before) << "with no request";

        prepare();
        each.ask();
        // The request itself is cleared and the wallet read after asking, so a price taken at the
        // request is not counted as an effect of the answer.
        java.clear();
        const auto asked = wallet();
        answer(each.id, each.json);
        const auto paid = wallet();
        EXPECT_NE(paid, asked) << "the answer to the request";
        // The first answer has used up the request, so its copy finds none waiting.
        answer(each.id, each.json);
        EXPECT_EQ(wallet(), paid) << "a second copy";
    }
}

/// Answers of every id whose keys are there or not, of any type, and of any size.
class Nonsense {
public:
    explicit Nonsense(unsigned seed) : m_random(seed) {}

    // Gives 0 to n - 1; n is the divisor and must not be 0.
    int below(std::size_t n) { return static_cast<int>(m_random() % n); }
    // One id in ten is drawn from -5 to 114, which takes in negative ones and ones outside the
    // table.
    int id() { return below(10) == 0 ? below(120) - 5 : pick(kIds); }
    std::string body() {
        std::string text = object(2);
        // Position 1 is just after the opening brace. The comma at the end of the insert fits
        // because object() puts a null member first. Half of the codes are 0, the others 978 to
        // 1001.
        text.insert(1, format(R"("res":%d,)", below(2) ? 0 : 978 + below(24)));
        // One body in fifty is cut short, possibly to nothing; without its closing brace it is no
        // longer valid JSON.
        return below(50) == 0 ? text.substr(0, below(text.size())) : text;
    }

private:
    static constexpr int kIds[] = {2,  4,  6,  8,  12, 13, 14, 15, 19, 21, 27, 35, 39, 43, 45, 47,
                                   49, 51, 53, 55, 63, 75, 77, 79, 81, 85, 87, 89, 91, 93, 99};
    static constexpr const char* kNumberKeys[] = {
        "nLevel",   "goldNum",      "diamondNum",  "nAllMissionNum", "nDrawNum",   "nActivityID", "ranking",
        "index",    "type",         "nRank",       "activityType",   "activityID", "nAllScore",   "nItemID",
        "nItemNum", "nAwardRandom", "nAwardLevel", "nNowCoupon",     "nA1",        "nAllNum",     "nScore",
        "nReceive", "nStage",       "nSubID",      "nNum",           "nSort"};
    static constexpr const char* kTextKeys[] = {
        "nickname",        "vipLevel",     "strbullet", "coupon",    "dCoupon",         "mdCoupon",     "allNum",
        "strTime",         "strOnceTag",   "idLogin",   "nMoney",    "strStar",         "strStart",     "strSubData",
        "strTreasureData", "strDailyData", "name",      "value",     "activityKeyName", "strStartTime", "strEndTime",
        "strRecordData",   "strName",      "strData",   "strItemID", "strItemNum",      "strMaxProfit", "strProfit"};
    static constexpr const char* kListKeys[] = {"rankList",    "activityList", "strAward",
                                                "duihuanList", "list",         "drawCardList"};
    // Holds both limits of a 32-bit int and two numbers far beyond them.
    static constexpr const char* kOddNumbers[] = {"-1",          "1999",        "1995", "2147483647",
                                                  "-2147483648", "99999999999", "1e300"};
    // Among them are printf conversions, a date that no calendar has, and an escape that reaches
    // the parser as a backslash with u9c7c and decodes to one character.
    static constexpr const char* kOddTexts[] = {
        "", "%s%n", "2026-03-09", "9999-99-99", "-1--1--1", "allCoupon|allExpendCoupon", "\\u9c7c"};

    template <class T, std::size_t N>
    T pick(const T (&table)[N]) {
        return table[below(N)];
    }
    std::string number() { return below(4) == 0 ? pick(kOddNumbers) : std::to_string(below(18)); }
    std::string text() {
        if (below(4) == 0) return format(R"("%s")", pick(kOddTexts));
        std::string items = number();
        // One text in eight gets up to 199 further items, the others at most four. One separator
        // in five is a bar, so groups of uneven length come up.
        for (int n = below(8) == 0 ? below(200) : below(5); n > 0; --n) items += (below(5) == 0 ? "|" : ",") + number();
        return '"' + items + '"';
    }
    std::string list(int depth) {
        // One list in twenty starts with a bare number where an object is expected.
        std::string elements = below(20) == 0 ? number() : object(depth);
        // 130 further elements make 131, more than the 100 that a rank list is cut to.
        for (int n = below(30) == 0 ? 130 : below(13); n > 0; --n) elements += "," + object(depth);
        return "[" + elements + "]";
    }
    std::string object(int depth) {
        // With this member in front, each later one can begin with a comma, even if the keys
        // before it were left out.
        std::string members = R"("":null)";
        const auto add = [&](const char* key, const std::string& value) {
            // A key is missing one time in four, and one value in twelve is replaced by a number
            // or a text, whatever the key calls for.
            if (below(4) > 0)
                members += format(R"(,"%s":%s)", key, below(12) > 0 ? value : below(2) ? number() : text());
        };
        for (const char* key : kNumberKeys) add(key, number());
        for (const char* key : kTextKeys) add(key, text());
        // Ends the recursion: object(2) holds lists of object(1), whose own list keys get a bare
        // {} instead of a list.
        for (const char* key : kListKeys) add(key, depth > 1 ? list(depth - 1) : "{}");
        return "{" + members + "}";
    }

    // The standard fixes the formula of this engine, so a seed draws the same numbers with each
    // library.
    std::minstd_rand m_random;
};

class RandomAnswers : public GameTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomAnswers, NeitherCrashNorHangFromLoadingToMidRoom) {
    Nonsense nonsense(GetParam());
    // Each opener looks up its window when it is called, so the table can be built before the game
    // is launched.
    const std::function<void()> openers[] = {
        [] { lobby().createRankType(kRankActivity); },      [] { lobby().createRankType(kRankTower); },
        [] { lobby().m_pActCorona->createActCorona(); },    [] { lobby().m_pSmashGoldEgg->createUIsmashGoldEgg(); },
        [] { hud().m_pTowerTask->setTowerTaskShow(true); }, [] { hud().m_pSubmarineUI->setSubmarineUIShow(true); },
    };
    // Windows are opened and taps made just in the last call, after the room is entered; the
    // earlier calls pass false.
    const auto pester = [&](int count, bool play) {
        while (count-- > 0) {
            // Most come asked for, so that the handlers of what pays are reached too.
            const int id = nonsense.id();
            if (nonsense.below(4) > 0) ask(id);
            native::receiveNetMsg(id, nonsense.body());
            step(nonsense.below(3));
            while (closeMessageBox()) {
            }
            if (play && nonsense.below(15) == 0) openers[nonsense.below(std::size(openers))]();
            if (play && nonsense.below(4) == 0) tap(Vec2{nonsense.below(960), nonsense.below(640)});
        }
    };
    launch();
    pester(150, false);
    enterLobby();
    pester(150, false);
    // The seed also picks the room, wrapped at kRoomCount to stay in range.
    enterRoom(static_cast<int>(GetParam()) % kRoomCount);
    pester(700, true);

    EXPECT_THAT(player().coin.value(), testing::AllOf(testing::Ge(0), testing::Le(money::kMaxCoins)));
    EXPECT_GE(player().diamond.value(), 0);
    // After a thousand bodies a plain connection push must still take effect. runUntil leaves time
    // for the answers queued before it.
    answer(kPushConnection, "{}");
    EXPECT_TRUE(runUntil([] { return global().m_bOnline; })) << "the inbox still drains";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomAnswers, testing::Values(1, 2, 3));

}  // namespace

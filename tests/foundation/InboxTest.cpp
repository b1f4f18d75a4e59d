/*
 * Feeds server answers to the running game and checks what they change: the order in which they
 * are applied, the waits they end and the player's data. Answers come as a message id and a JSON
 * text, through native::receiveNetMsg or the fixture's answer. The first tests use hand-written
 * answers; the last two play thousands of randomly damaged ones in the lobby and in a room, then
 * save and read the save back.
 */
#include <random>

#include "Damage.h"
#include "activities/ActTowerTask.h"
#include "activities/SubmarineUI.h"
#include "foundation/Global.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetManager.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using ServerInbox = GameTest;

// Returns a reference, so that a test can set the flag as well as read it.
bool& online() {
    return CGlobal::getSingleton().m_bOnline;
}

TEST_F(ServerInbox, AppliesTheLowestIdFirstAndEqualIdsInOrder) {
    finishLoading();
    native::receiveNetMsg(kMsgOnceFlagRes, R"({"index":1,"coupon":"2"})");
    native::receiveNetMsg(kMsgOnceFlagRes, R"({"index":1,"coupon":"3"})");
    answer(kMsgAcquireCouponRes, R"({"coupon":"1","mdCoupon":"9"})");
    // The coupon answer arrived last but is applied first: 1, then 2, then 3. Order of arrival
    // would end at 1, and equal ids in reverse at 2.
    EXPECT_EQ(player().m_nCoupon.value(), 3);
    EXPECT_EQ(player().m_nDayCouponMax, 9);
}

TEST_F(ServerInbox, DropsRefusedAndGarbledAnswersAndFreesWhoeverWaited) {
    enterRoom();
    const CUIManager& hud = *CUIManager::getSingletonPtr();
    bool& covered = ClassicalMode::getSingletonPtr()->m_bPopupOpen;
    player().m_nCoupon.setValue(50);
    for (const char* text : {R"({"res":990,"coupon":"1"})", R"({"res":1001})", R"({"res":0,"coupon":"1)", "[0]", "0"}) {
        // Raised again for each text, so that each answer has to clear the four flags by itself.
        online() = covered = hud.m_pTowerTask->m_bClaimLock = hud.m_pSubmarineUI->m_bRequestLock = true;
        answer(kMsgAcquireCouponRes, text);
        EXPECT_EQ(player().m_nCoupon.value(), 50) << text;
        EXPECT_FALSE(online() || covered || hud.m_pTowerTask->m_bClaimLock || hud.m_pSubmarineUI->m_bRequestLock)
            << text;
    }

    answer(kPushConnection, "no keys are read");
    EXPECT_TRUE(online());
    answer(kMsgConsumRecord + 1, R"({"res":5})");
    EXPECT_FALSE(online()) << "also without a handler";
    answer(kMsgMoneySyncRes, "");
    EXPECT_TRUE(online());
}

TEST_F(ServerInbox, EvenAGarbledAnswerEndsTheLoadingWait) {
    ASSERT_TRUE(launch());
    const auto loaded = [] { return !CGlobal::getSingleton().m_bLoading; };
    // Without an answer the loading goes on, so the end of it below is due to the garbled one.
    EXPECT_FALSE(runUntil(loaded, 20));
    answer(kMsgLoginRes, "<html>");
    EXPECT_TRUE(runUntil(loaded, 20));
    EXPECT_FALSE(online() || CNetManager::getSingleton().m_bLogin);
}

/// Has the keys of every answer, so that damage reaches into each handler.
constexpr const char* kAnyAnswer = R"({"res":0,"nickname":"Ann","vipLevel":"2","nLevel":9,"diamondNum":900,
"goldNum":50000,"strbullet":"213,91,0,51,1","coupon":"400","dCoupon":"1","mdCoupon":"9","gamePlayerID":"7",
"allNum":"600","strTime":"2026-03-10 12:00:00","strOnceTag":"0,1,0,1,0,0,0,0,1,0,0,0,0,0,0,0,1,0,1,0","idLogin":"7",
"nAllMissionNum":3,"nMoney":5,"nDrawNum":1,"strStar":"1,2,3,4,5","strStart":"5,4,3,2,1","strSubData":"1,1,20|2,1,31",
"strTreasureData":"0,0,2026-04-01,0","strDailyData":"0,0,0,0,0,1,1,0,0,0,0,1,1","type":1999,"index":2,"nActivityID":4,
"rankList":[{"ranking":1,"name":"Bo","value":"5","score":"6","idLogin":7}],"list":[{"nRank":1,"strNick":"Cy","nScore":4}],
"activityList":[{"activityType":10,"activityID":2,"nRank":1,"activityKeyName":"k","strStartTime":"2026-03-08",
"strEndTime":"2026-03-14","activityContent":"a|b"},{"activityType":16,"activityID":3},{"activityType":15,"activityID":4}],
"strRecordData":"1,2","strAward":[{"nIDAward":1,"nItemID":0,"nItemNum":100,"nAwardRandom":5,"nAllow":1,"strName":"x"}],
"duihuanList":[{"nID":1,"nItemID":2,"strName":"y","nNum":3,"nSort":4}],"nAwardLevel":1,"nNowCoupon":200,"nAllScore":8,
"nA1":3,"nAllNum":4,"strData":"1,2","nRank":1,"nScore":4,"nReceive":1,"nStage":2,"strItemID":"0,4,5",
"strItemNum":"100,2,3","drawCardList":[{"nItemID":0,"nItemNum":10},{"nItemID":9,"nItemNum":1}],"nSubID":1,
"strMaxProfit":"100,10,1","strProfit":"50,5,0"})";

class DamagedAnswers : public GameTest {
protected:
    void playThem(unsigned seed) {
        constexpr std::array kIds = {2,  4,  6,  8,  12, 13, 14, 15, 19, 21, 27, 35, 39, 43, 45, 47,
                                     49, 51, 53, 55, 63, 75, 77, 79, 81, 85, 87, 89, 91, 93, 99};
        std::mt19937 random(seed);
        for (int round = 0; round < 2000; ++round) {
            std::string text = kAnyAnswer;
            // The first ":0" is that of "res", which becomes 979 to 1000. This has to precede the
            // damage, because replaced throws when the piece is gone.
            if (random() % 3 == 0) text = replaced(text, ":0", format(":%d", 979 + random() % 22));
            // None, one or two passes of one to three accidents each, so about a third of the
            // answers stay whole and reach deep into their handlers.
            for (unsigned times = random() % 3; times > 0; --times) text = damaged(text, random);
            const int id = kIds[random() % kIds.size()];
            SCOPED_TRACE(format("answer %d: %s", id, text));
            answer(id, text);
            closeMessageBox();
            ASSERT_TRUE(player().coin.value() >= 0 && player().coin.value() <= money::kMaxCoins);
        }
        // Lets whatever the answers started play on before the state is saved.
        runFor(10);
        ASSERT_TRUE(CDataMgr::instance().saveData());
        // A second manager has to get its data from the file, so the comparison does not just see
        // the live values again.
        CDataMgr reread;
        ASSERT_TRUE(reread.init());
        EXPECT_EQ(reread.getPlayerCurMoney(kSeatPlayer), player().coin.value());
    }
};

TEST_F(DamagedAnswers, LeaveTheLobbyRunningAndTheSaveReadable) {
    enterLobby();
    playThem(1);
}

TEST_F(DamagedAnswers, LeaveARoomRunningAndTheSaveReadable) {
    enterRoom(1);
    playThem(2);
}

}  // namespace

#include <set>

#include "activities/ActCorona.h"
#include "activities/CoronaDraw.h"
#include "activities/LobbyActivityTest.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/BlackLoadType.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

auto& prizes() {
    return CDataMgr::instance().m_stCoronaAwardInfo;
}

void weigh(const std::map<int, int>& weights) {
    for (int prize = 1; prize <= std::ssize(prizes()); ++prize) {
        prizes()[prize - 1].nAwardRandom = weights.contains(prize) ? weights.at(prize) : 0;
    }
}

std::set<int> outcomes(const std::function<int()>& draw) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(draw());
    return seen;
}

}  // namespace

TEST(CoronaDraw, RollsFallIntoTheBandsOfTheWeights) {
    weigh({{1, 10}, {5, 20}, {12, 30}});
    const std::pair<int, std::optional<int>> cases[] = {{1, 1},   {10, 1},  {11, 5}, {30, 5},
                                                        {31, 12}, {60, 12}, {61, {}}};
    for (const auto& [roll, prize] : cases) EXPECT_EQ(corona::prizeForRoll(roll), prize) << roll;
}

TEST(CoronaDraw, AlwaysEndsAndNeverOnAGrandPrize) {
    const std::set<int> everyMinorPrize{5, 6, 7, 8, 9, 10, 11, 12};
    weigh({{7, 50000}});
    EXPECT_THAT(outcomes([] { return corona::drawMinorPrize(9); }), ElementsAre(7, 9));
    weigh({{1, 90000}, {7, 10000}});
    EXPECT_THAT(outcomes([] { return corona::prizeForAnswer(0); }), ElementsAre(7));
    EXPECT_EQ(outcomes([] { return corona::prizeForAnswer(13); }), everyMinorPrize);
    weigh({});
    EXPECT_EQ(outcomes([] { return corona::drawMinorPrize(1); }), everyMinorPrize);
    weigh({{2, 100000}, {7, 500}});
    EXPECT_EQ(outcomes([] { return corona::drawMinorPrize(1); }), everyMinorPrize);
}

class Wheel : public LobbyActivityTest {
protected:
    void SetUp() override {
        LobbyActivityTest::SetUp();
        stock();
    }
    /// Prize n is 1000 n coins; one spin is paid for, four more may follow.
    static void stock() {
        for (int i = 0; auto& prize : prizes()) prize.nItemNum.setValue(1000 * ++i);
        player().m_nCoupon.setValue(200);
        player().nActCoronaYetGetNum = 5;
        player().coin.setValue(0);
    }

    static void open() { tap("ui_button1.png"); }
    static void spin() { tap("ActCorona_btnTit.png"); }
    void serverDraws(int prize) {
        answer(kMsgCoronaSpinRes, format(R"({"res":0,"nAwardLevel":%d,"nNowCoupon":200})", prize));
    }
    static void takePrize() {
        runFor(3);
        tap("ui_click_get.png");
    }
    /// Spins, and closes the wheel `closedAfter` seconds after the answer drew `prize`, or before it came when < 0.
    void drawAndClose(int prize, float closedAfter) {
        open();
        spin();
        if (closedAfter < 0) lobby().m_pActCorona->closeInputBox();
        serverDraws(prize);
        runFor(std::max(closedAfter, 0.0f));
        lobby().m_pActCorona->closeInputBox();
    }
    int requests() const { return std::ssize(java.bodies(kMsgCoronaSpin)); }
};

TEST_F(Wheel, LandsOnTheServersPrizeAndPaysItOnConfirmation) {
    open();
    int won = 0;
    for (const auto& [prize, degrees] : {std::pair{11, 330}, {5, 60}, {5, 60}}) {
        spin();
        spin();
        serverDraws(prize);
        runFor(3);
        EXPECT_NEAR(std::fmod(nodeShowing("ActCorona_turnTable.png")->rotation(), 360), degrees, 0.1);
        EXPECT_EQ(coins(), won);
        takePrize();
        EXPECT_EQ(coins(), won += 1000 * prize);
    }
    EXPECT_THAT(java.bodies(kMsgCoronaSpin), testing::Each(R"({"A1":"116"})"));
    EXPECT_EQ(requests(), 3);
}

TEST_F(Wheel, RefusesWithoutCouponsOrSpins) {
    open();
    for (const auto& [coupons, spins, text] :
         {std::tuple{199, 1, "ActCorona_BoardDlg"}, {200, 0, "ActCorona_BoardDlg01"}}) {
        player().m_nCoupon.setValue(coupons);
        player().nActCoronaYetGetNum = spins;
        spin();
        runFor(1);
        EXPECT_THAT(shownTexts(), Contains(localText(text)));
        EXPECT_FALSE(CGlobal::getSingleton().m_bCoronaInputIdle) << text;
        tap("ui_queding.png");
        EXPECT_TRUE(CGlobal::getSingleton().m_bCoronaInputIdle) << text;
    }
    EXPECT_EQ(requests(), 0);
    stock();
    spin();
    EXPECT_EQ(requests(), 1);
}

TEST_F(Wheel, WorksAgainAfterAnyAnswerThatBringsNoPrize) {
    open();
    for (int sent = 0; const int code : {985, 12345, int{kResNotEnoughCoupons}, 985}) {
        spin();
        EXPECT_EQ(requests(), ++sent) << code;
        answer(kMsgCoronaSpinRes, format(R"({"res":%d})", code));
        closeMessageBox();
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
        step();
        EXPECT_EQ(nodeShowing("ActCorona_turnTable.png")->actionCount(), 0) << code;
    }
}

TEST_F(Wheel, PaysOnceWheneverItIsClosed) {
    int won = 0;
    for (const float closedAfter : {-1.0f, 0.5f, 3.0f}) {
        drawAndClose(6, closedAfter);
        runFor(3);
        if (boardIsOpen()) takePrize();
        EXPECT_EQ(coins(), won += 6000) << closedAfter;
    }
}

TEST_F(Wheel, PaysEveryDrawnPrizeOnceInTheOrderTheAnswersCame) {
    // How the show of the second prize ends: confirmed, or the wheel closed while it lands or is announced.
    for (int won = 0; const float closedAfter : {-1.0f, 0.5f, 3.0f}) {
        // The first answer is still on its way when the wheel is closed and a second spin is made.
        open();
        spin();
        lobby().m_pActCorona->closeInputBox();
        open();
        spin();
        serverDraws(6);
        runFor(0.1f);
        serverDraws(7);
        takePrize();
        EXPECT_EQ(coins(), won += 6000) << closedAfter;
        if (closedAfter < 0) {
            takePrize();
        } else {
            runFor(closedAfter);
            lobby().m_pActCorona->closeInputBox();
            runFor(3);
            if (boardIsOpen()) tap("ui_click_get.png");
        }
        EXPECT_EQ(coins(), won += 7000) << closedAfter;
        EXPECT_FALSE(boardIsOpen()) << closedAfter;
        player().nActCoronaYetGetNum = 5;
    }
    EXPECT_THAT(java.bodies(kMsgConsumRecord), testing::Contains(testing::HasSubstr(R"("A1":"LPCJ")")).Times(6));
}

TEST_F(Wheel, APrizeForThePhoneAsksForTheNumberHoweverTheWheelCloses) {
    prizes()[0].nItemID = 6;
    for (const float closedAfter : {-1.0f, 0.5f, 3.0f}) {
        drawAndClose(1, closedAfter);
        runFor(1);
        EXPECT_THAT(shownTexts(), Contains(localText("PhoneEdit"))) << closedAfter;
        EXPECT_FALSE(CGlobal::getSingleton().m_bCoronaInputIdle) << closedAfter;
        tap("X.png");
        step();
    }
    EXPECT_EQ(coins(), 0);
}

TEST_F(Wheel, PaysAPrizeWhosePromptIsPushedAside) {
    open();
    spin();
    serverDraws(6);
    runFor(3);
    pressBack();
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
    step();
    EXPECT_EQ(coins(), 6000);
    spin();
    EXPECT_EQ(requests(), 2);
}

TEST_F(Wheel, APrizeThatIsSentAsksForAPhoneNumber) {
    prizes()[0].nItemID = 6;
    open();
    spin();
    serverDraws(1);
    takePrize();
    runFor(1);
    EXPECT_FALSE(CGlobal::getSingleton().m_bTurntableOpen);
    EXPECT_FALSE(CGlobal::getSingleton().m_bCoronaInputIdle);
    EXPECT_THAT(shownTexts(), Contains(localText("PhoneEdit")));
}

TEST_F(Wheel, ExchangeScrollsToAnyItemAndChecksBalanceThenPhone) {
    CDataMgr& data = CDataMgr::instance();
    for (int id = 1; id <= 5; ++id) data.m_vecExchangeInfo.push_back({id, 99, format("item %d", id), 100 * id, 0});
    data.m_nExchangeNum = 5;
    const auto exchangeLastItem = [&](int phoneMoney, const char* phone) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
        player().nPhoneMoney = phoneMoney;
        player().PlayPhone = phone;
        open();
        tap("ui_btn_exchange.png");
        for (int i = 0; i < 4; ++i) {
            tap("arrow.png");
            runFor(0.5f);
        }
        tap(allShown("CallPicture0.png").back());
        tap("ui_btn_exchange.png");
        runFor(1);
    };
    exchangeLastItem(499, "12345");
    EXPECT_THAT(shownTexts(), Contains(localText("CallRemind1")));
    exchangeLastItem(500, "1234");
    EXPECT_THAT(shownTexts(), Contains(localText("PhoneEdit")));
    exchangeLastItem(500, "12345");
    tap("ui_queding.png");
    EXPECT_EQ(data.m_nExchangeSel, 4);
    EXPECT_EQ(java.bodies(kMsgExchange).size(), 1u);
}

TEST_F(Wheel, ExchangeShowsEachTrophyInItsOwnMetal) {
    CDataMgr& data = CDataMgr::instance();
    const std::pair<int, const char*> kinds[] = {
        {9, "CallPicture2.png"}, {8, "CallPicture1.png"}, {6, "CallPicture0.png"}};
    for (int id = 1; const auto& [kind, picture] : kinds) data.m_vecExchangeInfo.push_back({id++, kind, "x", 100, 0});
    data.m_nExchangeNum = std::ssize(kinds);
    open();
    tap("ui_btn_exchange.png");
    for (const auto& [kind, picture] : kinds) EXPECT_FALSE(allShown(picture).empty()) << kind;
}

TEST_F(Wheel, ExchangeDrawsTheNamesOverTheEnlargedChest) {
    CDataMgr& data = CDataMgr::instance();
    data.m_vecExchangeInfo.push_back({1, 7, "Captain's chest", 100, 0});
    data.m_nExchangeNum = 1;
    open();
    tap("ui_btn_exchange.png");
    std::vector<std::string> order;
    CGlobal::sceneRoot()->forEachVisible([&](Node& node) {
        if (node.imageName() == "box2.png") order.emplace_back("chest");
        if (node.shownText() && *node.shownText() == "Captain's chest") order.emplace_back("name");
    });
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), "name");
}

class WheelAcrossRuns : public Wheel, public testing::WithParamInterface<GameTest::Ending> {
protected:
    void SetUp() override {}
};

TEST_P(WheelAcrossRuns, APrizeOnItsBoardAsTheGameEndsIsPaidOnceAtTheNextLaunch) {
    playEarlierRun(
        [this] {
            Wheel::SetUp();
            open();
            spin();
            serverDraws(6);
            runFor(3);
            EXPECT_TRUE(shows("ui_click_get.png"));
            EXPECT_EQ(coins(), 0);
            return "";
        },
        GetParam());
    EXPECT_EQ(saved("coin"), "0");

    enterLobby();
    EXPECT_EQ(coins(), 6000);
    EXPECT_EQ(saved("coin"), "6000");
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
    EXPECT_THAT(java.bodies(kMsgConsumRecord), Contains(testing::HasSubstr(R"("A1":"LPCJ")")));
    runFor(3);
    EXPECT_EQ(coins(), 6000);
}

TEST_P(WheelAcrossRuns, PrizesDrawnOneAfterTheOtherArePaidOnceAtTheNextLaunch) {
    playEarlierRun(
        [this] {
            Wheel::SetUp();
            open();
            spin();
            lobby().m_pActCorona->closeInputBox();
            open();
            spin();
            serverDraws(6);
            runFor(0.1f);
            serverDraws(7);
            runFor(3);
            return "";
        },
        GetParam());
    EXPECT_EQ(saved("coin"), "0");

    enterLobby();
    runFor(3);
    EXPECT_EQ(coins(), 13000);
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
}

INSTANTIATE_FOR_EVERY_ENDING(WheelAcrossRuns);

/// A kind of prize that the wheel pays, and the figure that shows it.
struct PrizeKind {
    const char* name;
    enAwardItemType item;
    int amount;
    int (*shown)();
};

constexpr PrizeKind kCoins{"Coins", kAwardCoins, 6000, [] { return CDataMgr::player().coin.value(); }};
constexpr PrizeKind kDiamonds{"Diamonds", kAwardDiamonds, 200, [] { return CDataMgr::player().diamond.value(); }};
constexpr PrizeKind kSkill{"Skill", kAwardSkillFreeze, 1, [] { return CDataMgr::player().nSkillFreezeNum; }};
constexpr PrizeKind kCoupons{"Coupons", kAwardCoupons, 500, [] { return CDataMgr::player().m_nCoupon.value(); }};
constexpr PrizeKind kPhoneMoney{"PhoneMoney", kAwardPhoneMoney, 200, [] { return CDataMgr::player().nPhoneMoney; }};

/// The server's coins and diamonds at the launch after the spin, those of its last money sync, which a login at a
/// level above the saved one restores.
constexpr int kSyncedCoins = 1000;
constexpr int kSyncedDiamonds = 7;

/// Prize 8 is of the kind; the spin costs all of the player's 200 coupons, who has no coins, diamonds or phone money.
class PrizeOfAKind : public Wheel {
protected:
    static void stockPrize(const PrizeKind& kind) {
        prizes()[7].nItemID = kind.item;
        prizes()[7].nItemNum.setValue(kind.amount);
        player().diamond.setValue(0);
    }
    /// As the server answers a spin: its coupons after the price, without the prize that it has just booked.
    void serverBooks() { answer(kMsgCoronaSpinRes, R"({"res":0,"nAwardLevel":8,"nNowCoupon":0})"); }
    /// The login answer of the server that drew the prize: its coupons and phone money hold a booked one.
    static std::string loginAfter(const PrizeKind& kind) {
        return format(R"({"res":0,"nLevel":30,"goldNum":%d,"diamondNum":%d,"coupon":"%d","nMoney":%d})", kSyncedCoins,
                      kSyncedDiamonds, kind.item == kAwardCoupons ? kind.amount : 0,
                      kind.item == kAwardPhoneMoney ? kind.amount : 0);
    }
};

/// A figure of the server's that comes while the booked prize is on its board, and holds it.
struct FigureOnTheBoard {
    const char* name;
    PrizeKind kind;
    enNetMsg id;
    std::string json;
};

void PrintTo(const FigureOnTheBoard& figure, std::ostream* out) {
    *out << figure.name;
}

class FigureComes : public PrizeOfAKind, public testing::WithParamInterface<FigureOnTheBoard> {};

TEST_P(FigureComes, WhileTheBookedPrizeShowsAndThePrizeAddsNothingMore) {
    const FigureOnTheBoard& figure = GetParam();
    stockPrize(figure.kind);
    open();
    spin();
    serverBooks();
    runFor(3);
    ASSERT_TRUE(shows("ui_click_get.png"));
    answer(figure.id, figure.json.empty() ? loginAfter(figure.kind) : figure.json);
    EXPECT_EQ(figure.kind.shown(), figure.kind.amount);
    // An exchange's prompt takes the place of the prize's board, which pays as it goes.
    if (shows("ui_click_get.png")) takePrize();
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
    runFor(1);
    EXPECT_EQ(figure.kind.shown(), figure.kind.amount);
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureComes,
    testing::Values(FigureOnTheBoard{"LoginCoupons", kCoupons, kMsgLoginRes, ""},
                    FigureOnTheBoard{"LoginPhoneMoney", kPhoneMoney, kMsgLoginRes, ""},
                    FigureOnTheBoard{"CouponReport", kCoupons, kMsgAcquireCouponRes, R"({"res":0,"coupon":"500"})"},
                    FigureOnTheBoard{"OnceFlag", kCoupons, kMsgOnceFlagRes, R"({"res":0,"index":1,"coupon":"500"})"},
                    FigureOnTheBoard{"Exchange", kPhoneMoney, kMsgExchangeRes, R"({"res":0,"nMoney":"200"})"}),
    testing::PrintToStringParamName());

TEST_F(PrizeOfAKind, TheNextSpinsCouponsHoldThePrizeOfTheSpinBefore) {
    stockPrize(kCoupons);
    open();
    spin();
    lobby().m_pActCorona->closeInputBox();
    open();
    spin();
    serverBooks();
    runFor(0.1f);
    // The second spin's price came off the 500 coupons that the first one won.
    answer(kMsgCoronaSpinRes, R"({"res":0,"nAwardLevel":5,"nNowCoupon":300})");
    takePrize();
    takePrize();
    EXPECT_EQ(player().m_nCoupon.value(), 300);
    EXPECT_EQ(coins(), 5000);
}

/// A prize of the kind on its board as the game is killed. The next launch is online, or for a booked kind offline
/// until later.
class HeldAcrossAKill : public PrizeOfAKind, public testing::WithParamInterface<std::tuple<PrizeKind, bool>> {
protected:
    void SetUp() override {}
};

TEST_P(HeldAcrossAKill, IsCountedOnceWithWhatTheLoginAnswerRestores) {
    const auto& [kind, online] = GetParam();
    playEarlierRun(
        [&] {
            Wheel::SetUp();
            stockPrize(kind);
            open();
            spin();
            serverBooks();
            runFor(3);
            EXPECT_TRUE(shows("ui_click_get.png"));
            return "";
        },
        Ending::kKill);

    if (online) {
        launch();
        ASSERT_TRUE(runUntil([&] { return !java.bodies(kMsgLogin).empty(); }));
        answer(kMsgLoginRes, loginAfter(kind));
    }
    enterLobby();
    runFor(3);
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
    // The server keeps no skills, and its coins and diamonds never hold a prize that was not credited yet.
    const int synced = kind.item == kAwardCoins ? kSyncedCoins : kind.item == kAwardDiamonds ? kSyncedDiamonds : 0;
    EXPECT_EQ(kind.shown(), (online ? synced : 0) + kind.amount);
    if (!online) {
        // Shown until the server's figure, which holds it, comes.
        answer(kMsgLoginRes, loginAfter(kind));
        EXPECT_EQ(kind.shown(), kind.amount);
    }
    CDataMgr::instance().saveData();
    EXPECT_EQ(saved("nPhoneMoney"), kind.item == kAwardPhoneMoney ? "200" : "0");
}

INSTANTIATE_TEST_SUITE_P(Online, HeldAcrossAKill,
                         testing::Combine(testing::Values(kCoins, kDiamonds, kSkill, kCoupons, kPhoneMoney),
                                          testing::Values(true)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });
INSTANTIATE_TEST_SUITE_P(Offline, HeldAcrossAKill,
                         testing::Combine(testing::Values(kCoupons, kPhoneMoney), testing::Values(false)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });

class PhonePrompt;

/// How the prompt of a prize for the phone leaves the screen before the player has closed it.
struct LostPrompt {
    const char* name;
    const char* phone;  // a whole number gets the prompt that it will be used, a shorter one the prompt to give it
    /// From a new game to the prompt's loss, and on until its place is free again.
    std::function<void(PhonePrompt&)> loseAndFree;
};

void PrintTo(const LostPrompt& lost, std::ostream* out) {
    *out << lost.name;
}

class PhonePrompt : public Wheel, public testing::WithParamInterface<LostPrompt> {
public:
    void SetUp() override {}

    /// Prize 1, which goes to the phone, is drawn and announced by the wheel, in the lobby or in a room.
    void announcePhonePrize(bool inRoom) {
        Wheel::SetUp();
        player().PlayPhone = GetParam().phone;
        prizes()[0].nItemID = 6;
        if (inRoom) {
            enterRoom();
            tap("CallActIcon.png");
        } else {
            open();
        }
        spin();
        serverDraws(1);
        runFor(3);
        ASSERT_TRUE(shows("ui_click_get.png"));
    }
    /// The earlier run plays `last` and ends by a kill; this one goes into the lobby.
    void relaunchAfter(const std::function<void()>& last) {
        playEarlierRun(
            [&] {
                last();
                return "";
            },
            Ending::kKill);
        enterLobby();
    }
    static void takePrize() { Wheel::takePrize(); }
};

const LostPrompt kLostPrompts[] = {
    {"LobbyBackKeyOverThePrize", "",
     [](PhonePrompt& game) {
         game.announcePhonePrize(false);
         pressBack();
         runFor(1);
         tap("ui_exit_return.png");
     }},
    {"LessonOverTheWheel", "13800000000",
     [](PhonePrompt& game) {
         game.announcePhonePrize(true);
         // As the level-up that teaches the aim does.
         CUIManager::getSingletonPtr()->addSkillNum(kSeatPlayer, kSkillAim, 2);
         ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachAim);
         runFor(1);
         // The HUD's own button lies lowest; the lesson's copy of it covers it.
         tap(nodesShowing("MenuBtn_Aim.png").back());
     }},
    {"RoomBackKeyOverTheWheel", "",
     [](PhonePrompt& game) {
         game.announcePhonePrize(true);
         pressBack();
         runFor(1);
         tap("ui_exit_cancel02.png");
     }},
    {"KillOverThePrize", "", [](PhonePrompt& game) { game.relaunchAfter([&] { game.announcePhonePrize(false); }); }},
    {"KillOverThePrompt", "13800000000",
     [](PhonePrompt& game) {
         game.relaunchAfter([&] {
             game.announcePhonePrize(false);
             PhonePrompt::takePrize();
             runFor(1);
         });
     }},
};

TEST_P(PhonePrompt, ComesBackWholeOnceItsPlaceIsFreeAndGoesOnceClosed) {
    const LostPrompt& lost = GetParam();
    lost.loseAndFree(*this);
    runFor(1);
    const bool numberKnown = std::string_view(lost.phone).size() == 11;
    EXPECT_THAT(shownTexts(), Contains(localText(numberKnown ? "CoronaMatter" : "PhoneEdit")));
    EXPECT_TRUE(shows("ui_queding.png"));
    EXPECT_TRUE(shows("X.png"));

    tap("X.png");
    runFor(1);
    EXPECT_FALSE(boardIsOpen());
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Losses, PhonePrompt, testing::ValuesIn(kLostPrompts), testing::PrintToStringParamName());

// Each flow that moves what the player owns, killed as it begins each of its saves in turn, then relaunched: the
// relaunch owns what it owned before the flow or what it owns after it, never a state between.

#include <filesystem>

#include "activities/SmashGoldEgg.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/Config.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetMsg.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "support/GameTest.h"

using namespace engine;
using testing::AnyOf;
using testing::Eq;

namespace {

class KilledAtSave;

/// One flow: how the game gets to where it begins, and the flow itself, played until it has ended.
struct Flow {
    const char* name;
    std::function<void(KilledAtSave&)> arrange;
    std::function<void(KilledAtSave&)> play;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

class KilledAtSave : public GameTest, public testing::WithParamInterface<Flow> {
public:
    using GameTest::answer;
    using GameTest::enterLobby;
    using GameTest::enterRoom;
    using GameTest::goOnline;
    using GameTest::java;
    using GameTest::launch;

protected:
    /// What the player owns and the counters of what was spent, as one text to compare.
    static std::string owned() {
        stPlayerData& p = player();
        return format(
            "coins %d, diamonds %d, coupons %d, phone %d, skills %d %d %d, fragments %d %d, draws %d, "
            "spent %d rmb %d diamonds, activity rmb %d, continuous %s",
            p.coin.value(), p.diamond.value(), p.m_nCoupon.value(), p.nPhoneMoney, p.skillNum(kSkillAim),
            p.skillNum(kSkillFreeze), p.skillNum(kSkillSpeed), CDataMgr::instance().getFragStarNum(0),
            CDataMgr::instance().getFragStarNum(1), p.nDrawNum, p.nCostRmbNum, p.nCostDiamondNum, p.nActRmbNum,
            p.strActContinuous);
    }

    void newHome() const {
        for (const auto& file : std::filesystem::directory_iterator(home.path())) {
            if (file.path().filename().string().starts_with("gamedata")) std::filesystem::remove(file.path());
        }
    }
};

std::string activities(std::initializer_list<enActivityType> types) {
    std::string list;
    for (const auto type : types) {
        list += format(R"(%s{"activityType":%d,"activityID":%d,"nRank":0,"activityKeyName":"",)"
                       R"("strStartTime":"2026-03-08","strEndTime":"2026-03-15"})",
                       list.empty() ? "" : ",", int{type}, 100 + type);
    }
    return R"({"res":0,"activityList":[)" + list + "]}";
}

/// Online in the lobby, with the activities that a purchase counts for running.
void inLobby(KilledAtSave& game) {
    game.launch();
    runUntil([&] { return !game.java.bodies(kMsgLogin).empty(); });
    game.answer(kPushActivities, activities({kActivityTopUp, kActivityContinuousTopUp, kActivityRebate}));
    game.enterLobby();
    game.goOnline();
    CDataMgr::player().diamond.setValue(5000);
    CDataMgr::player().coin.setValue(20000);
}

Flow bought(const char* name, int index) {
    return {name, inLobby, [index](KilledAtSave&) {
                native::addCoin(index);
                runFor(1);
            }};
}

SmashGoldEgg& egg() {
    return *ClassicalMode::getSingletonPtr()->m_pSmashGoldEgg;
}

Flow eggs(const char* name, const char* button, int count) {
    return {name,
            [button](KilledAtSave& game) {
                inLobby(game);
                CDataMgr::player().diamond.setValue(10000);
                egg().createUIsmashGoldEgg();
                step();
                tap(button);
                runFor(3);
                ASSERT_EQ(game.java.bodies(kMsgGoldEgg).size(), 1u);
            },
            [count](KilledAtSave& game) {
                std::string list;
                for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"nItemID":4,"nItemNum":7})";
                game.answer(kMsgGoldEggRes, R"({"res":0,"nDrawNum":0,"drawCardList":[)" + list + "]}");
                runFor(3);
            }};
}

const Flow kFlows[] = {
    bought("DiamondPack", 3),
    bought("FirstDiamondPack", 1),
    bought("GoldPack", 20),
    bought("ItemPack", 22),
    bought("FirstPack", 25),
    bought("MonthCard", 29),
    {"CoinsForDiamonds", inLobby,
     [](KilledAtSave&) {
         stBillingInfo& smallCoins = Config::m_mapShopInfo[kItemSmallCoins];
         smallCoins.billingPrice.setValue(200);
         smallCoins.commonDiamond.setValue(20000);
         CJniMgr::purchase(kItemSmallCoins);
         runFor(1);
     }},
    {"Bullet", inLobby,
     [](KilledAtSave&) {
         CJniMgr::purchase(kItemBulletBase + 2);
         runFor(1);
     }},
    {"Turntable",
     [](KilledAtSave& game) {
         inLobby(game);
         game.enterRoom();
     },
     [](KilledAtSave&) {
         CUIManager::getSingletonPtr()->showBoardDlg(kDlgBuyTurntable);
         runFor(1);
     }},
    {"JavaGrant", inLobby,
     [](KilledAtSave&) {
         native::addCoinForNum(3000, 40);
         runFor(1);
     }},
    {"Gift", inLobby,
     [](KilledAtSave&) {
         native::addGift(700, true);
         runFor(1);
     }},
    eggs("OneEgg", "ui_goldegg_001.png", 1),
    eggs("TenEggs", "ui_btn_titten.png", 10),
};

TEST_P(KilledAtSave, RelaunchesToTheStateBeforeOrAfter) {
    const Flow& flow = GetParam();
    const auto unkilled = playChildRun([&] {
        flow.arrange(*this);
        CDataMgr::instance().saveData();
        const std::string before = owned();
        flow.play(*this);
        return before + '\n' + owned();
    });
    ASSERT_TRUE(unkilled);
    const std::string before = unkilled->substr(0, unkilled->find('\n'));
    const std::string after = unkilled->substr(unkilled->find('\n') + 1);
    ASSERT_NE(before, after) << "the flow moved nothing";

    int saves = 0;
    for (int n = 1;; ++n) {
        newHome();
        const auto ended = playChildRun([&] {
            flow.arrange(*this);
            CDataMgr::instance().saveData();
            CDataMgr::s_nEndAtSave = n;
            flow.play(*this);
            return std::string("ended");
        });
        if (ended) break;
        saves = n;
        const auto relaunched = playChildRun([&] {
            enterLobby();
            return owned();
        });
        EXPECT_THAT(relaunched.value_or(""), AnyOf(Eq(before), Eq(after))) << "killed at save " << n;
    }
    EXPECT_GT(saves, 0) << "the flow never saved";
    RecordProperty("saves", saves);
    std::printf("%s: %d saves; before: %s; after: %s\n", flow.name, saves, before.c_str(), after.c_str());
}

INSTANTIATE_TEST_SUITE_P(Flows, KilledAtSave, testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Each flow that moves what the player owns, killed as it begins each of its saves in turn, then relaunched: the
// relaunch owns what it owned before the flow or what it owns after it, never a state between.

#include <filesystem>

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "activities/TreasureMap.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/LoginReward.h"
#include "foundation/Config.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetMsg.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/FortRules.h"
#include "support/RoomTest.h"

using namespace engine;
using testing::AnyOf;
using testing::Eq;

namespace {

// Flow's functions take the fixture, and the fixture's base takes Flow as its parameter, so one of
// them has to be declared ahead.
class KilledAtSave;

/// One flow: how the game gets to where it begins, and the flow itself, played until it has ended. A flow that shows
/// what it owes before it pays it saves once with it held, while it shows, and once for each payment.
struct Flow {
    const char* name;
    // Runs before the saves are counted, so a save made in here is neither a kill point nor part
    // of `saves`.
    std::function<void(KilledAtSave&)> arrange;
    std::function<void(KilledAtSave&)> play;
    // The exact number of saves that `play` makes. The test fails when a flow gains or loses one,
    // so a change to how a flow pays has to be entered here.
    int saves = 1;
};

// GoogleTest finds this by its name and argument type and prints the flow's name instead of the
// bytes of the struct.
void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

// The using declarations open the inherited helpers to the flows, which are free functions and
// lambdas that get the fixture as an argument.
class KilledAtSave : public RoomTest, public testing::WithParamInterface<Flow> {
public:
    using GameTest::answer;
    using GameTest::enterLobby;
    using GameTest::enterRoom;
    using GameTest::goOnline;
    using GameTest::java;
    using GameTest::launch;
    using RoomTest::button;
    using RoomTest::enterOnline;
    using RoomTest::hud;
    using RoomTest::launchVeteran;
    using RoomTest::openActivity;

protected:
    /// What the player owns and the counters of what was spent, as one text to compare.
    /// What the player owns and the counters of what was spent, as one text to compare. Coupons, phone money, the
    /// tower's floor and the submarines' fragments are the server's to keep: a relaunch takes them from its answers.
    static std::string owned() {
        // The text has to stay on one line, because the test splits its two states at a line feed.
        // Something new that the player can own is covered only once it is added here.
        stPlayerData& p = player();
        const CDataMgr& data = CDataMgr::instance();
        std::string bullets;
        for (const int level : p.nBulletLevel) bullets += std::to_string(level);
        std::string tiers;
        for (const int tier : p.nTopUpSwitch) tiers += std::to_string(tier);
        return format(
            "coins %d, diamonds %d, skills %d %d %d, draws %d, spent %d rmb %d diamonds, "
            "activity rmb %d diamonds %d, tiers %s, continuous %s, map %d cells %s bullets %s, "
            "packets %d diamonds %d, login day %d, level %d, runs %d, shakes %d, rebates %d%d%d%d%d, submarine %d",
            p.coin.value(), p.diamond.value(), p.skillNum(kSkillAim), p.skillNum(kSkillFreeze), p.skillNum(kSkillSpeed),
            p.nDrawNum, p.nCostRmbNum, p.nCostDiamondNum, p.nActRmbNum, p.nActDiamond, tiers, p.strActContinuous,
            p.nDrawMapId, p.sChouJiangNum, bullets, p.nGetRPNum, p.nGetDiamond, data.logincount, p.level,
            p.nSubMarineNum, p.nShakeNum.value(), p.nActDiamondSwitch[0], p.nActDiamondSwitch[1],
            p.nActDiamondSwitch[2], p.nActDiamondSwitch[3], p.nActDiamondSwitch[4], p.nSubmairType.value());
    }

    // Deletes the saves, whose names start with "gamedata", so that the next round begins as a new
    // player. Other files in the home stay.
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
    // The activities are pushed only after the game has sent its login request.
    runUntil([&] { return !game.java.bodies(kMsgLogin).empty(); });
    game.answer(kPushActivities,
                activities({kActivityTopUp, kActivityContinuousTopUp, kActivityRebate, kActivityMoneyTree}));
    game.enterLobby();
    game.goOnline();
    // Set after going online, as the balance the flow starts from. A flow that needs another
    // amount sets it after calling inLobby.
    CDataMgr::player().diamond.setValue(5000);
    CDataMgr::player().coin.setValue(20000);
}

Flow bought(const char* name, int index) {
    // The index is captured by value, since the flow runs long after this function has returned.
    return {name, inLobby, [index](KilledAtSave&) {
                native::addCoin(index);
                runFor(1);
            }};
}

SmashGoldEgg& egg() {
    return *ClassicalMode::getSingletonPtr()->m_pSmashGoldEgg;
}

Flow eggs(const char* name, const char* button, int count) {
    // The request is sent while arranging and answered while playing, so the kills fall on the
    // saves that follow the answer. The button's name is kept as a pointer, which works for the
    // string literals passed in.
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
                // One card per egg: ten eggs bring ten cards of 7, which are expected to be paid
                // with a single save, not one for each card.
                for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"nItemID":4,"nItemNum":7})";
                game.answer(kMsgGoldEggRes, R"({"res":0,"nDrawNum":0,"drawCardList":[)" + list + "]}");
                runFor(3);
            }};
}

/// The wheel's spin is answered, lands, and its prize of 50 diamonds is taken.
Flow wheel() {
    return {"Wheel",
            [](KilledAtSave& game) {
                game.launch();
                runUntil([&] { return !game.java.bodies(kMsgLogin).empty(); });
                game.answer(kPushActivities, activities({kActivityCorona}));
                game.enterLobby();
                game.goOnline();
                // The prizes are made equal, so the spin pays 50 diamonds wherever it lands.
                for (stCoronaAwardInfo& prize : CDataMgr::instance().m_stCoronaAwardInfo) {
                    prize.nItemID = kAwardDiamonds;
                    prize.nItemNum.setValue(50);
                }
                CDataMgr::player().m_nCoupon.setValue(200);
                CDataMgr::player().nActCoronaYetGetNum = 5;
                tap("ui_button1.png");
                tap("ActCorona_btnTit.png");
            },
            [](KilledAtSave& game) {
                game.answer(kMsgCoronaSpinRes, R"({"res":0,"nAwardLevel":5,"nNowCoupon":100})");
                runFor(3);
                tap("ui_click_get.png");
                // The flow makes two saves: one while the prize is held and shown, one when it is
                // taken.
                runFor(1);
            },
            2};
}

void atTowerFloor(KilledAtSave& game, int floor) {
    game.launchVeteran();
    game.openActivity(kActivityTower);
    CDataMgr::player().m_nAllMissionNum.setValue(floor);
    CDataMgr::player().m_nTowerProgress.setValue(floor);
    game.enterOnline();
}

/// Online in a room, the submarine panel open on the first of a fleet, with its fragments (the server's texts of them)
/// and diamonds.
void atSubmarines(KilledAtSave& game, const char* fleet, const char* fragments, int diamonds) {
    // The fleet and the fragments are given as the server's texts and go through the game's own
    // parsers, after the room is entered and before the panel is opened.
    game.launchVeteran();
    game.enterOnline();
    CGlobal::SubOffKeyName(fleet);
    CGlobal::StarOffKeyNum(fragments);
    CDataMgr::player().nSubmairType.setValue(0);
    CDataMgr::player().diamond.setValue(diamonds);
    game.hud().m_pSubmarineUI->setSubmarineUIShow(true);
}

/// Taps the nth visible node, in drawing order, that shows the image.
void tapNth(std::string_view image, int n) {
    // The nodes are collected before the tap, so the tree is not changed while it is being walked.
    std::vector<Node*> found;
    CGlobal::sceneRoot()->forEachVisible([&](Node& node) {
        if (node.imageName() == image) found.push_back(&node);
    });
    // n counts from 0. The assertion leaves this function, so a missing node is reported and not
    // read past the end of the list.
    ASSERT_GT(std::ssize(found), n) << image;
    tap(found[n]);
}

/// A claim in a lobby panel: `press` opens it and presses its button, which sends one `request`, whose answer pays.
Flow claimed(const char* name, std::function<void()> press, enNetMsg request) {
    // Used for claims whose answer has the id right after the request's and pays on a bare "res"
    // of 0. The functions are captured by value, because the flow is played once in each child
    // run.
    return {name,
            [press, request](KilledAtSave& game) {
                inLobby(game);
                press();
                ASSERT_EQ(game.java.bodies(request).size(), 1u);
            },
            [request](KilledAtSave& game) {
                game.answer(request + 1, R"({"res":0})");
                runFor(1);
            }};
}

/// In a room with a submarine, and the first map almost cleared.
void inTreasureRoom(KilledAtSave& game) {
    game.launch();
    CDataMgr::player().level = 9;
    CDataMgr::player().nDrawMapId = 1;
    // Marks the first seven cells of the map as drawn and leaves the rest of the text as it is.
    CDataMgr::player().sChouJiangNum.replace(0, 7, "1111111");
    CDataMgr::player().nSubMarineNum = 10;
    game.enterRoom();
    game.goOnline();
    CDataMgr::player().nSubmairType.setValue(0);
    CDataMgr::instance().m_stSubmarineInfo[0].bOwned = true;
    CDataMgr::instance().m_stSubmarineInfo[0].nLevel = 1;
}

/// A treasure map's draw, to its result board and past it.
void drawTreasure(KilledAtSave&) {
    CTreasureMap& map = *CUIManager::getSingletonPtr()->m_pTreasureMap;
    map.setMapStart(true);
    runFor(0.5f);
    tap(Vec2{480, 350});
    constexpr int kOkButton = 0;
    // Waits for the result board, for at most 10, rather than for a fixed time, then gives it a
    // moment before its button is tapped.
    runUntil([] { return CGlobal::screen(kTagBoardDlg) != nullptr; }, 10);
    runFor(0.7f);
    tap(CGlobal::screen<CBoardDlg>(kTagBoardDlg)->m_pTouchTarget->child(kOkButton));
    runFor(1);
}

// Building this table only stores functions; the game is first touched when a test calls them. The
// name becomes part of the test's name, so it has to be unique and made of letters and digits.
const Flow kFlows[] = {
    bought("DiamondPack", 3),
    bought("FirstDiamondPack", 1),
    bought("GoldPack", 20),
    bought("ItemPack", 22),
    bought("FirstPack", 25),
    bought("MonthCard", 29),
    {"CoinsForDiamonds", inLobby,
     [](KilledAtSave&) {
         // operator[] adds the item when the shop does not have it, so the flow does not depend on
         // the edition. Price and amount are then set here.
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
         // Nothing is tapped: showing the board has to be enough to change what the player owns,
         // or the test reports that the flow moved nothing.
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
    wheel(),
    {"TowerFloor",
     [](KilledAtSave& game) {
         atTowerFloor(game, 9);
         // A full count completes the floor's task, so that the claim can be made.
         CDataMgr::player().nTowerTaskFish = CDataMgr::player().nTowerTaskFishMax;
         tap(game.button(kHudTower));
         // It takes two taps on the button to get the claim out, and the check below wants exactly
         // one request from them.
         tap(game.button(kHudTower));
         ASSERT_EQ(game.java.bodies(kMsgTowerClaim).size(), 1u);
     },
     [](KilledAtSave& game) {
         game.answer(kMsgTowerClaimRes, R"({"res":0,"nAllNum":10,"strData":"1,1"})");
         runFor(6);
     }},
    {"TowerTaskBought", [](KilledAtSave& game) { atTowerFloor(game, 4); },
     [](KilledAtSave& game) {
         game.hud().m_pTowerTask->TaskLuckDiamond();
         runFor(1);
     }},
    {"SubmarineReform",
     [](KilledAtSave& game) {
         atSubmarines(game, "1,1,20", "5,1,0,0,0", 60);
         tap("SubReformGoldTit.png");
         ASSERT_EQ(game.java.bodies(kMsgSubLevelUp).size(), 1u);
     },
     [](KilledAtSave& game) {
         // The answer states the new totals: the second fragment count falls from 1 to 0, and the
         // submarine's last number rises from 20 to 21.
         game.answer(kMsgSubLevelUpRes, R"({"res":0,"nSubID":1,"strStart":"5,0,0,0,0","strSubData":"1,1,21"})");
         runFor(1);
     }},
    {"SubmarineUnlock",
     [](KilledAtSave& game) {
         atSubmarines(game, "1,1,1", "0,0,0,0,0", 30000);
         // Pulls the panel 80 to the left, from the first submarine to the next one, which the
         // answer then adds to the fleet as "2,1,1".
         drag({360, 360}, {280, 360}, 2);
         runFor(0.3f);
         tap("BtnLuckTit.png");
         ASSERT_EQ(game.java.bodies(kMsgSubUnlock).size(), 1u);
     },
     [](KilledAtSave& game) {
         game.answer(kMsgSubUnlockRes, R"({"res":0,"strStart":"0,0,0,0,0","strSubData":"1,1,1|2,1,1"})");
         runFor(1);
     }},
    {"TreasureRunBought",
     [](KilledAtSave& game) {
         inTreasureRoom(game);
         CDataMgr::player().diamond.setValue(5000);
         tap(game.button(kHudTreasureMap));
         runFor(1);
     },
     [](KilledAtSave&) {
         tap("AttactTit.png");
         runFor(1);
     }},
    {"TreasureMap", inTreasureRoom, drawTreasure},
    {"RedPacket",
     [](KilledAtSave& game) {
         game.enterRoom();
         // The packet is opened while arranging, so both counted saves come after the tap on it.
         game.hud().redPacket();
         runFor(0.5f);
     },
     [](KilledAtSave&) {
         tap(Vec2{430, 370});
         runFor(4);
     },
     2},
    {"VideoRedPacket", [](KilledAtSave& game) { game.enterRoom(); },
     [](KilledAtSave& game) {
         game.hud().getADVideoReward();
         runFor(1);
     }},
    claimed(
        "TopUpTier",
        [] {
            // Set before the panel is opened, so that the panel already finds a tier to claim.
            CDataMgr::player().nActRmbNum = 3000;
            tap("ui_topup.png");
            tapNth("ui_btn_get.png", 0);
        },
        kMsgTopUpClaim),
    claimed(
        "ContinuousTopUpDay",
        [] {
            // Only the second of the four days has a sum, which is why the second button is tapped
            // below.
            CDataMgr::instance().m_vecContinuousDay = {{0, 0}, {10, 0}, {0, 0}, {0, 0}};
            CDataMgr::player().nActContinuousDay = 2;
            tap("actContinuous_ico.png");
            tapNth("ui_btn_get.png", 1);
        },
        kMsgContinuousClaim),
    {"TowerRankAward",
     [](KilledAtSave& game) {
         atTowerFloor(game, 9);
         CJniMgr::sendNetMsg(kMsgTowerAward, R"({"A1":1})");
     },
     [](KilledAtSave& game) {
         game.answer(kMsgTowerAwardRes, R"({"res":0,"strItemID":"0","strItemNum":"50000"})");
         runFor(1);
     }},
    {"MoneyTree",
     [](KilledAtSave& game) {
         inLobby(game);
         CDataMgr::player().nShakeNum.setValue(1);
         tap("MoneyTree_Icon.png");
     },
     [](KilledAtSave&) {
         tap("ShakeBtn_001.png");
         runFor(3);
     }},
    {"Rebate",
     [](KilledAtSave& game) {
         inLobby(game);
         CDataMgr::player().nActDiamond = 1500;
         tap("ui_rebate.png");
     },
     [](KilledAtSave&) {
         tapNth("ui_btn_get.png", 0);
         runFor(1);
     }},
    {"LevelUp",
     [](KilledAtSave& game) {
         game.launchVeteran();
         CDataMgr::player().m_nVipLevel = 2;
         game.enterRoom();
     },
     [](KilledAtSave&) {
         CDataMgr::player().exp = expThreshold(CDataMgr::player().level);
         runFor(6);
     },
     3},
    {"DailyReward",
     [](KilledAtSave& game) {
         game.enterLobby();
         // The saved count and its static copy are set together, so that they agree when the bonus
         // is taken.
         CGlobal::m_nLoginCount = CDataMgr::instance().logincount = 2;
     },
     [](KilledAtSave&) {
         login::getBonus();
         runFor(1);
     }},
};

TEST_P(KilledAtSave, RelaunchesToTheStateBeforeOrAfter) {
    const Flow& flow = GetParam();
    // The first child plays the flow undisturbed and reports the two allowed states. Later runs
    // are compared with them as text, so a flow has to give the same result each time it is
    // played; a random prize would fail without any loss.
    const auto unkilled = playChildRun([&] {
        flow.arrange(*this);
        // Puts the arranged state on disk. Without it, a kill at the flow's first save would
        // relaunch to something older than `before`.
        CDataMgr::instance().saveData();
        const std::string before = owned();
        flow.play(*this);
        return before + '\n' + owned();
    });
    ASSERT_TRUE(unkilled);
    const std::string before = unkilled->substr(0, unkilled->find('\n'));
    const std::string after = unkilled->substr(unkilled->find('\n') + 1);
    // With equal states the comparison below could not tell a payment that was lost from one that
    // was made.
    ASSERT_NE(before, after) << "the flow moved nothing";

    int saves = 0;
    // Goes on until a run outlives its kill point. A flow with 2 saves is killed at n = 1 and n =
    // 2 and ends at n = 3, which leaves `saves` at 2.
    for (int n = 1;; ++n) {
        newHome();
        const auto ended = playChildRun([&] {
            flow.arrange(*this);
            CDataMgr::instance().saveData();
            // Set after the arranged state is saved, so that counting begins with the flow itself.
            CDataMgr::s_nEndAtSave = n;
            flow.play(*this);
            return std::string("ended");
        });
        if (ended) break;
        saves = n;
        // Runs on the files the killed child left, with no newHome in between. It is a child of
        // its own, so what it owns can come only from disk and not from memory.
        const auto relaunched = playChildRun([&] {
            enterLobby();
            return owned();
        });
        // A relaunch that fails gives an empty text, which equals neither state. EXPECT_THAT lets
        // the remaining kill points be tried after a mismatch.
        EXPECT_THAT(relaunched.value_or(""), AnyOf(Eq(before), Eq(after))) << "killed at save " << n;
    }
    EXPECT_EQ(saves, flow.saves);
    RecordProperty("saves", saves);
    std::printf("%s: %d saves; before: %s; after: %s\n", flow.name, saves, before.c_str(), after.c_str());
}

INSTANTIATE_TEST_SUITE_P(Flows, KilledAtSave, testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

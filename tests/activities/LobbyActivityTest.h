#pragma once

#include "foundation/Global.h"
#include "foundation/NetMsg.h"
#include "lobby/ClassicalMode.h"
#include "support/GameTest.h"

/// Online in the lobby, with the rankings and every activity that has a lobby button running.
class LobbyActivityTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        // The lobby lays out its activity buttons by the table that it finds when it is built.
        ASSERT_TRUE(runUntil([&] { return !java.bodies(kMsgLogin).empty(); }));
        std::string list = entry(kActivityCouponRank, 1, "allCoupon|allExpendCoupon") + ',' + entry(kActivityTower, 1);
        for (const auto type :
             {kActivityTopUp, kActivityContinuousTopUp, kActivityRebate, kActivityMoneyTree, kActivityCorona}) {
            list += ',' + entry(type);
        }
        answer(kPushActivities, R"({"res":0,"activityList":[)" + list + "]}");
        enterLobby();
        goOnline();
        java.clear();
    }

    static ClassicalMode& lobby() { return *ClassicalMode::getSingletonPtr(); }
    static int coins() { return player().coin.value(); }
    static int diamonds() { return player().diamond.value(); }
    static bool boardIsOpen() { return CGlobal::screen(kTagBoardDlg) != nullptr; }

    /// The visible nodes that show an image, in drawing order.
    static std::vector<engine::Node*> allShown(std::string_view image) {
        std::vector<engine::Node*> found;
        CGlobal::sceneRoot()->forEachVisible([&](engine::Node& node) {
            if (node.imageName() == image) found.push_back(&node);
        });
        return found;
    }

private:
    /// An activity's id is 100 more than its type.
    static std::string entry(enActivityType type, int ranked = 0, const char* key = "") {
        return engine::format(R"({"activityType":%d,"activityID":%d,"nRank":%d,"activityKeyName":"%s",)"
                              R"("strStartTime":"2026-03-08","strEndTime":"2026-03-15"})",
                              int{type}, 100 + type, ranked, key);
    }
};

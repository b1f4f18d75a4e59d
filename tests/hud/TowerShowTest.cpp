#include "activities/ActTowerTask.h"
#include "support/RoomTest.h"

namespace {

class TowerShow : public RoomTest {
protected:
    void SetUp() override {
        launchVeteran();
        // A better submarine is affordable, so that the fragment's landing offers it.
        player().nSubmairType.setValue(0);
        CDataMgr::instance().m_stSubmarineInfo[0].bOwned = true;
        CDataMgr::instance().setFragStarValue(0, 1);
        enterOnline();
        runFor(1);
    }
};

/// Its opacity as drawn, with what the ancestors that hand theirs down give it.
int drawnOpacity(const engine::Node* node) {
    float opacity = static_cast<float>(node->opacity());
    for (const engine::Node* up = node->parent(); up && up->isCascading(); up = up->parent()) {
        opacity *= static_cast<float>(up->opacity()) / 255;
    }
    return static_cast<int>(std::lround(opacity));
}

}  // namespace

// The dark layer is gone after 3.2 s; the last prizes land later and must still do what their landing does.
TEST_F(TowerShow, ThePrizesLandAfterTheDarkLayerIsGone) {
    player().nTowerTaskFishMax = 5;
    player().nTowerTaskFish = 0;
    player().nTowerTaskSkillNum = 0;
    hud().m_pTowerTask->m_bClaimLock = true;
    hud().SubEnenyEndCall();

    hud().ActTower();
    runFor(3.3f);
    EXPECT_FALSE(hud().m_pTowerTask->m_bClaimLock);
    EXPECT_TRUE(shows("Stamp_TowerOpenTit.png"));
    EXPECT_FALSE(shows("Sub_ShortchDia.png"));

    runFor(0.5f);
    EXPECT_TRUE(shows("Sub_ShortchDia.png")) << "the fragment's landing offers the submarine";
}

TEST_F(TowerShow, TheClearedFloorsStampFadesWithItsPlateAndNumber) {
    player().m_nAllMissionNum.setValue(6);
    hud().ActTower();
    runFor(2.5f);
    const engine::Node* stamp = engine::nodeShowing("Stamp_TowerCompTit.png");
    const engine::Node* plate = engine::nodeShowing("Stamp_TowerLayerTit.png");
    ASSERT_TRUE(stamp && plate);
    const auto numbers = plate->children();
    ASSERT_EQ(numbers.size(), 1u);
    const engine::Node* number = numbers[0];
    for (const engine::Node* piece : {stamp, plate, number}) EXPECT_EQ(drawnOpacity(piece), 255);

    runFor(0.95f);
    const int fading = stamp->opacity();
    EXPECT_TRUE(fading > 50 && fading < 200) << fading;
    EXPECT_NEAR(drawnOpacity(plate), fading, 1);
    EXPECT_NEAR(drawnOpacity(number), fading, 1);
}

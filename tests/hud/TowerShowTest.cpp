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

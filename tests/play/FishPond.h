#pragma once

#include "foundation/FileManager.h"
#include "foundation/NetMsg.h"
#include "play/Bullet.h"
#include "play/Fish.h"
#include "play/FishWorld.h"
#include "play/ProbabilityManager.h"
#include "support/GameTest.h"

/// A room in which a test places the fish and opens the nets itself.
class FishPond : public GameTest {
protected:
    static constexpr int kShotValue = 100;

    /// A seasoned player, past every gift for beginners, with every fish of the wave called away.
    void enterEmptyRoom(int room = 0) {
        launch();
        player().level = 20;
        player().catchShark = 2;
        player().nCatchBossNum = 1;
        player().bFirstSkill = false;
        CDataMgr::instance().setPlayerMoney(kSeatPlayer, 1000000);
        enterRoom(room);
        world::fishes().unUpdateLoadFish();
        world::fishes().recover(true);
        runFor(4);
        m_pBullet = engine::make<CBullet>();
    }

    /// A fish of the wave that swims at a point, as the kind that the test asks for.
    CFish* addFish(enFishType kind, engine::Vec2 at = {480, 320}) {
        for (CFish* fish : world::fishes().m_vecFish) {
            if (fish->isVisible() || (fish->m_nKind == kFishBoss) != (kind == kFishBoss)) continue;
            revive(fish, kind, at);
            return fish;
        }
        throw std::runtime_error("no fish left");
    }

    static void revive(CFish* fish, enFishType kind, engine::Vec2 at = {480, 320}) {
        fish->setFishType(kind);
        fish->placeAt(at);
        fish->m_stPathInfo.end = {1200, 320};
        fish->m_bRecall = false;
        fish->setVisible(true);
    }

    CBullet* shot(enBulletType type = kBulletNet, enPlayerID seat = kSeatPlayer, enBullSourcse source = kSourceFort) {
        m_pBullet->m_eBulletType = type;
        m_pBullet->m_ePlayerID = seat;
        m_pBullet->m_eSource = source;
        m_pBullet->m_nValue = kShotValue;
        m_pBullet->m_nBossHitLeft = 1;
        return m_pBullet;
    }

    /// Opens the shot's net over the middle of the screen.
    static void openNet(CBullet* bullet) {
        bullet->m_nMoveState = kBulletStateNetOpen;
        bullet->setPosition(480, 320);
        bullet->m_nColRadius = 140;
        bullet->m_vecLocalCircle = {ColCircle({}, 100)};
        bullet->updateCircle();
        world::fishes().collisionWithBulletAfter(bullet);
    }

    static stTrendInfo& trend() { return CProbabilityManager::instance().m_arrTrend[kSeatPlayer]; }
    static int coins() { return player().coin.value(); }
    static int scoreOf(enFishType kind) { return CFileManager::getSingleton().m_vecFishInfo[kind].score.value(); }

private:
    engine::Ref<CBullet> m_pBullet;
};

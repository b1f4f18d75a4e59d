#pragma once

#include "FishPond.h"
#include "dialogs/BoardDlg.h"
#include "play/Fort.h"
#include "play/FortComponent.h"

/// An empty room, by default the one in which the simulated players stay longest, and ways to watch a cannon's shots.
class CannonRange : public FishPond {
protected:
    void enterRange(int room = 3) {
        enterEmptyRoom(room);
        for (const enPlayerID seat : kNpcSeats) {
            CDataMgr::seat(seat).m_fNpcWheelTime = CDataMgr::seat(seat).m_fNpcSkillTime = 9999;
            CDataMgr::instance().setPlayerMoney(seat, 50000000);
        }
    }

    static CFort& fort(enPlayerID seat = kSeatPlayer) { return world::fortOf(seat); }
    static CFort& twin(enPlayerID seat = kSeatPlayer) { return *CPlayerManager::getSingleton().getLeftFort(seat); }

    static std::vector<CBullet*> inUse(const CFort& cannon) {
        std::vector<CBullet*> found;
        for (CBullet* bullet : cannon.getBullets()) {
            if (bullet->isInUse()) found.push_back(bullet);
        }
        return found;
    }

    /// One shot of the player's main cannon alone.
    static CBullet& fire(enBulletType type, engine::Vec2 at) {
        fort().changeBullet(type);
        fort().aimAt(at);
        fort().onFire();
        return *inUse(fort()).at(0);
    }

    /// On the line that the main cannon's shots take straight up.
    static engine::Vec2 ahead(float y) { return {fort().x(), y}; }

    static void hold(engine::Vec2 at, int finger = 0) { engine::touchDispatcher().began(finger, at); }
    static void lift(int finger = 0) { engine::touchDispatcher().ended(finger, {480, 320}); }

    static void leaveRoom() {
        ClassicalMode::getSingletonPtr()->m_nEnterState = kEnterInRoom;
        world::level().UiToInterface(false);
        runFor(2);
    }

    static int openDialog() {
        const auto* dialog = CGlobal::screen<CBoardDlg>(kTagBoardDlg);
        return dialog ? dialog->id() : kDlgClose;
    }
};

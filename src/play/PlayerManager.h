#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "foundation/PlayerID.h"
#include "play/NpcData.h"

class CFort;

/// Holds the cannons of the three seats and the four side cannons, aims the double gun, and plays for the
/// two simulated players. A singleton; the cannons themselves are children of the play layer.
class CPlayerManager {
public:
    static constexpr int kSideFortCount = 4;

    static CPlayerManager& getSingleton();

    // Seats and cannons (PlayerManager.cpp)
    void initPlayer(engine::Node* layer, enPlayerID seat);
    void removePlayer();
    /// The seat's main cannon; null before the play layer exists.
    CFort* getPlayer(enPlayerID seat) const;
    /// The seat's second cannon, the left one of the double gun.
    CFort* getLeftFort(enPlayerID seat) const;
    CFort* getSideFort(int index) const;
    void updatePlayer(float dt);
    void resume();
    void changeFort(bool up, enPlayerID seat);
    void changeToMaxFort(enPlayerID seat);

    void startDoubleGun();
    void endDoubleGun();
    void showDoubleGun(bool show, enPlayerID seat);
    void onDoubleFire(enPlayerID seat);
    void onDoubleTouch(const engine::Touches& touches, bool ended);
    void onDoubleTouchPoint(engine::Vec2 point, enPlayerID seat);
    int getDoubleTouchCount() const { return static_cast<int>(m_mapTouch.size()); }

    void showSubFort(bool show);
    void setWanPaoRotation(engine::Vec2 point);
    void wanpaoOnFire(enPlayerID seat);

    // Simulated players (NpcPlayers.cpp)
    void updateNpcFire(float dt, int fishCount);
    void getNpcAiDataByMapId(int room, std::vector<stNPCAiData>& out) const;
    int getNpcMapidVip(int room, float contestWait) const;

    engine::Vec2 m_ptLeftTarget;
    engine::Vec2 m_ptRightTarget;

private:
    void updateNpcSeat(enPlayerID seat, float dt, int fishCount);
    void sweepLinkCannon(CFort& fort);
    void fireAtTrackedFish(enPlayerID seat);
    void fireAtAimPoint(enPlayerID seat);

    std::array<engine::Weak<CFort>, 3> m_pMainFort;
    std::array<engine::Weak<CFort>, 3> m_pSecondFort;
    std::array<engine::Weak<CFort>, kSideFortCount> m_pSideFort;

    std::map<int, engine::Vec2> m_mapTouch;  ///< the fingers on the double gun, by touch id
    int m_nLastTouchCount = 0;
    float m_fTouchHoldOff = -1;

    float m_fSweepAngle = 0;
    float m_fSweepStep = 2.5f;
};

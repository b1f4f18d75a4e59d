#pragma once

#include <array>

#include "engine/Engine.h"

class CBullet;
class CFort;

/// The beam of the link cannon: a chain of segments that follows the barrel with a lag, like a whip. Each segment is
/// a bullet that hurts what it touches. Every main cannon owns one.
class CLinkBeam {
public:
    static constexpr int kSegmentCount = 40;

    explicit CLinkBeam(CFort& fort);

    bool isOn() const { return m_bLinkOn; }
    void addLinkCannon2();
    /// False once the beam has had its time.
    bool updateLinkCannon2(float dt);
    /// Bends the first segments after the barrel, which has turned by `delta` degrees.
    void setLinkAngle(float delta);
    void stopLinkCannon();

private:
    void layOut();
    void showUpToEnd();

    CFort& m_fort;
    std::array<engine::Ref<CBullet>, kSegmentCount> m_vecLinkBullet;
    engine::Ref<CBullet> m_pLinkEndBullet;
    engine::Vec2 m_ptLinkStart;  ///< the muzzle, where the first segment lies
    engine::Vec2 m_ptLinkEnd;    ///< the far end, where the end bullet flares
    bool m_bLinkOn = false;
    float m_fLinkTime = 0;     ///< seconds the beam has been on
    int m_nLinkShiftTick = 0;  ///< milliseconds of the beam's time at which the angles last moved along
};

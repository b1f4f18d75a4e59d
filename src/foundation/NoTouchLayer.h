#pragma once

#include "engine/Engine.h"

/// The base of every modal layer. While registered it swallows all touches and hands them to one target of its own,
/// normally its menu; without a target it lets them pass. Subclasses register it when they show themselves.
class CNoTouchLayer : public engine::Layer {
public:
    /// Adds the dim layer, hidden.
    bool init() override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    /// Called at the start of every touch that the layer receives.
    virtual void touchEvent() {}
    virtual void addTouchDispatcher();
    /// Also happens on leaving the scene.
    virtual void delTouchDispatcher();

    engine::Weak<engine::Layer> m_pTouchTarget;
    engine::Weak<engine::ColorLayer> m_pDimLayer;
    bool m_bShow = false;

protected:
    void runningChanged() override;

    bool m_bTouchTracking = false;  // the target has accepted a touch that has not ended
    bool m_bTouchRegistered = false;

private:
    bool isTracking(const engine::Touch& touch) const;

    engine::Touch m_trackedTouch;
};

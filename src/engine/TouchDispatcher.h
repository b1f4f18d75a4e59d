#pragma once

#include <map>
#include <vector>

#include "engine/Layer.h"

namespace engine {

inline constexpr int kMenuPriority = -128;

/// Hands touches and the back key to the layers of the running scene. Delegates are asked lower priority first and,
/// among equals, the one registered last; what none swallows goes to the layers that take touch sets.
class TouchDispatcher {
public:
    /// Registering again moves the delegate to the front of its priority.
    void addDelegate(Layer* layer, int priority, bool swallows);
    /// A swallowing delegate at `kMenuPriority` that stands for a whole panel. It cancels the presses in progress, and
    /// of two such panels the one drawn on top is asked first, whichever came last.
    void addModal(Layer* layer);
    void removeDelegate(Layer* layer);

    // What the platform reports.
    void began(int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelAll();
    void backPressed();

private:
    friend class Layer;

    /// A registered layer, with its priority and whether it swallows what it claims.
    struct Delegate {
        Weak<Layer> layer;
        int priority;
        bool swallows;
        bool modal = false;
    };
    /// A touch in progress and the layers that claimed it.
    struct Finger {
        Touch touch;
        std::vector<Weak<Layer>> claimants;
        bool swallowed = false;
    };

    void insert(const Delegate& delegate);
    std::vector<Delegate> askingOrder() const;
    bool isDelegate(const Layer* layer) const;
    void deliver(const Finger& finger, void (Layer::*single)(const Touch&), void (Layer::*set)(const Touches&));

    std::vector<Delegate> m_delegates;
    std::vector<Weak<Layer>> m_setLayers;
    std::vector<Weak<Layer>> m_backKeyLayers;
    std::map<int, Finger> m_fingers;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine

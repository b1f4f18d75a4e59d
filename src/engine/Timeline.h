#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace engine {

/// The running actions and schedules of one node, which owns it. Every frame all actions move, then all schedules,
/// node by node in the order in which the nodes became busy; what is started during a frame begins in the next.
class Timeline {
public:
    static void advanceAll(float dt);

    explicit Timeline(Node& node) : m_node(node) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    ~Timeline();

    /// One action running on the node, with its own playback, speed and time.
    struct Run {
        Action action;
        std::unique_ptr<Playback> playback;
        int tag = 0;
        float speed = 1;
        double elapsed = 0;
        std::uint64_t startFrame = 0;
        bool stopped = false;
    };

    void start(Action action, int tag);
    /// The oldest running action with the tag, or null.
    Run* find(int tag) const;
    int actionCount() const;
    void stopActions();

    void setUpdates(bool updates);
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    void stopAll();

private:
    /// A named callback and the interval at which it is called; 0 calls it every frame.
    struct Schedule {
        std::string name;
        float interval = 0;
        std::function<void(float)> callback;
        float elapsed = 0;
        bool stopped = false;
    };

    static constexpr std::size_t kIdle = -1;

    bool isLive() const;
    void becomeBusy();
    void advanceActions(float dt);
    void advanceSchedules(float dt);
    /// Forgets what was stopped; true when nothing is left.
    bool sweep();

    Node& m_node;
    std::vector<std::unique_ptr<Run>> m_runs;
    std::vector<std::unique_ptr<Schedule>> m_schedules;
    bool m_updates = false;
    std::size_t m_slot = kIdle;
};

}  // namespace engine

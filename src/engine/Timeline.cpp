/*
 * Timelines with something to run stand in one shared agenda, and each remembers its index there.
 * A frame walks the agenda once for actions and once for schedules, then sweeps out what was
 * stopped and closes the gaps. Stopping only sets a flag, and erasing is left to the sweep, so
 * callbacks may start and stop things while the lists are being walked.
 */
#include "engine/Timeline.h"

#include <algorithm>

#include "engine/Everlasting.h"
#include "engine/Node.h"

namespace engine {
namespace {

struct Agenda {
    /// A slot is null from its node's death to the end of the frame.
    std::vector<Timeline*> busy;
    // Counts frames, so that a run can tell whether it was started during the current one.
    std::uint64_t frame = 0;
};

}  // namespace

void Timeline::advanceAll(float dt) {
    auto& agenda = everlasting<Agenda>();
    auto& busy = agenda.busy;
    ++agenda.frame;

    // Timelines that become busy in a callback are appended past this count and wait for the next
    // frame. Indices are used because appending may move the storage.
    const std::size_t count = busy.size();
    for (auto advance : {&Timeline::advanceActions, &Timeline::advanceSchedules}) {
        for (std::size_t i = 0; i < count; ++i) {
            Timeline* timeline = busy[i];
            if (!timeline || !timeline->isLive()) continue;
            // A callback may drop the last reference to the node, which would destroy this
            // timeline in the middle of its own method.
            const Ref<Node> keepAlive = &timeline->m_node;
            (timeline->*advance)(dt);
        }
    }

    // Survivors move down over the gaps: with slots A, null, C, C goes from 2 to 1. `kept` never
    // passes `i`, so no unvisited slot is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < busy.size(); ++i) {
        Timeline* timeline = std::exchange(busy[i], nullptr);
        if (!timeline) continue;
        // A callback that is forgotten here may hold the last reference to its own node.
        const Ref<Node> keepAlive = &timeline->m_node;
        // The new slot is set before keepAlive lets go; if the node dies then, the destructor
        // clears the right entry.
        timeline->m_slot = timeline->sweep() ? kIdle : kept;
        if (timeline->m_slot != kIdle) busy[kept++] = timeline;
    }
    busy.resize(kept);
}

Timeline::~Timeline() {
    // Erasing the entry would shift the others and make their stored slots wrong, so it is only
    // cleared.
    if (m_slot != kIdle) everlasting<Agenda>().busy[m_slot] = nullptr;
}

void Timeline::start(Action action, int tag) {
    auto& run = *m_runs.emplace_back(std::make_unique<Run>());
    // The speed is read before the action is moved away.
    run.speed = action.speed();
    run.action = std::move(action);
    run.tag = tag;
    run.startFrame = everlasting<Agenda>().frame;
    becomeBusy();
}

Timeline::Run* Timeline::find(int tag) const {
    const auto found = std::ranges::find_if(m_runs, [tag](auto& run) { return run->tag == tag && !run->stopped; });
    return found == m_runs.end() ? nullptr : found->get();
}

int Timeline::actionCount() const {
    return static_cast<int>(std::ranges::count_if(m_runs, [](auto& run) { return !run->stopped; }));
}

void Timeline::stopActions() {
    for (auto& run : m_runs) run->stopped = true;
}

void Timeline::setUpdates(bool updates) {
    m_updates = updates;
    if (updates) becomeBusy();
}

void Timeline::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    unschedule(name);
    // Each schedule has its own allocation, so a reference to one survives when a callback makes
    // the list grow. Runs are held the same way.
    m_schedules.push_back(std::make_unique<Schedule>(Schedule{std::string(name), interval, std::move(callback)}));
    becomeBusy();
}

void Timeline::unschedule(std::string_view name) {
    for (auto& schedule : m_schedules) schedule->stopped |= schedule->name == name;
}

bool Timeline::isScheduled(std::string_view name) const {
    return std::ranges::any_of(m_schedules, [name](auto& each) { return each->name == name && !each->stopped; });
}

void Timeline::stopAll() {
    stopActions();
    for (auto& schedule : m_schedules) schedule->stopped = true;
    m_updates = false;
}

bool Timeline::isLive() const {
    return m_node.isRunning() && !m_node.isPaused();
}

void Timeline::becomeBusy() {
    if (m_slot != kIdle) return;
    auto& busy = everlasting<Agenda>().busy;
    m_slot = busy.size();
    busy.push_back(this);
}

void Timeline::advanceActions(float dt) {
    const std::uint64_t frame = everlasting<Agenda>().frame;
    // Liveness is checked at each step, because an action may pause the node or take it off the
    // stage.
    for (std::size_t i = 0; i < m_runs.size() && isLive(); ++i) {
        Run& run = *m_runs[i];
        // A speed of zero or less holds the run where it is without ending it.
        if (run.stopped || run.startFrame == frame || run.speed <= 0) continue;
        if (!run.playback) run.playback = run.action.start(m_node);
        run.elapsed += dt * run.speed;
        // Clamping makes the last seek land on the end: with a duration of 1, 0.9 elapsed and a
        // step of 0.2, it seeks to 1, then stops.
        const float seconds = std::min(static_cast<float>(run.elapsed), run.action.duration());
        run.playback->seek(seconds, run.stopped);
        if (seconds >= run.action.duration()) run.stopped = true;
    }
}

void Timeline::advanceSchedules(float dt) {
    // Counted before update, so a schedule added there waits for the next frame.
    const std::size_t count = m_schedules.size();
    if (m_updates) m_node.update(dt);
    for (std::size_t i = 0; i < count && isLive(); ++i) {
        Schedule& schedule = *m_schedules[i];
        if (schedule.stopped) continue;
        schedule.elapsed += dt;
        // The callback gets the time that really passed, and the excess is not carried over: an
        // interval of 0.5 with steps of 0.3 fires at 0.6 and starts again from 0.
        if (schedule.elapsed >= schedule.interval) schedule.callback(std::exchange(schedule.elapsed, 0.f));
    }
}

bool Timeline::sweep() {
    std::erase_if(m_runs, [](auto& run) { return run->stopped; });
    std::erase_if(m_schedules, [](auto& schedule) { return schedule->stopped; });
    return m_runs.empty() && m_schedules.empty() && !m_updates;
}

}  // namespace engine

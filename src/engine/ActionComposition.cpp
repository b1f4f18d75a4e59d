// The actions that are made of other actions. A playback refers to the parts of its action, which outlives it.

#include <limits>

#include "engine/Action.h"

namespace engine {
namespace {

// As a chain's duration it keeps every finite time below the end, so the chain never takes itself
// to be over.
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Plays `count` steps one after another, going round `steps` as often as that takes.
class Chain final : public Playback {
public:
    Chain(Node& node, const std::vector<Action>& steps, std::size_t count, float duration)
        : m_node(node), m_steps(steps), m_count(count), m_duration(duration) {}

    // Time counts from the chain's start and the index only moves forward, so one call may finish
    // several steps. With steps of 1 and 2 seconds, seek(1.5) completes the first, starts the
    // second and moves that to 0.5.
    void seek(float seconds, const bool& stopped) override {
        while (m_index < m_count && !stopped) {
            // The index counts on over all rounds: with two steps, index 5 is the second step of
            // the third round. An empty list comes with a count of 0, so the remainder is never
            // taken of nothing.
            const Action& step = m_steps[m_index % m_steps.size()];
            // Started only when its turn comes, so that it begins from the node as the earlier
            // steps left it.
            if (!m_current) m_current = step.start(m_node);
            const double end = m_stepStart + step.duration();
            // At the chain's end every step completes, whatever rounding did to the sum of their durations.
            if (seconds < static_cast<float>(end) && seconds < m_duration) {
                // The end was compared as a float, which may be rounded below the double now in
                // `m_stepStart`; the difference can then be slightly negative.
                return m_current->seek(std::max(0.f, static_cast<float>(seconds - m_stepStart)), stopped);
            }
            // A frame rarely falls exactly on the end, so the step is taken to its full duration
            // before it is let go.
            m_current->seek(step.duration(), stopped);
            m_current.reset();
            m_stepStart = end;
            ++m_index;
        }
    }

private:
    Node& m_node;
    const std::vector<Action>& m_steps;
    std::size_t m_count;
    float m_duration;
    std::size_t m_index = 0;
    // A double, because an endless chain keeps adding to it and a float would soon lose the
    // fractions.
    double m_stepStart = 0;
    std::unique_ptr<Playback> m_current;
};

// Plays all its parts on the same node at once. Unlike a chain it starts them together, before the
// first of them has moved anything.
class Group final : public Playback {
public:
    Group(Node& node, const std::vector<Action>& parts) : m_parts(parts) {
        for (const Action& part : parts) m_playing.push_back(part.start(node));
    }

    void seek(float seconds, const bool& stopped) override {
        for (std::size_t i = 0; i < m_parts.size() && !stopped; ++i) {
            if (!m_playing[i]) continue;
            // A part of 0.5 seconds that is asked for 0.7 gets 0.5, its exact end. It is then
            // released, so that the end is not applied again while longer parts go on.
            m_playing[i]->seek(std::min(seconds, m_parts[i].duration()), stopped);
            if (seconds >= m_parts[i].duration()) m_playing[i].reset();
        }
    }

private:
    const std::vector<Action>& m_parts;
    std::vector<std::unique_ptr<Playback>> m_playing;
};

// Bends the time that the inner action sees, and leaves its total duration as it was.
class Eased final : public Playback {
public:
    using Curve = std::function<float(float)>;

    Eased(Node& node, const Action& action, const Curve& curve)
        : m_inner(action.start(node)), m_duration(action.duration()), m_curve(curve) {}

    void seek(float seconds, const bool& stopped) override {
        // With the curve t * t over 2 seconds, 0.5 becomes 0.25 * 0.25 * 2 = 0.125. From the end
        // on the duration is passed as it is, so the last position is exact and a duration of 0 is
        // never divided by.
        m_inner->seek(seconds < m_duration ? m_curve(seconds / m_duration) * m_duration : m_duration, stopped);
    }

private:
    std::unique_ptr<Playback> m_inner;
    float m_duration;
    const Curve& m_curve;
};

Action chain(std::vector<Action> steps, std::size_t count, float duration) {
    return {duration, [=, steps = std::move(steps)](Node& node) {
                return std::make_unique<Chain>(node, steps, count, duration);
            }};
}

Action ease(Action action, Eased::Curve curve) {
    // An endless action has no fraction to bend: 0 times infinity is not a number.
    if (!action || action.duration() == kEndless) return action;
    const float duration = action.duration();
    return {duration, [action = std::move(action), curve = std::move(curve)](Node& node) {
                return std::make_unique<Eased>(node, action, curve);
            }};
}

void dropEmpty(std::vector<Action>& actions) {
    std::erase_if(actions, [](const Action& action) { return !action; });
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    dropEmpty(steps);
    float duration = 0;
    for (const Action& step : steps) duration += step.duration();
    // Read before the move below, which leaves `steps` without its elements.
    const std::size_t count = steps.size();
    return chain(std::move(steps), count, duration);
}

Action together(std::vector<Action> parts) {
    dropEmpty(parts);
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return {duration, [parts = std::move(parts)](Node& node) { return std::make_unique<Group>(node, parts); }};
}

Action repeat(Action action, int times) {
    if (!action || times <= 0) return {};
    const float duration = action.duration() * static_cast<float>(times);
    return chain({std::move(action)}, static_cast<std::size_t>(times), duration);
}

Action forever(Action action) {
    // A round must take some time, or one frame would never end.
    constexpr float kShortestRound = 1.f / 60;
    if (!action) return {};
    // An instant action gets a round of 1/60 second, so a frame of 0.1 seconds plays about six
    // rounds.
    if (action.duration() < kShortestRound) action = together(action, delay(kShortestRound));
    return chain({std::move(action)}, std::numeric_limits<std::size_t>::max(), kEndless);
}

Action withSpeed(Action action, float factor) {
    action.m_speed = factor;
    return action;
}

Action easeIn(Action action, float power) {
    return ease(std::move(action), [power](float t) { return std::pow(t, power); });
}

Action easeSineOut(Action action) {
    return ease(std::move(action), [](float t) { return std::sin(toRadians(90 * t)); });
}

Action easeSineInOut(Action action) {
    return ease(std::move(action), [](float t) { return (1 - std::cos(toRadians(180 * t))) / 2; });
}

Action easeBackOut(Action action) {
    // Overshoots by a tenth of the way.
    constexpr float kPull = 1.7f;
    // With u = t - 1 this is 1 + u * u * (2.7 * u + 1.7): 0 at the start, about 1.1 at t = 0.58,
    // and 1 at the end.
    return ease(std::move(action), [](float t) { return 1 + (t - 1) * (t - 1) * ((kPull + 1) * (t - 1) + kPull); });
}

}  // namespace engine

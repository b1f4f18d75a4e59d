#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
class Playback;
struct Animation;

/// The description of something a node does over time. It is a cheap, immutable value: it can be kept, run again
/// and run on many nodes at once, each run with a `Playback` of its own. An empty action does nothing.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Playback>(Node&)>;

    Action() = default;
    Action(float seconds, Starter starter);

    explicit operator bool() const { return m_starter != nullptr; }
    /// In seconds; infinite for an endless action.
    float duration() const { return m_duration; }
    /// The rate at which `Node::run` starts it.
    float speed() const { return m_speed; }
    std::unique_ptr<Playback> start(Node& node) const;

private:
    friend Action withSpeed(Action action, float factor);

    float m_duration = 0;
    float m_speed = 1;
    std::shared_ptr<const Starter> m_starter;
};

/// One run of an action on one node.
class Playback {
public:
    virtual ~Playback() = default;
    /// Shows the action as it stands `seconds` after its start. `stopped` turns true when a callback stops the run.
    virtual void seek(float seconds, const bool& stopped) = 0;
};

// Changes over time. The relative movements add to whatever else moves the node.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The three points count from where the node stands.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// From the present opacity.
Action fadeTo(float seconds, int opacity);
/// From 0 to 255, whatever the present opacity.
Action fadeIn(float seconds);
/// From 255 to 0, whatever the present opacity.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Leaves the node as visible as it was.
Action blink(float seconds, int times);
Action delay(float seconds);
/// Calls `step` every frame with the share of the time gone by, ending with exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> step);

// For progress timers.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

// For sprites: one pass through an animation, ending on its last frame. A missing animation gives an empty action.
Action animate(std::string_view name);
Action animate(std::string_view name, float secondsPerFrame);
Action animate(const Animation& animation);

// Instant steps.
Action call(std::function<void()> callback);
/// The callback is given the node that runs the action.
Action call(std::function<void(Node*)> callback);
Action appear();
Action vanish();
Action placeAt(Vec2 position);
Action removeSelf();

// Composition.
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <std::same_as<Action>... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
Action forever(Action action);
/// Goes around the outermost action. `Node::setActionSpeed` changes the factor while it runs; 0 holds it.
Action withSpeed(Action action, float factor);

// Easing.
Action easeIn(Action action, float power);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeBackOut(Action action);

// Recurring motions.
/// Out by `offset` and back, `seconds` each way.
Action bob(Vec2 offset, float seconds);
/// To scale `first`, then to scale `second`, `seconds` each.
Action pulse(float first, float second, float seconds);
/// To opacity `first`, then to opacity `second`, `seconds` each.
Action glimmer(int first, int second, float seconds);
/// Turns without end, by `degrees` every `seconds`.
Action spin(float seconds, float degrees = 360);

}  // namespace engine

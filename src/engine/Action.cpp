// The actions that change one node. Those that combine others are in ActionComposition.cpp.

#include "engine/Action.h"

#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

/// Plays a function of the share of the time gone by.
template <class Step>
class Tween final : public Playback {
public:
    Tween(float duration, Step step) : m_duration(duration), m_step(std::move(step)) {}
    // A run of no length would divide by zero, so it goes straight to share 1. The share is not
    // clamped here, so a step must cope with values outside 0 to 1.
    void seek(float seconds, const bool& /*stopped*/) override { m_step(m_duration > 0 ? seconds / m_duration : 1); }

private:
    float m_duration;
    Step m_step;
};

/// `begin` looks at the node when the run starts and returns the step. It outlives the step.
template <class Begin>
Action timed(float seconds, Begin begin) {
    // Negative and NaN durations both fail the comparison and become 0, which makes the action
    // instant.
    const float duration = seconds > 0 ? seconds : 0;
    // The closure lives in the starter that all copies of the Action share. Steps keep references
    // to what `begin` captured, so a copy of the Action has to stay alive for as long as its
    // Playback.
    return {duration, [duration, begin = std::move(begin)](Node& node) -> std::unique_ptr<Playback> {
                return std::make_unique<Tween<decltype(begin(node))>>(duration, begin(node));
            }};
}

template <class T>
T mix(T from, T to, float share) {
    // Rounding in the sum can miss `to` by a little, so the end value is returned as it is.
    return share == 1 ? to : from + (to - from) * share;
}

int mixLevel(int from, int to, float share) {
    // A share beyond 1 could give a level such as 280, which would wrap to 24 when narrowed to a
    // byte; it is held at 255 instead. Halfway from 0 to 255 is 127.5, which rounds to 128.
    return std::clamp(static_cast<int>(std::lround(mix<float>(from, to, share))), 0, 255);
}

/// Moves the node by the change of `offsetAt`, so that other movements add up with it.
template <class Path>
Action follow(float seconds, Path offsetAt) {
    return timed(seconds, [offsetAt](Node& node) {
        return [&node, &offsetAt, origin = node.position(), last = node.position()](float share) mutable {
            // Whatever moved the node since the last step shifts the origin, so this has to come
            // before `last` is overwritten. With an offset of 100 from x = 10, half way sets 60;
            // if something else then moves the node to 65, the origin becomes 15 and the run ends
            // at 115.
            origin += node.position() - last;
            last = origin + offsetAt(share);
            node.setPosition(last);
        };
    });
}

/// Leads the node along `placeAt`, which is also told where the node started.
template <class Path>
Action lead(float seconds, Path placeAt) {
    return timed(seconds, [placeAt](Node& node) {
        // The start is read once and the position is set outright, so movement from elsewhere
        // during the run is overwritten at the next step.
        return [&node, &placeAt, from = node.position()](float share) { node.setPosition(placeAt(from, share)); };
    });
}

Vec2 hop(float height, int jumps, float share) {
    // Each jump is a parabola over its own phase. With two jumps, share 0.25 gives phase 0.5 and
    // the full height, and share 1 gives phase 0, so the node lands exactly.
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    // At t = 1 every weight but the last is zero, so the curve ends on `end` without help from
    // `mix`.
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

Action fade(float seconds, int from, int to) {
    return tween(seconds, [=](Node& node, float share) { node.setOpacity(mixLevel(from, to, share)); });
}

Action instant(std::function<void(Node&)> step) {
    // Nothing remembers that the step has run: each seek calls it again.
    return tween(0, [step = std::move(step)](Node& node, float) { step(node); });
}

Action playFrames(const Animation& animation, float secondsPerFrame) {
    // Without frames the upper bound of the clamp below would be -1 and there would be nothing to
    // index.
    if (animation.frames.empty()) return {};
    const auto count = static_cast<float>(animation.frames.size());
    // The frames are copied into the closure, so a run does not depend on the animation it was
    // made from.
    return timed(count * secondsPerFrame, [frames = animation.frames, count](Node& node) {
        // On a node that is not a sprite the action still takes its time but changes nothing.
        return [sprite = dynamic_cast<Sprite*>(&node), &frames, count](float share) {
            // With four frames, share 0.5 picks index 2; share 1 would pick index 4, so it is
            // clamped to 3, the last.
            const FramePtr& frame = frames[static_cast<std::size_t>(std::clamp(share * count, 0.f, count - 1))];
            if (sprite && sprite->frame() != frame) sprite->setFrame(frame);
        };
    });
}

const Animation& animationNamed(std::string_view name) {
    // Static, because the function returns a reference to it. Having no frames, it makes
    // `playFrames` return an empty action.
    static const Animation kNone;
    const Animation* animation = animations().find(name);
    if (!animation) noteMissing(format("animation %s", name));
    return animation ? *animation : kNone;
}

}  // namespace

Action::Action(float seconds, Starter starter)
    : m_duration(seconds), m_starter(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<Playback> Action::start(Node& node) const {
    // An empty action has no starter to call, so test the action before starting it.
    return (*m_starter)(node);
}

Action moveTo(float seconds, Vec2 target) {
    return lead(seconds, [target](Vec2 from, float share) { return mix(from, target, share); });
}

Action moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [offset](float share) { return offset * share; });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return lead(seconds, [=](Vec2 from, float share) { return mix(from, target, share) + hop(height, jumps, share); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](float share) { return offset * share + hop(height, jumps, share); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return lead(seconds, [=](Vec2 from, float share) { return bezier(from, control1, control2, end, share); });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve starts at zero because `follow` adds the node's own position.
    return follow(seconds, [=](float share) { return bezier({}, control1, control2, end, share); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) {
        return [=, &node, x = node.scaleX(), y = node.scaleY()](float share) {
            node.setScale(mix(x, scaleX, share), mix(y, scaleY, share));
        };
    });
}

Action scaleBy(float seconds, float factor) {
    return timed(seconds, [factor](Node& node) {
        return [factor, &node, x = node.scaleX(), y = node.scaleY()](float share) {
            // The factor applies to the scale found at the start of the run, so two runs by 2, one
            // after the other, give 4 times the scale.
            node.setScale(mix(x, x * factor, share), mix(y, y * factor, share));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, [degrees](Node& node) {
        // The start is replaced by an equal angle at most 180 degrees from the target. From 350 to
        // 10 the remainder is 20, so the turn runs from -10 to 10 rather than back through 340
        // degrees.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.f);
        return [=, &node](float share) { node.setRotation(mix(from, degrees, share)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, [degrees](Node& node) {
        return [degrees, &node, from = node.rotation()](float share) { node.setRotation(from + degrees * share); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [opacity](Node& node) {
        return
            [opacity, &node, from = node.opacity()](float share) { node.setOpacity(mixLevel(from, opacity, share)); };
    });
}

Action fadeIn(float seconds) {
    return fade(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

Action tintTo(float seconds, Color color) {
    return timed(seconds, [color](Node& node) {
        return [color, &node, from = node.color()](float share) {
            const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(mixLevel(a, b, share)); };
            node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        };
    });
}

Action blink(float seconds, int times) {
    return timed(seconds, [times](Node& node) {
        return [times, &node, before = node.isVisible()](float share) {
            // Each blink is hidden in its first half and shown in its second. At share 1 the
            // remainder would be 0 and leave the node hidden, so the earlier visibility is put
            // back; a run cut short does not get that far.
            node.setVisible(share >= 1 ? before : std::fmod(share * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

Action delay(float seconds) {
    return timed(seconds, [](Node&) { return [](float) {}; });
}

Action tween(float seconds, std::function<void(Node&, float)> step) {
    return timed(seconds,
                 [step = std::move(step)](Node& node) { return [&step, &node](float share) { step(node, share); }; });
}

Action progressTo(float seconds, float percentage) {
    return timed(seconds, [percentage](Node& node) {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        return [=, from = timer ? timer->percentage() : 0](float share) {
            if (timer) timer->setPercentage(mix(from, percentage, share));
        };
    });
}

Action progressFromTo(float seconds, float from, float to) {
    // `progressTo` reads its starting percentage when it starts, so the instant first step has to
    // set `from` before the second begins.
    return sequence(progressTo(0, from), progressTo(seconds, to));
}

Action animate(std::string_view name) {
    return animate(animationNamed(name));
}

Action animate(std::string_view name, float secondsPerFrame) {
    return playFrames(animationNamed(name), secondsPerFrame);
}

Action animate(const Animation& animation) {
    return playFrames(animation, animation.secondsPerFrame);
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action call(std::function<void(Node*)> callback) {
    return instant([callback = std::move(callback)](Node& node) { callback(&node); });
}

Action appear() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action vanish() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action placeAt(Vec2 position) {
    // With no duration the only share is 1, for which `mix` returns the position exactly.
    return moveTo(0, position);
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action bob(Vec2 offset, float seconds) {
    // Both halves are relative, so the node can be moved by something else meanwhile and the bob
    // still cancels out.
    return sequence(moveBy(seconds, offset), moveBy(seconds, -offset));
}

Action pulse(float first, float second, float seconds) {
    // The first half starts from whatever scale the node has, so a first pass may differ from
    // later ones, which start from `second`.
    return sequence(scaleTo(seconds, first), scaleTo(seconds, second));
}

Action glimmer(int first, int second, float seconds) {
    return sequence(fadeTo(seconds, first), fadeTo(seconds, second));
}

Action spin(float seconds, float degrees) {
    return forever(rotateBy(seconds, degrees));
}

}  // namespace engine

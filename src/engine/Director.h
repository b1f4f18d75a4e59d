#pragma once

#include "engine/Node.h"

namespace engine {

class TextLabel;

/// What the platform drives: one object for the life of the process.
class Application {
public:
    virtual ~Application() = default;
    /// Sets everything up and runs the first scene. False stops the program.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Holds the running scene and moves it on frame by frame. The platform calls `tick` and `draw`.
class Director {
public:
    Size windowSize() const { return m_windowSize; }
    void setWindowSize(Size size) { m_windowSize = size; }

    Scene* scene() const { return m_scene; }
    /// Replaces the running scene; null leaves none.
    void runScene(Scene* scene);

    /// One frame of logic: finished background loads, actions, schedules, then the release of removed nodes.
    void tick(float dt);
    void draw();

    /// While stopped, `tick` moves nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    /// Asks the platform to end the program after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// The frame rate and the draw calls, in the bottom-left corner.
    void setShowStats(bool show);

private:
    void countFrame();

    Size m_windowSize{960, 640};
    Ref<Scene> m_scene;
    Ref<TextLabel> m_stats;
    std::int64_t m_statsSince = 0;
    int m_statsFrames = 0;
    bool m_animating = true;
    bool m_ended = false;
};

Director& director();

}  // namespace engine

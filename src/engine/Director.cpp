/*
 * Runs one scene at a time: `tick` moves the logic on, `draw` shows the scene and then the
 * statistics on top of it.
 */
#include "engine/Director.h"

#include "engine/Clock.h"
#include "engine/Everlasting.h"
#include "engine/Format.h"
#include "engine/Placed.h"
#include "engine/Renderer.h"
#include "engine/Timeline.h"

namespace engine {

Director& director() {
    return everlasting<Director>();
}

void Director::runScene(Scene* scene) {
    if (m_scene) {
        // The change may come from the old scene's own actions, so it has to outlive them.
        keepUntilFrameEnds(m_scene);
        m_scene->exit();
    }
    m_scene = scene;
    if (scene) scene->enter();
}

void Director::tick(float dt) {
    // Controlled time goes on with the frames even while the animation is stopped, and the frame
    // is still ended below.
    if (clock().isControlled()) clock().advance(dt);
    if (m_animating) {
        textures().deliverLoaded();
        Timeline::advanceAll(dt);
    }
    endFrame();
}

void Director::draw() {
    renderer().beginFrame();
    if (m_scene) m_scene->visit(renderer(), {});
    if (m_stats) {
        countFrame();
        m_stats->visit(renderer(), {});
    }
    renderer().endFrame();
}

void Director::setShowStats(bool show) {
    m_stats = show ? place(TextLabel::create("", "Arial", 16)).anchor(0, 0).at(4, 4).stroke(kBlack).get() : nullptr;
    m_statsSince = clock().nowMillis();
}

void Director::countFrame() {
    constexpr int kRefreshMillis = 500;
    ++m_statsFrames;
    const std::int64_t elapsed = clock().nowMillis() - m_statsSince;
    if (elapsed < kRefreshMillis) return;
    // Takes the count and starts a new one: 30 frames in 500 milliseconds give 60.0.
    const double rate = 1000.0 * std::exchange(m_statsFrames, 0) / static_cast<double>(elapsed);
    m_stats->setText(format("%.1f fps, %d calls", rate, renderer().drawCalls()));
    m_statsSince += elapsed;
}

}  // namespace engine

/*
 * Rows of the file manager's lists become sheets and animations in the engine's caches. The sheets
 * have to be loaded first, because an animation takes only the frames that are present when it is
 * built.
 */
#include "foundation/ActionManager.h"

#include "engine/Engine.h"
#include "foundation/FileManager.h"

using namespace engine;

namespace {

constexpr float kSpeedsPerSecond = 12;

}  // namespace

CActionManager& CActionManager::getSingleton() {
    static CActionManager manager;
    return manager;
}

void CActionManager::loadActionFile(int row) {
    // at() throws when the row is out of range.
    const stImageInfo& image = CFileManager::getSingleton().m_vecImageInfo.at(row);
    if (!image.plist) return;
    // The sheet's description lies beside the picture: hero.png is cut to hero and gives
    // hero.plist. A path with neither suffix loads nothing.
    std::size_t suffix = image.path.rfind(".png");
    if (suffix == std::string::npos) suffix = image.path.rfind(".spr");
    if (suffix == std::string::npos) return;
    frames().loadSheet(image.path.substr(0, suffix) + ".plist", image.path);
}

void CActionManager::loadAllAction(int row) {
    const stActionInfo& action = CFileManager::getSingleton().m_vecActionInfo.at(row);
    addAction(action.framename, action.framenum, action.speed);
}

void CActionManager::addAction(const std::string& name, int count, float speed) {
    // A speed of 3 shows each frame for 3/12, or 0.25 seconds.
    Animation animation{.frames = {}, .secondsPerFrame = speed / kSpeedsPerSecond};
    for (int number = 1; number <= count; ++number) {
        const std::string frameName = format("%s_%03d.png", name, number);
        if (frames().has(frameName)) {
            animation.frames.push_back(frames().get(frameName));
        } else {
            noteMissing(frameName);
        }
    }
    // An animation is registered even if no frame was found or the count is zero.
    animations().add(name, std::move(animation));
}

Action CActionManager::getAnimate(std::string_view name) {
    return animate(name);
}

#pragma once

// Short names for what the sources of the fish reach for on almost every line.

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundId.h"
#include "hud/UIManager.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

namespace world {

inline CGlobal& global() {
    return CGlobal::getSingleton();
}
inline CSceneManager& level() {
    return *CSceneManager::getSingletonPtr();
}
inline CFishManager& fishes() {
    return *CFishManager::getSingletonPtr();
}
inline CUIManager& hud() {
    return *CUIManager::getSingletonPtr();
}
inline CFort& fortOf(enPlayerID seat) {
    return *CPlayerManager::getSingleton().getPlayer(seat);
}
inline float fitRatio() {
    return Convertor::m_fEqualRatio;
}
inline float coverScale() {
    return Convertor::m_fScale;
}

/// One pass through an animation from its last frame to its first.
inline engine::Action animateBackwards(std::string_view name) {
    const engine::Animation* forward = engine::animations().find(name);
    if (!forward) return engine::animate(name);
    return engine::animate(
        engine::Animation{{forward->frames.rbegin(), forward->frames.rend()}, forward->secondsPerFrame});
}

}  // namespace world

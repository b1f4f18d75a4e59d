#pragma once

// Short names for what the sources of the fish reach for on almost every line.

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/FishManager.h"
#include "play/Fort.h"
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
inline int room() {
    return ClassicalMode::getSingletonPtr()->m_nCurMap;
}
inline float fitRatio() {
    return Convertor::m_fEqualRatio;
}
inline float coverScale() {
    return Convertor::m_fScale;
}
inline void playSound(enSoundId id) {
    CSoundManager::getSingleton().playEffect(id);
}
/// The unit vector of an angle in degrees clockwise from straight up.
inline engine::Vec2 heading(float degrees) {
    return {std::sin(engine::toRadians(degrees)), std::cos(engine::toRadians(degrees))};
}

}  // namespace world

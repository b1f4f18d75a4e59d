#pragma once

// What the HUD's source files share.

#include <ctime>

#include "engine/Engine.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/SoundManager.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "hud/HudRules.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

class RedPacketLayer;

namespace hud {

// The frames of the power and the experience bar in their sheet, in whole pixels, taken when the HUD is built.
inline int g_PowerBar_X = 0;
inline int g_PowerBar_Y = 0;
inline int g_PowerBar_W = 0;
inline int g_PowerBar_H = 0;
inline int g_ExpBar_X = 0;
inline int g_ExpBar_Y = 0;
inline int g_ExpBar_W = 0;
inline int g_ExpBar_H = 0;

/// Shows the left part of a bar's frame, as much of it as the rate says.
void fillBar(engine::Sprite* bar, int x, int y, int w, int h, float rate);

inline constexpr float kSlideSeconds = 0.2f;
inline constexpr float kSlideDistance = 100;
inline constexpr int kSlideAction = 1;
/// Of titles and boards that cover everything else of the HUD.
inline constexpr int kTopZ = 100;
inline constexpr int kNoCountdown = -1;

inline float ratio() {
    return Convertor::m_fEqualRatio;
}
inline engine::Size window() {
    return Convertor::m_curSize;
}
/// A point given in design units from a place in the window, which is given in fractions of it.
inline engine::Vec2 windowPoint(float fx, float fy, engine::Vec2 offset = {}) {
    return window().point(fx, fy) + offset * ratio();
}

inline stPlayerData& player() {
    return CDataMgr::player();
}
inline CFort& playerFort() {
    return *CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}
inline ClassicalMode& lobby() {
    return *ClassicalMode::getSingletonPtr();
}
inline CSceneManager& level() {
    return *CSceneManager::getSingletonPtr();
}
inline int room() {
    return lobby().m_nCurMap;
}
inline std::time_t now() {
    return ClassicalMode::getCurrentTimeInter();
}
inline void playSound(int id) {
    CSoundManager::getSingleton().playEffect(id);
}

/// Whether both the configuration and the server allow barrage comments.
bool isBarrageAllowed();
/// The first of the three gift packs that is on sale and not bought yet, from 0; -1 when there is none.
int offeredGiftPack();
/// Null when no red packet is on screen.
RedPacketLayer* shownRedPacket();
const char* skillFrame(int skill);
/// Null when none is active or the player is too new to have one.
const stSubmarineInfo* activeSubmarine();
/// The golden fish that charge the submarine for treasure map 1 to 4.
int goldFishNeeded(int map);
/// Gives a sprite the looks and the motion of a submarine.
void showSubmarine(engine::Sprite* sprite, const stSubmarineInfo& submarine);

/// Lands like a rubber stamp: down to `scale`, up to `rebound` and down again.
engine::Action stamp(float scale, float rebound);
/// The bottom right corner of the submarine button's bubbles, in from the right seat's cannons. It stands above the
/// prize wheel, which rises beside the player's cannon to 253 over the bottom edge and is drawn under the HUD.
inline engine::Vec2 bubblePosition() {
    return windowPoint(1, 0, {-115, 262});
}
/// Shows a speech bubble for a while and then calls `done`, which is to hide it.
void showBubble(engine::Node* bubble, std::function<void()> done);
/// The board of a level-up or a result, anchored at its centre. Fading it fades its children.
engine::Placed<engine::Node> addBoard(engine::Node* parent);
/// A finger that points up at its button from below.
engine::Placed<engine::Sprite> addFingerBelow(engine::Node* button);
/// Yellow system text, outlined to stand out against any water.
engine::Placed<engine::TextLabel> addCaption(engine::Node* parent, std::string_view text, std::string_view fontName,
                                             float fontSize);

}  // namespace hud

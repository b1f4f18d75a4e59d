#pragma once

// What the handlers of the server's answers share.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataMgr.h"
#include "foundation/GameText.h"
#include "foundation/Global.h"
#include "foundation/NetManager.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

namespace answers {

inline constexpr float kFountainSeconds = 2.5f;

inline CGlobal& global() {
    return CGlobal::getSingleton();
}
inline CDataMgr& model() {
    return CDataMgr::instance();
}
inline stPlayerData& player() {
    return CDataMgr::player();
}
inline ClassicalMode& lobby() {
    return *ClassicalMode::getSingletonPtr();
}
inline CUIManager& hud() {
    return *CUIManager::getSingletonPtr();
}
inline CSceneManager& level() {
    return *CSceneManager::getSingletonPtr();
}
/// Null until the play layer, and with it the HUD and the lobby, has been built.
inline CFort* playerFort() {
    return CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}

/// Sets the online flag by the answer's code, and returns it.
inline bool noteConnection(const NetAnswer& answer) {
    return global().m_bOnline = !answer.isOffline();
}

/// A number that the server sends as a text; never below 0.
inline int countIn(std::string_view text) {
    return std::max(0, SmallTools::toInt(text));
}

/// The pieces of a separated text; none for an empty one.
inline std::vector<std::string> itemsOf(std::string_view text, char separator = ',') {
    return text.empty() ? std::vector<std::string>{} : SmallTools::split(text, separator);
}

/// At most `limit` elements of a list.
inline std::vector<engine::Json> listOf(const NetAnswer& answer, std::string_view key, std::size_t limit) {
    std::vector<engine::Json> list = answer.list(key);
    list.resize(std::min(list.size(), limit));
    return list;
}

inline void showNoNetwork() {
    showGameMessage(kTextNoNetwork, kTextNoNetworkTitle);
}

}  // namespace answers

#pragma once

#include <optional>

#include "dialogs/BoardDlgId.h"

/// The room whose map lies behind the loading screen and the title screen.
inline int g_nRandomMapId = 0;

/// The prompt with which a room turns away a player who taps its card; none when the player may enter.
std::optional<enBoardDlgId> roomRefusal(int room, int coins, int level);

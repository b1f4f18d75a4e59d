#pragma once

#include "foundation/PlayerData.h"

// The room whose map lies behind the loading screen and the title screen.
extern int g_nRandomMapId;

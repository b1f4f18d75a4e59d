#pragma once

constexpr int kRoomCount = 4;

// The room whose map lies behind the loading screen and the title screen.
extern int g_nRandomMapId;

#pragma once

// Which lists the rank board shows.
enum enRankType : int {
    kRankNone = -1,  // the board is closed
    kRankActivity = 0,
    kRankTower = 1,
};

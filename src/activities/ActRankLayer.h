#pragma once

#include "foundation/NoTouchLayer.h"

// The rank board.
class ActRankLayer : public CNoTouchLayer {
public:
    static ActRankLayer* create();

    void createInitRank();
    void setRankShow(bool show);
    void setRankData();
    void setBtnTit();
};

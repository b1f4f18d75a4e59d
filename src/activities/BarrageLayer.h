#pragma once

#include "foundation/NoTouchLayer.h"

/// Comment lines that scroll across a room, and the small panel in which the player posts one or
/// switches them off. The HUD creates it on entering a room; leaving the room removes it.
class BarrageLayer : public CNoTouchLayer {
public:
    static BarrageLayer* create();

    void creatInputBox();
};

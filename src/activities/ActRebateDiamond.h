#pragma once

#include "foundation/NoTouchLayer.h"

// Coins for the diamonds spent during the rebate activity.
class ActRebateDiamond : public CNoTouchLayer {
public:
    static ActRebateDiamond* create();

    void createRebateDiamond();
    void closeInputBox();
};

#pragma once

#include "foundation/NoTouchLayer.h"

// Diamonds for the money paid during the top-up activity.
class CTopUpAct : public CNoTouchLayer {
public:
    static CTopUpAct* create();

    void createTopUp();
    void closeInputBox();
};

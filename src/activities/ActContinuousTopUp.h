#pragma once

#include "foundation/NoTouchLayer.h"

// The reward for paying on every day of an activity.
class ActContinuousTopUp : public CNoTouchLayer {
public:
    static ActContinuousTopUp* create();

    void createContinuousTopUp();
    void closeInputBox();
    void setCardState(bool success);
};

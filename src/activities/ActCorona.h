#pragma once

#include "foundation/NoTouchLayer.h"

// The prize wheel: a spin costs coupons, the server draws the prize and the wheel turns to it. The lobby keeps the
// one instance on the scene root, where it is empty until it is opened.
class ActCorona : public CNoTouchLayer {
public:
    static ActCorona* create();

    void createActCorona();
    void closeInputBox();

    // The server's answer to a spin.
    void serverRandCorona();
    void localRandCorona();
    // Ends a spin that brought no prize: the wheel stops and its buttons work again.
    void cancelSpin();

    // The prompts' confirm buttons.
    void getCoronaPrize();
    void CheckPhoneNum();

    int m_nPrizeIndex = 1;  // 1 to 12, the prize the wheel lands on
};

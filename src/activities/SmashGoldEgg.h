#pragma once

#include "foundation/NoTouchLayer.h"

// The golden egg, a draw paid with diamonds. The lobby keeps the one instance on the scene root, where it is empty
// until it is opened.
class SmashGoldEgg : public CNoTouchLayer {
public:
    static SmashGoldEgg* create();

    void createUIsmashGoldEgg();
    void closeSmashGoldEgg();
    // Takes the price and pays the prizes that the server drew, also when the dialog has been closed meanwhile.
    void showPrice();
};

#pragma once

#include "foundation/NoTouchLayer.h"

// The money tree: every shake that the player earned by paying draws coins or diamonds. The lobby keeps the one
// instance, which is empty until it is opened.
class CMoneyTree : public CNoTouchLayer {
public:
    static CMoneyTree* create();

    void createMoneyTreeUI();
    void removeMoneyTreeUI();
    void callFuncShake();

    bool isOpen() const { return m_bShow; }
};

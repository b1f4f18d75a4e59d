#pragma once

#include <array>

#include "engine/Engine.h"
#include "foundation/NoTouchLayer.h"

/// Which submarine the panel should open on; the values of the HUD's shortcut state.
enum enSubShowPR : int {
    kSubShowNone = 0,
    kSubShowActive = 1,
    kSubShowAffordable = 2,
    kSubShowUpgradable = 3,
};

/// The submarine panel: a carousel of the five submarines in which they are unlocked, levelled up and made
/// active, and fragments are fused. The HUD creates it once; it is built when shown and torn down when hidden,
/// and serves the HUD's shortcuts while hidden.
class CSubmarineUI : public CNoTouchLayer {
public:
    /// The tutorial's copies of these buttons carry the same tags.
    enum ButtonTag : int { kTagReturn = 0, kTagMain = 1 };

    static CSubmarineUI* create();

    void menuCallback(engine::Node* sender);

    void setSubmarineUIShow(bool show);
    int setSubShowPriority(enSubShowPR mode) const;

    void SubUnLuck();
    void SubLevelUp();
    void setSubWar();
    void deblockSubDiamond();
    void setRefromDiamond();

    void setSubTreasureTime();
    /// Seconds between the treasure boxes of submarine `index`; 0 for an unknown one.
    int getTreasureTime(int index) const;

    void setSubDataUpadte();
    void refreshFrag();
    void SubUpEff();

    int m_nCurCard = 0;           ///< the submarine that is shown, unlocked or levelled up
    bool m_bRequestLock = false;  ///< a request awaits its answer; the buttons rest meanwhile

private:
    std::array<int, 5> m_arrTreasureTime{180, 180, 180, 180, 180};
};

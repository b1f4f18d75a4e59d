#pragma once

#include <array>
#include <optional>
#include <set>

#include "engine/Engine.h"
#include "foundation/NoTouchLayer.h"

class CSubmarineView;

/// Which submarine the panel should open on; the values of the HUD's shortcut state.
enum enSubShowPR : int {
    kSubShowNone = 0,
    kSubShowActive = 1,
    kSubShowAffordable = 2,
    kSubShowUpgradable = 3,
};

/// The submarine panel, in which the five submarines are unlocked, levelled up and made active, and fragments are
/// fused. The server decides; the panel asks, and takes the diamonds once it has agreed. The HUD creates it once, and
/// its shortcuts use it also while it is hidden.
class CSubmarineUI : public CNoTouchLayer {
public:
    enum ButtonTag : int {
        kTagReturn = 0,
        kTagMain = 1,  ///< unlocks the card's submarine, or makes it the active one
        kTagLevelUp = 2,
        kTagPrevious = 3,
        kTagNext = 4,
        kTagFirstFusion = 7,  ///< plus the star index of the fragments used up
    };

    /// What a level-up asks for; its answer charges the reform of this submarine, whichever card is shown by then.
    struct LevelUp {
        int card;
    };

    static CSubmarineUI* create();

    void setSubmarineUIShow(bool show);
    int setSubShowPriority(enSubShowPR mode) const;
    void menuCallback(engine::Node* sender);
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    void SubUnLuck();
    void SubLevelUp();
    void setSubWar();
    void deblockSubDiamond();
    /// Charges the step that the answer to a level-up of `card` makes, before its new level is stored.
    void setRefromDiamond(int card);

    void setSubTreasureTime();
    /// Seconds between the treasure boxes of submarine `index`; 0 for an unknown one.
    int getTreasureTime(int index) const;

    // These do nothing while the panel is hidden.
    void setSubDataUpadte();
    void refreshFrag();
    void SubUpEff();

    int m_nCurCard = 0;           ///< the submarine that is shown, unlocked or levelled up
    bool m_bRequestLock = false;  ///< a request awaits its answer; the buttons rest meanwhile

private:
    void createSubmarUI();
    void removeSubmarUI();
    void NextSubmair(bool previous);
    void onMainButton();
    void fuse(int star);
    void pay(int diamonds);

    engine::Weak<CSubmarineView> m_pView;
    std::array<int, 5> m_arrTreasureTime{180, 180, 180, 180, 180};

    // What was asked for: the card may have changed by the time the answer comes.
    std::set<int> m_askedUnlocks;
};

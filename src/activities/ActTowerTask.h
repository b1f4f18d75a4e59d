#pragma once

#include <string>

#include "foundation/NoTouchLayer.h"

/// The tower task: one floor after another, each asking for a number of fish of one kind. It holds
/// the task's rules, which work at any time, and the panel, which exists only while shown. The HUD
/// creates the one instance and runs its countdown.
class CCActTowerTask : public CNoTouchLayer {
public:
    static CCActTowerTask* create();
    bool init() override;

    void setTowerTaskShow(bool show);
    void showTwoerAutoTime(bool visible, const std::string& text);

    void TaskOpen();
    void OpenStampEff();
    /// Whether catches in the current room count for the tower.
    bool isMapLimit() const;
    /// Claims the finished floor; the server's answer leads to `TaskReceiveReward`.
    void getTaskReceive();
    void TaskReceiveReward();
    /// Buys the next task for diamonds.
    void TaskLuckDiamond();
    void AutoTowerTimeOpenTask();
    void VipAddTowerTask();

    bool m_bClaimLock = false;  ///< A claim awaits its answer; the buttons rest meanwhile.
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/NoTouchLayer.h"

class CUIButton;

/// The tower task: one floor after another, each asking for a number of fish of one kind. It runs the tasks, which
/// works at any time, and has the panel, whose nodes exist only while it is shown. The HUD creates the one instance
/// and runs its countdown.
class CCActTowerTask : public CNoTouchLayer {
public:
    static CCActTowerTask* create();
    bool init() override;

    // The tasks (ActTowerTask.cpp)

    static bool isTaskOpen();
    static bool isTaskComplete();
    /// Whether catches in the current room count for the tower.
    bool isMapLimit() const;
    void TaskOpen();
    void OpenStampEff();
    /// Claims the finished floor; the server's answer leads to `TaskReceiveReward`.
    void getTaskReceive();
    void TaskReceiveReward();
    /// Buys the next task for diamonds.
    void TaskLuckDiamond();
    void AutoTowerTimeOpenTask();
    void VipAddTowerTask();

    // The panel (TowerPanel.cpp)

    void setTowerTaskShow(bool show);
    void showTwoerAutoTime(bool visible, const std::string& text);

    bool m_bClaimLock = false;  ///< A claim awaits its answer; the buttons rest meanwhile.

private:
    enum ButtonTag : int { kReturnButton = 0, kMainButton = 1, kClaimButton = 2, kRankButton = 3 };

    using NodeRef = engine::Weak<engine::Node>;
    using SpriteRef = engine::Weak<engine::Sprite>;
    using LabelRef = engine::Weak<engine::Label>;

    /// One floor of the hundred on show.
    struct stTwoerContent {
        SpriteRef plate;
        SpriteRef bead;  ///< a box on every tenth floor
        SpriteRef lock;
        LabelRef number;
    };

    /// Where one kind of the current task's prize shows: coins, diamonds, coupons, a skill or fragments.
    struct RewardSlot {
        NodeRef node;
        SpriteRef icon;
        LabelRef amount;
        LabelRef bonus;  ///< coins and diamonds only
    };

    static bool hasFreeTaskLeft();
    void VipFreeAdd();
    void TaskReceive();
    void payReward();

    void createTowerUI();
    void createActTower(engine::Node* layer);
    void createLeftUI(engine::Node* root, engine::Node* menu);
    void createRightUI(engine::Node* root, engine::Node* menu);
    void createTaskDialog(engine::Node* root);
    void removeTowerUI();
    void menuCallback(engine::Node* sender);
    /// Does nothing while the panel is hidden.
    void refreshPanel();
    void TaskStatus();
    void TaskBtnStatus();
    void TaskReceiveStatus();
    void setTaskFishIcon();
    void setFisherNeed();

    int m_nVipLevel = 0;  ///< for which today's allowance was set

    std::vector<stTwoerContent> m_vecFloors;
    std::array<RewardSlot, 5> m_slots;
    NodeRef m_pMainBtn;
    NodeRef m_pClaimBtn;
    NodeRef m_pPlayTit;
    NodeRef m_pBuyTit;
    NodeRef m_pFreeTit;
    NodeRef m_pDescription;
    NodeRef m_pUnknownRewards;
    SpriteRef m_pFishIcon;
    LabelRef m_pFloorsLabel;
    LabelRef m_pStageLabel;
    LabelRef m_pBonusLabel;
    LabelRef m_pFreeLabel;
    LabelRef m_pFishLabel;
    LabelRef m_pNeedText;
    LabelRef m_pTimeLabel;
};

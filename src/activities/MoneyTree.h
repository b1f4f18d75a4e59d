#pragma once

#include "activities/ActivityPanel.h"
#include "foundation/AwardItem.h"

class CUIButton;

/// The money tree: each shake that the player has earned by paying, made with the phone or with a button, draws
/// coins or diamonds. The lobby keeps the one instance.
class CMoneyTree : public ActivityPanel {
public:
    /// What a shake draws.
    struct Prize {
        enTreePrizeType type;
        int amount;
    };
    static constexpr int kMaxRoll = 1000;

    static CMoneyTree* create();
    /// The prize of a roll from 0 to `kMaxRoll`.
    static Prize CallLotteryProbaCalcu(int roll);

    void createMoneyTreeUI();
    void removeMoneyTreeUI();
    void callFuncShake();

private:
    enum ButtonTag : int { kCloseButton = 0, kShakeButton = 1 };

    void createLeftUI(engine::Node* half);
    void createRightUI(engine::Node* half);
    void ShakeSurplusNum();
    void ShakeBtnEnabled();
    void OpenShakeFeatu();

    void LotteryProbaCalcu();
    void RebatesEff();
    void callFuncRebates();

    engine::Weak<engine::MenuItem> m_pShakeButton;
    engine::Weak<CUIButton> m_pCloseButton;
    engine::Weak<engine::BitmapLabel> m_pShakesLabel;
    engine::Weak<engine::Node> m_pPrizeLayer;  // while a prize is shown
};

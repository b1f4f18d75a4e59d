#pragma once

#include <optional>

#include "activities/ActivityPanel.h"

class CUIButton;
struct stGoldEggAward;

/// The golden egg: one smash or ten for diamonds, which pay a fixed sum of coins and the prizes that the server
/// draws. The tutorial's egg is free. The lobby keeps the one instance on the scene's root.
class SmashGoldEgg : public ActivityPanel {
public:
    /// What one smash asked for. Its answer is charged and paid by it, whatever smash the dialog shows by then.
    struct Order {
        int eggs;
        bool free;
        int serial;  // tells the dialog's own smash from one that an earlier opening sent
    };

    static SmashGoldEgg* create();

    void createUIsmashGoldEgg();
    void closeSmashGoldEgg();
    /// Takes the order's price and pays the prizes that the server drew for it, also when the dialog has been closed
    /// meanwhile.
    void showPrice(const Order& order);

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    enum class Stage { kWhole, kSmashing, kWaiting, kShowingPrizes, kDone };

    void addEgg();
    void addReturnButton();
    void addPrices();

    void smashOne();
    void smashTen();
    void callFuncGoldEgg(int eggs);
    void callFuncEff();
    void callFuncBadGoldEgg();

    static void pay(const Order& order);
    void displayPrizes();
    void addPrize(const stGoldEggAward& prize, engine::Vec2 position);
    void createEduClose();

    engine::Weak<engine::Sprite> m_pEgg;
    engine::Weak<engine::Sprite> m_pHammer;
    engine::Weak<engine::Node> m_pFinger;
    engine::Weak<engine::Particles> m_pSparkles;
    engine::Weak<engine::Node> m_pTitle;
    engine::Weak<engine::Node> m_pEggTitle;
    engine::Weak<engine::Node> m_pPriceBadge;
    engine::Weak<CUIButton> m_pReturnButton;
    engine::Weak<CUIButton> m_pTenButton;

    Stage m_stage = Stage::kWhole;
    bool m_bTutorial = false;
    int m_nLastOrder = 0;  // the serial of the last smash sent, which the open dialog waits for
};

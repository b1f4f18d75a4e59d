#pragma once

#include <optional>

#include "activities/ActivityPanel.h"

class CUIButton;
struct stGoldEggAward;

/// The golden egg: one smash or ten for diamonds, which pay a fixed sum of coins and the prizes that the server
/// draws. The tutorial's egg is free. The lobby keeps the one instance on the scene's root.
class SmashGoldEgg : public ActivityPanel {
public:
    static SmashGoldEgg* create();

    void createUIsmashGoldEgg();
    void closeSmashGoldEgg();
    /// Takes the price and pays the prizes that the server drew, also when the dialog has been closed meanwhile.
    void showPrice();

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    enum class Stage { kWhole, kSmashing, kWaiting, kShowingPrizes, kDone };

    /// What a request asked for.
    struct Order {
        int eggs;
        bool free;
    };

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
    /// Outlasts a closing, so that a late answer is charged as it was ordered.
    std::optional<Order> m_order;
};

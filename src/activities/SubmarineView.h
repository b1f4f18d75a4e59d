#pragma once

#include <array>

#include "engine/Engine.h"
#include "foundation/PlayerData.h"

class CUIButton;

/// What the submarine panel shows while it is open: the carousel in the middle, a card's treasure to its left and its
/// next level to its right, the fusion box below. It reads the model and changes nothing; its buttons report to the
/// panel, which owns it.
class CSubmarineView : public engine::Node {
public:
    explicit CSubmarineView(engine::MenuItem::Handler onButton);

    engine::Menu* menu() const { return m_pMenu; }

    void jumpToCard(int row);
    /// From the neighbouring card, round the ends of the strip too.
    void slideToCard(int row, bool previous);
    bool isMoving() const { return m_pStrip->actionCount() > 0; }
    bool isOnCards(engine::Vec2 point) const { return m_pCardView->hits(point); }

    void showCard(int row, int treasureSeconds);
    /// While a level-up is being asked for.
    void disableLevelUp();
    void refreshFrag();
    void CurProperUpdate();
    void SubUpEff();

private:
    template <class T>
    using Weak = engine::Weak<T>;

    /// The pictures of one submarine in the carousel.
    struct Card {
        Weak<engine::Sprite> picture;
        Weak<engine::Sprite> lock;
    };
    /// One button of the fusion box, with the count of fragments under it.
    struct Fusion {
        Weak<CUIButton> button;
        Weak<engine::TextLabel> progress;
    };
    static constexpr int kStarCount = 5;

    // Building (SubmarineLayout.cpp)
    void createCurrencyBar();
    void createActSub();
    void createCardDetails();
    void createFusionBox();
    void createLeftUI();
    void createRightUI();

    void StarExch(int row);
    void LuckSubmarine(int row);
    void setSubRightUiInfo(int row);
    void setRevordShow(int row, int treasureSeconds);
    void setFargNum();

    engine::MenuItem::Handler m_onButton;
    Weak<engine::Node> m_pRoot;
    Weak<engine::Menu> m_pMenu;
    std::array<Weak<engine::BitmapLabel>, 3> m_currencies;

    Weak<engine::ClipNode> m_pCardView;
    Weak<engine::Node> m_pStrip;
    std::array<Card, kSubmarineCount> m_cards;
    Weak<engine::TextLabel> m_pName;
    Weak<engine::Sprite> m_pStarBar;
    std::array<Weak<engine::Sprite>, kStarCount> m_stars;
    Weak<CUIButton> m_pMainButton;
    Weak<engine::Sprite> m_pMainFinger;
    Weak<engine::Sprite> m_pPriceIcon;
    Weak<engine::TextLabel> m_pPrice;

    std::array<Weak<engine::TextLabel>, kStarCount> m_fragmentCounts;
    std::array<Fusion, kStarCount - 1> m_fusions;

    Weak<engine::TextLabel> m_pTreasureTime;
    Weak<engine::TextLabel> m_pEfficiency;
    std::array<Weak<engine::Sprite>, 3> m_rewards;
    std::array<Weak<engine::Sprite>, kStarCount - 1> m_rewardFragments;

    Weak<engine::TextLabel> m_pLevel;
    Weak<engine::TextLabel> m_pLevelCap;
    Weak<engine::TextLabel> m_pMultiplier;
    Weak<engine::TextLabel> m_pNextMultiplier;
    Weak<engine::Node> m_pNextStep;  ///< all that a submarine at its last level no longer shows
    Weak<engine::Sprite> m_pNeededFragment;
    Weak<engine::Node> m_pNeededDiamonds;
    Weak<engine::TextLabel> m_pReformPrice;
    Weak<CUIButton> m_pLevelUpButton;
    Weak<engine::Sprite> m_pLevelUpFinger;

    static constexpr float kCardPitch = 335;
};

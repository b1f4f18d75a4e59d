#pragma once

#include <array>
#include <vector>

#include "dialogs/UIScorllList.h"

/// The bullet chooser: ten cards in a dragged list, over the player's cannon or under the treasure map. It is not a
/// node: its owner holds it, forwards touches to its list, and destroys it to take it off the screen.
class CUnlockBulletScorll : public CScorllDelegate {
public:
    static constexpr int kMenuTag = 1000;  // the parent's child that holds the chooser's buttons

    /// The chooser of the current owner; null when it is closed.
    static CUnlockBulletScorll* current();

    CUnlockBulletScorll() = default;
    CUnlockBulletScorll(const CUnlockBulletScorll&) = delete;
    CUnlockBulletScorll& operator=(const CUnlockBulletScorll&) = delete;
    ~CUnlockBulletScorll() override;

    void initUnlockUI(engine::Node* parent, bool showFinger);
    void refreshSelectLockFort();
    void updataBulletLabel();
    /// Plays the level-up mark on the kind last won from the treasure map, or with `all` for a finished map.
    void updateLevelEffect(bool all);
    /// Tutorial: the guide button has done its work and the close button works again.
    void setEduBtn();

    engine::Weak<CUIScorllList> m_pList;

private:
    /// The nodes of one bullet card.
    struct stCard {
        engine::Weak<engine::Sprite> face;
        engine::Weak<engine::Sprite> picture;
        engine::Weak<engine::Sprite> pulse;
        engine::Weak<engine::Sprite> unlockedMark;
        engine::Weak<engine::BitmapLabel> price;
        engine::Weak<engine::BitmapLabel> power;
    };

    void createScrollItems(CUIScorllList* list) override;
    void scrollItemTouchEvent(CUIScrollItem* card) override;
    engine::Placed<engine::Menu> createButtons(engine::Node* parent, engine::Vec2 centre, float scale);
    void pointAtNextPurchase();
    void markChosen(const stCard& card);
    void markLevelUp(int type, bool wholeMap);
    void menuCallback(engine::Node* sender);
    void takeFirstBullet();

    bool m_bOnCannon = true;
    std::array<stCard, 10> m_cards;
    std::vector<engine::Weak<engine::Node>> m_parts;  // what it hung on the parent
    engine::Ref<engine::Node> m_pSelectFrame;
    engine::Weak<engine::MenuItem> m_pCloseButton;
    engine::Weak<engine::MenuItem> m_pGuideButton;
};

#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

class CUIScorllList;

/// One card of a CUIScorllList, centred on its position.
class CUIScrollItem : public engine::Node {
public:
    static CUIScrollItem* create();

    engine::Rect getBoundingBox() const;

    int m_nId = 0;
};

/// The owner of a CUIScorllList: it supplies the cards and hears of taps on them.
class CScorllDelegate {
public:
    virtual ~CScorllDelegate() = default;
    virtual void createScrollItems(CUIScorllList* list) = 0;
    virtual void scrollItemTouchEvent(CUIScrollItem* card) = 0;
};

/// A clipped row of cards that the player drags sideways, springing back at its ends. It registers for no touches:
/// whoever shows it forwards them.
class CUIScorllList : public engine::ClipNode {
public:
    static CUIScorllList* createScrollList(float viewWidth, float viewHeight, float margin, float gap);

    void setDelegate(CScorllDelegate* delegate) { m_pDelegate = delegate; }
    void reloadData();
    void addItem(CUIScrollItem* card, int id);
    void gotoPosById(int n);

    /// Began and moved return whether the list took the touch.
    bool onTouchBegan(const engine::Touch& touch);
    bool onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

private:
    float contentWidth() const;
    bool takes(engine::Vec2 point) const;

    engine::Rect m_touchRect;
    float m_fMargin = 0;
    float m_fGap = 0;
    float m_fCardWidth = 0;
    engine::Weak<engine::Node> m_pContent;
    std::vector<engine::Weak<CUIScrollItem>> m_cards;
    CScorllDelegate* m_pDelegate = nullptr;

    engine::Vec2 m_touchBegin;
    engine::Vec2 m_lastTouch;
    bool m_bTouchAccepted = false;
    std::optional<float> m_bounceTo;  // set by a drag past an end
};

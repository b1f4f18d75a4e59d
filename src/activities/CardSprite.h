#pragma once

#include "activities/RedPacketPrize.h"
#include "engine/Engine.h"

/// One card of a red packet: a back, and a face that shows once it is flipped. The two sprites are children of the
/// packet's layer, which owns the card.
class CardSprite {
public:
    explicit CardSprite(engine::Node* parent);

    engine::Sprite* back() const { return m_pBack; }
    engine::Vec2 position() const { return m_pBack->position(); }

    /// Draws the prize on the face.
    void setType(const stRedPacketPrize& prize);
    void openCard();
    /// Lets a card that was not picked fade away.
    void setNoSelect();

private:
    engine::Weak<engine::Sprite> m_pFace;
    engine::Weak<engine::Sprite> m_pBack;
};

#pragma once

#include <array>
#include <memory>

#include "activities/RedPacketPrize.h"
#include "foundation/NoTouchLayer.h"

class CardSprite;

/// The free red packet: six cards fan out, the player picks one, and its prize is granted after the flip. The HUD or
/// the lobby hangs it on the scene's root; it removes itself.
class RedPacketLayer : public CNoTouchLayer {
public:
    static RedPacketLayer* create();
    RedPacketLayer();
    ~RedPacketLayer() override;

    bool init() override;
    void show();
    /// Closes the packet from outside. A prize already picked is granted.
    void removeRedLayer();

private:
    void showAnimation();
    void showCardMoveEffect(int step);
    void animationEnd();
    void menuCallBack(int picked);
    void setRedPrice(const stRedPacketPrize& prize);
    void clickCallBack(CardSprite& card);
    void createSkillEff();
    void SkillEff(const CardSprite& card);
    void endCallBack();
    void grantPrize();
    void close();

    std::array<std::unique_ptr<CardSprite>, 6> m_cards;
    stRedPacketPrize m_prize;
    int m_nHeldPrize = 0;  // the ticket of the prize on show in the save file
    engine::Weak<engine::Sprite> m_pSkillIcon;
    bool m_bEnded = false;
};

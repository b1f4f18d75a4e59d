#pragma once

#include "engine/Placed.h"
#include "foundation/NoTouchLayer.h"
#include "hud/HudTag.h"
#include "lobby/BlackLoadType.h"

/// One step of the tutorial. It dims the screen, swallows every touch and puts a working copy of the control it
/// teaches at that control's place; the control's own handler ends the step. The lobby creates and removes it.
class BlackLoadLayer : public CNoTouchLayer {
public:
    static BlackLoadLayer* create(enBlackLoadType type);

    explicit BlackLoadLayer(enBlackLoadType type) : m_type(type) {}

    bool init() override;
    void onExit() override;

    /// The second half of the bullet step: the type has been bought, and the chooser is to be closed.
    void switBullScene();

private:
    engine::Placed<engine::MenuItem> addHudCopy(const char* name, enHudButton tag);

    void teachGoButton();
    void teachBarrage();
    void teachPowerBar();
    void teachBullet();
    void teachSkill(const char* name, enHudButton tag, float offsetX);
    void teachSubmarine();
    void teachSubmarineUnlock();
    void teachGoldEgg();

    enBlackLoadType m_type;
    engine::Weak<engine::Menu> m_pMenu;
    engine::Weak<engine::Sprite> m_pFinger;
    engine::Weak<engine::Sprite> m_pHighlight;
    engine::Weak<engine::Sprite> m_pCloseHint;
};

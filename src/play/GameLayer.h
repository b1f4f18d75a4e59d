#pragma once

#include "engine/Engine.h"

/// The play layer, a child of the game scene. It carries the level, the HUD and the lobby, hands them the
/// touches and the back key, and drives them in a fixed order on every frame.
class CGameLayer : public engine::Layer {
public:
    static CGameLayer* create();

    ~CGameLayer() override;
    bool init() override;
    void update(float dt) override;

    void touchesBegan(const engine::Touches& touches) override;
    void touchesMoved(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override;
    void backPressed() override;

private:
    void keyBackClicked();
    void checkNewDay();
    void retryLogin(float dt);
    bool lobbyTakesTouch() const;
    void clear();

    int m_nTouchCount = 0;
};

#pragma once

#include "engine/Engine.h"

/// The splash: the maker's logo on white. When the logo has faded it starts the loading screen underneath itself
/// and stays in the scene, transparent, until loading ends.
class CLogoLayer : public engine::Layer {
public:
    static CLogoLayer* create();

    bool init() override;
    void onExit() override;

private:
    void nextScene(float wait);
    void goToMenuLayer();

    engine::Weak<engine::Node> m_pWhite;
    engine::Weak<engine::Sprite> m_pLogo;
};

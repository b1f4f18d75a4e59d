#pragma once

#include "engine/Engine.h"
#include "lobby/Rooms.h"

/// The loading screen. It drives the rest of the start-up, one small step a frame so that its bar keeps moving,
/// and has the scene replace it with the play layer once the images and the server's first answer are in.
class CLoadingLayer : public engine::Layer {
public:
    static CLoadingLayer* create();

    bool init() override;
    void update(float dt) override;

private:
    void startMusic();
    void addBackground();
    void staticMap();
    void addBar();

    void loadRes();
    void redrawBar();
    void finish();

    int m_nLoadTick = 0;
    engine::Weak<engine::Sprite> m_pLoadingBar;
    engine::Rect m_fullBarRect;  // the fill's frame in its sheet
};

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

    float m_fProgress = 0;  // the bar's fill, in percent
    float m_fStep = 0;      // percent a tick adds
    int m_nLoadTick = 0;
    engine::Weak<engine::Sprite> m_pLoadingBar;
};

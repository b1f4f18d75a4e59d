#pragma once

#include "engine/Engine.h"

/// The one scene of the game. It swaps the logo, loading and play layers, keeps the scrolling map across
/// those swaps, and is the root on which every modal screen hangs under a fixed tag.
class CGameScene : public engine::Scene {
public:
    /// Also the layer's tag and z order on the scene.
    enum enGameSceneTag : int { kLoadingLayer = 0, kLogoLayer = 1, kPlayLayer = 2 };

    static CGameScene* create();

    CGameScene();
    bool init() override;

    void runLayer(enGameSceneTag tag);

    /// Shows map `id` under `parent`; a `stopped` map stands still until it is asked for again.
    void changeMapById(int id, bool fade, engine::Node* parent, bool stopped);

    enGameSceneTag m_nCurLayer = kLogoLayer;

private:
    void buildMap();
    void stretchMapAcross();
    void scrollMapSprite(engine::Node* sprite);
    void mapMoveOverCallBack(engine::Node* sprite);

    int m_nMapId = -1;
    engine::Ref<engine::Node> m_pMapNode;
    int m_nBackExtraH = 0;  // pixels that the stretch to the window's height adds to the back picture
    int m_nFrontExtraH = 0;
};

#pragma once

#include "engine/Engine.h"

/// Loads the resource list's images in the background, one at a time, then makes CGlobal's shared nodes and loads
/// the sheets. A node outside the scene, so that it has a per-frame update; started at launch and released at exit.
class CImageManager : public engine::Node {
public:
    static CImageManager& getSingleton();
    static void purgeRelease();

    bool init() override;
    void update(float dt) override;

    bool m_bLoadFinish = false;
    int m_nImageCount = 0;
    int m_nLoadIndex = 0;  // the images loaded so far

private:
    void onTextureLoaded();

    static engine::Ref<CImageManager> s_pImageManager;
    bool m_bRequestBusy = false;
};

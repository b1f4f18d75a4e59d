/*
 * Shows the logo for 1.5 seconds, fades it out in 0.8 and then, 2.3 seconds after the start, has
 * the game scene run the loading layer. The white is hidden only after that call, so it covers the
 * scene until the loading layer has been asked for. CLoadingLayer::finish removes this layer, and
 * onExit then drops the logo's texture.
 */
#include "lobby/LogoLayer.h"

#include "foundation/Convertor.h"
#include "foundation/Global.h"
#include "foundation/Ui.h"
#include "play/GameScene.h"

using namespace engine;

namespace {

constexpr const char* kLogoFile = "spr/companylogo.spr";
constexpr float kShowSeconds = 1.5f;
constexpr float kFadeSeconds = 0.8f;
constexpr int kLogoTag = 0;
constexpr int kWhiteTag = 3;

}  // namespace

CLogoLayer* CLogoLayer::create() {
    return engine::create<CLogoLayer>();
}

bool CLogoLayer::init() {
    sheet::kCommon.load();
    textures().setDefaultFormat(PixelFormat::kRGBA8888);

    m_pWhite = addColorLayer(this, kWhite).z(-1).tag(kWhiteTag);
    m_pLogo = addPicture(this, kLogoFile).z(-1).tag(kLogoTag);
    Convertor::nodeRatio(m_pLogo, Convertor::m_tCenterPt);
    nextScene(kShowSeconds);
    return true;
}

void CLogoLayer::onExit() {
    textures().remove(CGlobal::relativePath(kLogoFile));
}

void CLogoLayer::nextScene(float wait) {
    m_pLogo->run(sequence(delay(wait), fadeOut(kFadeSeconds), call([this] { goToMenuLayer(); })));
}

void CLogoLayer::goToMenuLayer() {
    CGlobal::getSingleton().m_pGameScene->runLayer(CGameScene::kLoadingLayer);
    m_pWhite->setVisible(false);
}

#include "play/GameScene.h"

#include "dialogs/ShopLayer.h"
#include "foundation/Config.h"
#include "foundation/Global.h"
#include "foundation/PlayerData.h"
#include "foundation/Ui.h"
#include "lobby/LoadingLayer.h"
#include "lobby/LogoLayer.h"
#include "lobby/PauseLayer.h"
#include "play/GameLayer.h"
#include "play/PlayHelpers.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kMapZ = -100;
constexpr float kSeamOverlap = 2;

/// The map is two pictures, each scrolling to the left as a pair of copies that take turns.
struct MapLayer {
    const char* file;
    int firstTag;
    float secondsPerWidth;
    PixelFormat format;
};
constexpr MapLayer kBack{"bg/Background_0%d0.jpg", 25, 120, PixelFormat::kRGB565};
constexpr MapLayer kFront{"bg/Background_0%d1.png", 27, 90, PixelFormat::kRGBA8888};
/// A third picture of each map, which other screens may have loaded.
constexpr const char* kMapExtra = "bg/Background_0%d2.png";

/// The copies overlap by two pixels, so that no seam shows.
float pitchOf(const Node* sprite) {
    return std::max(std::trunc(sprite->width() - kSeamOverlap), 1.f);
}

}  // namespace

CGameScene* CGameScene::create() {
    return engine::create<CGameScene>();
}

CGameScene::CGameScene() {
    CGlobal::getSingleton().m_pGameScene = this;
}

bool CGameScene::init() {
    m_pMapNode = make<Node>();
    runLayer(gameConfig().showLogo ? kLogoLayer : kLoadingLayer);
    return true;
}

void CGameScene::runLayer(enGameSceneTag tag) {
    m_nCurLayer = tag;
    for (const int old : std::initializer_list<int>{kPlayLayer, kLoadingLayer, kTagSideMenu, kTagShop, kTagHelpPanel,
                                                    kTagSpareLayer, kTagBoardDlg}) {
        removeChildByTag(old);
    }

    switch (tag) {
        case kLogoLayer: addChild(CLogoLayer::create(), tag, tag); break;
        case kLoadingLayer: addChild(CLoadingLayer::create(), tag, tag); break;
        case kPlayLayer:
            addChild(CPauseLayer::create(), kTagSideMenu, kTagSideMenu);
            addChild(CShopLayer::create(), kTagShop, kTagShop);
            addChild(CGameLayer::create(), tag, tag);
            break;
    }
}

void CGameScene::changeMapById(int id, bool fade, Node* parent, bool stopped) {
    if (id < 0 || id >= kRoomCount) id = 0;
    CSceneManager* level = CSceneManager::getSingletonPtr();
    level->m_bFadeMap = fade;
    level->m_nMapIndex = id;
    m_pMapNode->setScale(Convertor::m_fEqualRatio);
    m_pMapNode->setPosition(0, 0);
    parent->addChild(m_pMapNode, kMapZ);

    if (id != m_nMapId) {
        m_pMapNode->removeAllChildren();
        if (m_nMapId != -1) {
            for (const char* file : {kBack.file, kFront.file, kMapExtra}) {
                textures().remove(CGlobal::relativePath(format(file, m_nMapId)));
            }
        }
        m_nMapId = id;
        buildMap();
        stretchMapAcross();
        if (stopped) return;
    } else {
        stretchMapAcross();
    }
    for (Node* sprite : m_pMapNode->children()) scrollMapSprite(sprite);
}

void CGameScene::buildMap() {
    const float ratio = Convertor::m_fEqualRatio;
    for (const MapLayer& layer : {kBack, kFront}) {
        textures().setDefaultFormat(layer.format);
        for (int copy = 0; copy < 2; ++copy) {
            auto sprite = addPicture(m_pMapNode, format(layer.file, m_nMapId)).tag(layer.firstTag + copy);
            sprite->setSmooth(false);
            const float stretch = Convertor::mapRatio1(sprite, sprite->size() * ratio);
            int& extraHeight = layer.firstTag == kBack.firstTag ? m_nBackExtraH : m_nFrontExtraH;
            extraHeight = static_cast<int>((stretch - 1) * sprite->height());
            sprite.at(pitchOf(sprite) * (static_cast<float>(copy) + 0.5f),
                      (static_cast<float>(extraHeight) + sprite->height()) / 2);
        }
    }
    textures().setDefaultFormat(PixelFormat::kRGBA4444);
}

/// Stretched across where the fit ratio leaves a picture narrower than the window, so that no gap opens at the
/// right edge of a wide window while a copy scrolls past.
void CGameScene::stretchMapAcross() {
    for (const Node* sprite : m_pMapNode->children()) {
        if (sprite->width() <= 0) continue;
        m_pMapNode->setScaleX(std::max(m_pMapNode->scaleX(), Convertor::m_curSize.width / sprite->width()));
    }
}

/// From where the sprite stands until it has left the screen.
void CGameScene::scrollMapSprite(Node* sprite) {
    const MapLayer& layer = sprite->tag() < kFront.firstTag ? kBack : kFront;
    const float pitch = pitchOf(sprite);
    const Vec2 end{-pitch / 2, sprite->y()};
    sprite->stopAllActions();
    sprite->run(sequence(moveTo((sprite->x() - end.x) / pitch * layer.secondsPerWidth, end),
                         call([this](Node* done) { mapMoveOverCallBack(done); })));
}

void CGameScene::mapMoveOverCallBack(Node* sprite) {
    // Behind its twin rather than at one and a half widths: the frames' leftover time would open a seam after
    // a long stay.
    const int firstTag = sprite->tag() < kFront.firstTag ? kBack.firstTag : kFront.firstTag;
    const Node* twin = m_pMapNode->child(2 * firstTag + 1 - sprite->tag());
    sprite->setPosition(twin->x() + pitchOf(sprite), sprite->y());
    scrollMapSprite(sprite);
}

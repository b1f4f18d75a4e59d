/*
 * Builds the loading screen, then does the start-up work from update, at most one tick a frame.
 * init picks the map first, because the music and the background both depend on it, and starts the
 * sound thread and the login once the bar is drawn. From then on loadRes turns m_nLoadTick into a
 * tick number, asks mayRun whether the loaders have come far enough, lets runTick do that tick's
 * share and widens the bar. When the ticks are used up it waits for g_bHasGetANetMsg, and finish
 * hands over to the play layer.
 */
#include "lobby/LoadingLayer.h"

#include <algorithm>
#include <cmath>

#include "foundation/ActionManager.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/EffectManager.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/ImageManager.h"
#include "foundation/JniMgr.h"
#include "foundation/NetManager.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "foundation/Ui.h"
#include "lobby/Branding.h"
#include "play/FishManager.h"
#include "play/GameScene.h"
#include "play/ShaderNode.h"

using namespace engine;

namespace {

// The bar first runs one tick for each sound being preloaded; these ticks count from there.
constexpr int kImagesTick = 10;
constexpr int kSheetsTick = 20;
constexpr int kAnimationsTick = 25;
constexpr int kFishGroupsTick = 26;
constexpr int kQueueFishTick = 27;
// No tick has this number: the steps end with 29, and from 30 on loadRes only waits for the net
// message.
constexpr int kLastTick = 30;

constexpr int kQueueFishCount = 250;

constexpr int kMapTag = 0;
constexpr int kBarFrameTag = 1;
constexpr int kHintTag = 2;
constexpr int kBarFillTag = 3;  // in the frame

// The fill's frame in its sheet, in pixels; the bar shows the left part of it.
int g_Loader_X = 0;
int g_Loader_Y = 0;
int g_Loader_W = 0;
int g_Loader_H = 0;

// Also the offset between m_nLoadTick and the tick numbers above: with 10 sounds, m_nLoadTick 0 is
// tick -10 and tick 10 comes at 20. The list must keep its size while the bar runs, as loadRes
// reads it anew each frame.
int soundTicks() {
    return static_cast<int>(CSoundManager::getSingleton().m_vecPreload.size());
}

// Holds the bar still by refusing the same tick again until a flag is set. Ticks below 10 pass
// freely, from 10 on the images must be in, and from 20 on m_bThreadLoadFile must be set as well.
bool mayRun(int tick) {
    if (tick >= kImagesTick && !CImageManager::getSingleton().m_bLoadFinish) return false;
    return tick < kSheetsTick || CGlobal::m_bThreadLoadFile;
}

// A tick without a branch here just moves the bar. The three that do work lie behind both gates of
// mayRun, so the row counts are read only once m_bThreadLoadFile is set.
void runTick(int tick) {
    const CFileManager& files = CFileManager::getSingleton();
    if (tick == kAnimationsTick) {
        for (int row = 0; row < std::ssize(files.m_vecActionInfo); ++row) {
            CActionManager::loadAllAction(row);
        }
    } else if (tick == kFishGroupsTick) {
        for (int row = 0; row < std::ssize(files.m_vecFishGroup); ++row) CFishManager::getSingletonPtr()->loadFish(row);
    } else if (tick == kQueueFishTick) {
        for (int i = 0; i < kQueueFishCount; ++i) CFishManager::getSingletonPtr()->loadQueue();
    }
}

/// The stores of these builds have a music switch of their own, which wins over the saved one.
bool storeDecidesMusic() {
    const int id = gameConfig().configId;
    return id == 1 || id == 5 || id == 6;
}

}  // namespace

CLoadingLayer* CLoadingLayer::create() {
    return engine::create<CLoadingLayer>();
}

bool CLoadingLayer::init() {
    StatiHelper::sendCriticalPathdata(kPathLoadingStart);
    sheet::kCommon.load();

    g_nRandomMapId = CDataMgr::instance().getMapCondition();
    startMusic();
    addBackground();
    addGameLogo(this).z(1);
    addBar();
    addHintLabel(this).z(1).tag(kHintTag);
    addVersionLabel(this).z(1);
    scheduleUpdate();

    // loadEffect takes no row number, so it is the number of calls that counts: one for each row
    // of the table.
    const auto effectCount = CFileManager::getSingleton().m_vecEffectInfo.size();
    for (std::size_t i = 0; i < effectCount; ++i) CEffectManager::getSingleton().loadEffect();
    CGlobal::sendLogin(1);
    CSoundManager::getSingleton().startLoadingThread();
    return true;
}

void CLoadingLayer::startMusic() {
    bool& music = CDataMgr::instance().music;
    if (storeDecidesMusic()) music = CJniMgr::isMusicEnabled();
    CSoundManager::getSingleton().playMusic(roomMusic(g_nRandomMapId));
    CSoundManager::getSingleton().closeSound(!music);
}

void CLoadingLayer::addBackground() {
    CGlobal& global = CGlobal::getSingleton();
    if (edition.isTe()) {
        global.m_pGameScene->changeMapById(g_nRandomMapId, false, this, true);
        return;
    }
    staticMap();
    global.m_pWaterWave = CShaderNode::shaderNodeWithVertex(CGlobal::relativePath("image/WaterWave.vsh"),
                                                            CGlobal::relativePath("image/WaterWave.fsh"));
    if (global.m_pWaterWave) add(this, global.m_pWaterWave)->setSize(Convertor::m_curSize);
}

// An id outside 0 to kRoomCount - 1 adds no picture. Id 0 gives bg/Background_000.jpg.
void CLoadingLayer::staticMap() {
    if (g_nRandomMapId < 0 || g_nRandomMapId >= kRoomCount) return;
    auto map = addPicture(this, format("bg/Background_%03d.jpg", g_nRandomMapId)).z(-1).tag(kMapTag);
    Convertor::mapRatio(map, Convertor::m_virSize.center(), map->size());
}

void CLoadingLayer::addBar() {
    const float r = Convertor::m_fEqualRatio;
    auto frame = addSprite(this, "LoadingBarBG.png")
                     .at(Convertor::m_curSize.point(0.5f, 0.125f))
                     .scale(0.7f * r)
                     .z(1)
                     .tag(kBarFrameTag);
    // As a child of the frame the fill is placed in the frame's units and scales with it. The left
    // anchor keeps its left end still while redrawBar widens it.
    auto fill = addSprite(frame, "loading.png").anchor(0, 0).at(18, 14).z(-1).tag(kBarFillTag);
    if (edition.isTeVi()) {
        frame.at(frame->position() + Vec2(0, 20 * r));
        fill.scale(1.02f, 1.1f).at(10, 10);
    }
    m_pLoadingBar = fill;
    // The full rectangle has to be read before the first redrawBar, which cuts the sprite to zero
    // width at progress 0.
    const Rect full = fill->textureRect();
    g_Loader_X = static_cast<int>(full.origin.x);
    g_Loader_Y = static_cast<int>(full.origin.y);
    g_Loader_W = static_cast<int>(full.size.width);
    g_Loader_H = static_cast<int>(full.size.height);
    redrawBar();
}

void CLoadingLayer::update(float) {
    if (!CGlobal::getSingleton().m_bLoading) return;
    loadRes();
    CNetManager::getSingleton().dealWithNetMsg();
}

// With 10 sounds there are 40 ticks of 2.5 percent, so a wait for the images shows as a bar
// resting at 50 percent. A refused tick changes neither the counter nor the bar.
void CLoadingLayer::loadRes() {
    m_fStep = 100.0f / static_cast<float>(soundTicks() + kLastTick);
    const int tick = m_nLoadTick - soundTicks();
    if (!mayRun(tick)) return;
    if (tick < kLastTick) {
        runTick(tick);
        m_fProgress += m_fStep;
        ++m_nLoadTick;
        redrawBar();
    } else if (g_bHasGetANetMsg) {
        finish();
    }
}

// At 2.5 percent a fill 300 pixels wide gives 7.5, drawn as 8. The cap at 100 keeps a rounding
// error in the summed steps from reaching past the fill in its sheet.
void CLoadingLayer::redrawBar() {
    // In whole pixels, so that the sum of the ticks' steps fills the bar to its end.
    const float width = std::round(static_cast<float>(g_Loader_W) * std::min(m_fProgress, 100.0f) / 100.0f);
    m_pLoadingBar->setTextureRect(Rect(g_Loader_X, g_Loader_Y, width, g_Loader_H));
}

// Clearing m_bLoading makes update return at once from the next frame on, so the hand-over happens
// once. The logo layer is removed only after the play layer has been started.
void CLoadingLayer::finish() {
    CGlobal& global = CGlobal::getSingleton();
    m_fStep = 0;
    m_nLoadTick = 0;
    global.m_bLoading = false;
    if (global.m_pWaterWave) global.m_pWaterWave->removeFromParent(false);
    StatiHelper::sendCriticalPathdata(kPathLoadingEnd);

    global.m_pGameScene->runLayer(CGameScene::kPlayLayer);
    global.m_pGameScene->removeChildByTag(CGameScene::kLogoLayer);
    CJniMgr::sendEvent(kEventLoadingDone);
    CJniMgr::sendEvent(kEventPlayLayerShown);
}

/*
 * Requests images from the per-frame update and finishes in the callback of the last one.
 * m_nLoadIndex is both the number done and the next row to request. The shared nodes are made
 * before the sheets are loaded, and the update is stopped at the end.
 */
#include "foundation/ImageManager.h"

#include "foundation/ActionManager.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"

using namespace engine;

Ref<CImageManager> CImageManager::s_pImageManager;

CImageManager& CImageManager::getSingleton() {
    if (!s_pImageManager) s_pImageManager = make<CImageManager>();
    return *s_pImageManager;
}

void CImageManager::purgeRelease() {
    if (s_pImageManager && s_pImageManager->isRunning()) s_pImageManager->exit();
    s_pImageManager = nullptr;
}

bool CImageManager::init() {
    enter();
    // The count is taken once, so the image list must be filled before this runs.
    m_nImageCount = static_cast<int>(CFileManager::getSingleton().m_vecImageInfo.size());
    scheduleUpdate();
    return true;
}

void CImageManager::update(float /*dt*/) {
    if (m_bRequestBusy || m_nLoadIndex >= m_nImageCount) return;
    // Raised before the request because the callback lowers it; set afterwards, it could stay up
    // for good if the callback ran at once.
    m_bRequestBusy = true;
    textures().loadAsync(CFileManager::getSingleton().m_vecImageInfo[m_nLoadIndex].path,
                         guard(this, [this](const TexturePtr&) { onTextureLoaded(); }));
}

void CImageManager::onTextureLoaded() {
    m_bRequestBusy = false;
    if (++m_nLoadIndex < m_nImageCount) return;

    CGlobal& global = CGlobal::getSingleton();
    global.m_pFishBatch = make<BatchNode>();
    global.m_pNetBatch = make<BatchNode>();
    global.m_pFishUnderNode = make<Node>();
    global.m_pFishNumberNode = make<Node>();
    global.m_pFishTopNode = make<Node>();
    global.m_pNetOverNode = make<Node>();
    m_bLoadFinish = true;
    for (int row = 0; row < m_nImageCount; ++row) CActionManager::loadActionFile(row);
    CGlobal::m_bThreadLoadFile = true;
    unscheduleUpdate();
}

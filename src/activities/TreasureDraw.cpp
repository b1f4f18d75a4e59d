// The light that runs over a treasure map, from its start to the board that tells the result.

#include "activities/TreasureMap.h"
#include "activities/TreasureRules.h"
#include "dialogs/UnlockBulletScorll.h"
#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundManager.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"

using namespace engine;

namespace {

constexpr const char* kLightSchedule = "light";
constexpr float kStepSeconds = 0.08f;
constexpr float kSlowingSeconds = 0.042f;  // added to every step after the tap
constexpr float kSlowestStepSeconds = 0.5f;

int drawStopDistance() {
    return SmallTools::RandomRange(8, 16);
}

void rechargeSubmarine() {
    auto& player = CDataMgr::player();
    if (player.nGoldFishNum < clampedAt(g_TreasuerGoldFishNum, player.nDrawMapId - 1) && player.nSubEnergyNum != 1) {
        return;
    }
    player.nSubEnergyNum = 1;
    player.nGoldFishNum = std::max(player.nGoldFishNum, 0);
    CUIManager::getSingletonPtr()->setProgressNum();
    CUIManager::getSingletonPtr()->setSubBtnStatus(false, true);
}

}  // namespace

void CTreasureMap::startDraw() {
    m_bDrawing = true;
    m_bStopRequested = false;
    m_nLitCell = m_nSteps = m_nSlowSteps = 0;
    m_nTargetSteps = SmallTools::RandomRange(64, 128);
    m_pFinger->setVisible(true);
    m_pDrawBtn->setVisible(false);
    scheduleStep(kStepSeconds);
}

void CTreasureMap::scheduleStep(float interval) {
    schedule(kLightSchedule, interval, [this](float elapsed) { runTreasureAct(elapsed); });
}

void CTreasureMap::runTreasureAct(float elapsed) {
    CSoundManager::getSingleton().playEffect(kSoundEggSmash);
    m_nLitCell = m_nSteps++ % static_cast<int>(m_covers.size());
    place(m_pLight).at(m_covers[m_nLitCell]->position()).visible(true);

    if (std::exchange(m_bStopRequested, false)) {
        m_nSlowSteps = getRandom(m_nSteps);
        m_nTargetSteps = std::min(m_nTargetSteps, m_nSteps + m_nSlowSteps);
    }
    if (m_nSteps >= m_nTargetSteps) {
        unschedule(kLightSchedule);
        settleDraw();
        m_pLight->run(sequence(repeat(sequence(fadeOut(0.2f), fadeIn(0.2f)), 5), call([this] { treasureCallback(); })));
    } else if (m_nSteps >= m_nTargetSteps - m_nSlowSteps) {
        scheduleStep(std::min(elapsed + kSlowingSeconds, kSlowestStepSeconds));
    } else {
        scheduleStep(std::min(elapsed, kStepSeconds));
    }
}

/// How many more steps the light takes after a tap. A better submarine gets more tries at a hidden cell.
int CTreasureMap::getRandom(int step) const {
    int distance = drawStopDistance();
    if (decideMapFinish(m_nShownMap)) return distance;

    const int cells = treasure::map(m_nShownMap).cells();
    for (int tries = activeStar() - m_nShownMap + 3; tries > 0; --tries) {
        distance = drawStopDistance();
        if (!m_revealed.empty() && !m_revealed.contains((step + distance - 1) % cells)) break;
    }
    return distance;
}

void CTreasureMap::tapToStop(Vec2 point) {
    if (!m_pFinger->isVisible()) return;
    m_pFinger->setVisible(false);
    m_bStopRequested = true;
    addSprite(m_pContent, "zaEggEff_001.png")
        .at(point)
        .scale(1.5f)
        .z(30)
        .run(sequence(animate("zaEggEff"), removeSelf()));
    CSoundManager::getSingleton().playEffect(kSoundEggSmash);
}

/// Credits the cell under the light, the map's coins too, and saves: from here on the blinking light and the result
/// board only show it, so that quitting or closing meanwhile loses nothing.
void CTreasureMap::settleDraw() {
    // The cell, its bullets, coins and consolation reach the disk in one save.
    const CDataMgr::SaveScope oneSave;

    if (m_result != kDlgClose) return;
    auto& player = CDataMgr::player();
    player.isSubMarineEnd = false;
    if (!decideMapFinish(m_nShownMap) && setIndexTrea(m_nLitCell)) {
        const bool finished = decideMapFinish(m_nShownMap);
        raiseBullets();
        CGlobal::sendGoldandDiamondToServer();
        if (finished) payFinishCoins();
        m_result = finished ? kDlgTreasureFinished : kDlgTreasureCell;
    } else {
        m_nConsolationAmount = setRevord();
        m_result = kDlgTreasureConsolation;
    }
    rechargeSubmarine();
    CDataMgr::instance().saveData();
}

void CTreasureMap::treasureCallback() {
    settleDraw();
    auto& hud = *CUIManager::getSingletonPtr();
    m_bDrawing = false;
    unschedule(kLightSchedule);
    m_pLight->stopAllActions();
    m_pLight->setVisible(false);
    m_pFinger->setVisible(false);

    const enBoardDlgId result = std::exchange(m_result, kDlgClose);
    if (result != kDlgTreasureConsolation) m_covers[m_nLitCell]->setVisible(false);
    hud.showBoardDlg(result);
    if (result == kDlgTreasureFinished) {
        m_pOverlay->run(fadeOut(0.3f));
        m_pUnlockScorll->updataBulletLabel();
    } else if (result == kDlgTreasureCell) {
        m_pUnlockScorll->updateLevelEffect(false);
    }

    changeTitle();
    m_pDrawBtn->setVisible(gameConfig().canQuickFind);
}

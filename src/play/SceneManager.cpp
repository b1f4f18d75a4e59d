/*
 * Runs a room from frame to frame and switches between lobby and room. init puts the map, the fish
 * and the seats under the game layer; GoToGame and UiToInterface then turn m_bInGame on and off,
 * and while it is off update only picks the music. In a room, update hands the frame time to the
 * fish and the seats, then to a row of small steps that fire the cannon, time the boss title and
 * the extra fish groups, and move the fish manager from one wave state to the next. The still
 * background is loaded separately, by changeLevel and callFuncChangeLevel.
 */
#include "play/SceneManager.h"

#include "activities/ActTowerTask.h"
#include "activities/BarrageLayer.h"
#include "activities/TreasureMap.h"
#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/Rooms.h"
#include "play/Fish.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/FortRules.h"
#include "play/GameScene.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/ProbabilityManager.h"
#include "play/ShaderNode.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = -100;
constexpr int kEffectZ = -20;
constexpr int kBackgroundTag = 12;
constexpr int kOldBackgroundTag = 17;

// Seconds.
constexpr double kLongestFrame = 0.1;
constexpr float kStandInFrame = 0.01f;
constexpr float kFirstGroupAfter = 200;
constexpr float kSecondGroupAfter = 16;
constexpr float kBossTitleAfter = 65;
constexpr float kTitleDelay = 1;

constexpr int kTitleNodeTag = 101;
constexpr int kFewFish = 12;
constexpr int kFirstLevelWithTopCannon = 10;

// Room indexes start at 0 but the reported names start at 1, so room 0 is sent as "level-1".
void reportRoom(enStatType type) {
    StatiHelper::isStatFunc(type, 0, format("level-%d", currentRoom() + 1));
}

void prepareCannons(enPlayerID seat) {
    const CPlayerManager& seats = CPlayerManager::getSingleton();
    const stRoomRules& room = roomRules(currentRoom());
    // Drawn once before the loop, so that both cannons of a simulated seat get the same level.
    const enFortType npcLevel{SmallTools::RandomRange(room.lowestLevel, room.highestLevel)};
    for (CFort* fort : {seats.getPlayer(seat), seats.getLeftFort(seat)}) {
        fort->GoGameFortCOM();
        if (seat != kSeatPlayer) {
            // The player's cannons depend on the player's level instead: level 9 still starts with
            // the smallest cannon, level 10 with the largest.
            fort->changeToDirectFort(npcLevel);
        } else if (CDataMgr::player().level < kFirstLevelWithTopCannon) {
            fort->changeToMinFort();
        } else {
            fort->changeToMaxFort();
        }
    }
    seats.getPlayer(seat)->setPowerBarMax(currentRoom());
}

// The side forts only lose their bullets, while both cannons of each seat are also put back to
// their initial state.
void putCannonsAway() {
    const CPlayerManager& seats = CPlayerManager::getSingleton();
    for (int i = 0; i < CPlayerManager::kSideFortCount; ++i) seats.getSideFort(i)->removeBullet();
    for (const enPlayerID seat : kAllSeats) {
        for (CFort* fort : {seats.getPlayer(seat), seats.getLeftFort(seat)}) {
            fort->initFortCOM();
            fort->removeBullet();
        }
    }
}

}  // namespace

std::unique_ptr<CSceneManager> CSceneManager::s_pSceneMgr;

CSceneManager* CSceneManager::getSingletonPtr() {
    // Built on first use. After purgeRelease the next call makes a new manager with every field at
    // its default, so a pointer kept from before the purge must not be used.
    if (!s_pSceneMgr) s_pSceneMgr = std::make_unique<CSceneManager>();
    return s_pSceneMgr.get();
}

void CSceneManager::purgeRelease() {
    s_pSceneMgr.reset();
}

void CSceneManager::init(Node* gameLayer) {
    m_pGameLayer = gameLayer;
    CGlobal& global = CGlobal::getSingleton();
    if (edition.isTe()) {
        global.m_pGameScene->changeMapById(g_nRandomMapId, false, gameLayer, false);
    } else {
        // Loads at once and without a fade, so the background sprite is already in the layer when
        // the water wave is added at the same z.
        changeLevel(g_nRandomMapId, true, false);
        gameLayer->addChild(global.m_pWaterWave, kBackgroundZ);
    }
    m_pEffectNode = addNode(gameLayer).z(kEffectZ);

    CFishManager::getSingletonPtr()->initFish(gameLayer);
    for (const enPlayerID seat : kAllSeats) CPlayerManager::getSingleton().initPlayer(gameLayer, seat);
    initEffects();
    m_pBossDeadNode = addNode(gameLayer).z(kEffectZ);
}

void CSceneManager::clear() {
    CFishManager::getSingletonPtr()->clear();
    CPlayerManager::getSingleton().removePlayer();
}

void CSceneManager::resume() {
    CPlayerManager::getSingleton().resume();
    CFishManager::getSingletonPtr()->resumeFish();
    CUIManager::getSingletonPtr()->resume();
    CGlobal::resume(m_pBossDeadNode);
    CGlobal::getSingleton().m_bPause = false;
}

// Every frame

void CSceneManager::update(float dt) {
    // A long frame is replaced, not cut to the limit: after a stall of 3 seconds the clocks move
    // on by 0.01, not by 0.1 or 3. Otherwise one stall could make several timers go off together.
    if (dt > kLongestFrame) dt = kStandInFrame;
    // Comes before the m_bInGame test because the lobby needs its music too.
    updateGameMusic();
    if (!m_bInGame) return;

    m_fPlayTime += dt;
    CFishManager::getSingletonPtr()->update(dt);
    CPlayerManager::getSingleton().updatePlayer(dt);
    updateAutoOnFire();
    updateBossTitle(dt);
    updateNpcLevels(dt);
    updateExtraGroups(dt);
    updateWave(dt);
    updateNpcSeats(dt);
    for (const enPlayerID seat : kAllSeats) CProbabilityManager::instance().TryReCalculateSTrend_T(seat, m_fPlayTime);
}

void CSceneManager::updateAutoOnFire() {
    if (!m_bFiring) return;
    CPlayerManager& seats = CPlayerManager::getSingleton();
    CFort* fort = seats.getPlayer(kSeatPlayer);
    // With the double gun both cannons fire together, unless the main one is busy; then it falls
    // through to the single shot, which is held back only while the cannon's special state is
    // starting.
    if (CDataMgr::player().m_bDoubleGun && !fort->isBusy()) {
        seats.onDoubleFire(kSeatPlayer);
    } else if (fort->m_nCOMStep != kCOMStepStarting) {
        fort->onFire();
    }
    seats.wanpaoOnFire(kSeatPlayer);
}

void CSceneManager::InitBossShowTit() {
    m_fBossTitleTime = 0;
    m_bBossTitleOn = true;
}

void CSceneManager::updateBossTitle(float dt) {
    // The time is added inside the condition, after the flag test, so the clock moves only while
    // the title is due. It shows once, 65 seconds after InitBossShowTit, and then switches itself
    // off.
    if (!m_bBossTitleOn || (m_fBossTitleTime += dt) < kBossTitleAfter) return;
    CUIManager::getSingletonPtr()->BossShowTit(true);
    m_fBossTitleTime = 0;
    m_bBossTitleOn = false;
}

void CSceneManager::updateNpcLevels(float dt) {
    for (const enPlayerID seat : kNpcSeats) {
        stPlayerData& npc = CDataMgr::seat(seat);
        // A seat whose interval is 0 never changes its cannon here, and its countdown is not
        // touched. With an interval of 30 the cannon changes when the countdown reaches 0, and the
        // countdown starts again from 30.
        if (npc.m_nNpcFortChange == 0 || (npc.m_fNpcFortChangeTime -= dt) > 0) continue;
        CFort* fort = CPlayerManager::getSingleton().getPlayer(seat);
        fort->pause();
        NpcCutFort(seat);
        fort->resume();
        npc.m_fNpcFortChangeTime = static_cast<float>(npc.m_nNpcFortChange);
    }
}

void CSceneManager::NpcCutFort(enPlayerID seat) {
    CPlayerManager::getSingleton().changeFort(true, seat);
}

void CSceneManager::updateExtraGroups(float dt) {
    // Frozen fish stop this clock, but not the wave clock in updateWave, which keeps counting.
    if (!m_bGroupTimerOn || CFishManager::isFrozen()) return;
    m_fGroupTime += dt;
    // The first extra group comes after 200 seconds and the second 16 seconds later, at about 216;
    // then the timer turns itself off.
    if (m_fGroupTime <= (m_bSecondGroup ? kSecondGroupAfter : kFirstGroupAfter)) return;

    CFishManager::getSingletonPtr()->newFishGroup();
    m_fGroupTime = 0;
    // Must read m_bSecondGroup before the next line flips it. After the first group the flag is
    // still false, so the timer stays on for the second; in the other order it would stop after
    // one group.
    m_bGroupTimerOn = !m_bSecondGroup;
    m_bSecondGroup = !m_bSecondGroup;
}

void CSceneManager::updateWave(float dt) {
    CFishManager* fishes = CFishManager::getSingletonPtr();
    m_fWaveTime += dt;
    // A normal wave ends once its clock passes m_nWaveLength, 400 seconds by default. The extra
    // groups and the boss title are switched off with it, so neither can come in while the fish
    // are leaving.
    if (fishes->m_eState == kWavePlaying && m_fWaveTime > static_cast<float>(m_nWaveLength)) {
        fishes->setFishMgrState(kWaveLeaving);
        m_bGroupTimerOn = m_bBossTitleOn = false;
    } else if (fishes->m_eState == kWaveEmpty) {
        m_fWaveTime = m_fGroupTime = m_fBossTitleTime = 0;
        fishes->setFishMgrState(kWaveTideRequested);
    } else if (fishes->m_eState == kWaveReleasing) {
        // Holds both clocks at zero for as long as the release lasts, so the wave's length is
        // counted from its end.
        m_fWaveTime = m_fGroupTime = 0;
    }
}

/// In nearly empty water the simulated players rest, unless their double time is running out.
void CSceneManager::updateNpcSeats(float dt) {
    CPlayerManager& seats = CPlayerManager::getSingleton();
    const int fishCount = CFishManager::getSingletonPtr()->FishInScreenNum();
    // With 13 fish or more the seats get their normal update. With 12 or fewer that update is
    // skipped, and only a seat in double time fires, on every frame.
    if (fishCount > kFewFish) return seats.updateNpcFire(dt, fishCount);
    for (const enPlayerID seat : kNpcSeats) {
        if (CFort* fort = seats.getPlayer(seat); fort->m_nCOMType == kCOMDoubleTime) fort->onFire();
    }
}

// Entering and leaving

void CSceneManager::GoToGame() {
    CUIManager* hud = CUIManager::getSingletonPtr();
    hud->m_fNpcWaitTime = 0;
    hud->m_vecNpcSeatOut.clear();
    hud->m_vecNpcSeatIn = {kSeatLeft, kSeatRight};

    StatiHelper::sendCriticalPathdata(kPathStartPlay);
    // From here on update runs the whole room and not just the music.
    m_bInGame = true;
    CGlobal::getSingleton().m_bInInterface = false;
    // The delay runs on a tagged node of its own, so that UiToInterface can cancel the callback by
    // removing the node.
    addNode(m_pGameLayer)
        .tag(kTitleNodeTag)
        .run(sequence(delay(kTitleDelay), call([this] { titleCallback(); }), removeSelf()));
    fadeLobbyFish(fadeOut(0.5f));
    playSound(kSoundEnter);
    CFishManager::getSingletonPtr()->ReappearsFish();

    for (const enPlayerID seat : kAllSeats) prepareCannons(seat);
    hud->MapTurnTableDiaNum(currentRoom());
    const stPlayerData& player = CDataMgr::player();
    if (gameConfig().isBarrage && player.m_strSwitchWM == "1" && player.level > 1) hud->setBarrageShow();
    CPlayerManager::getSingleton().resume();
    reportRoom(kStatAction);
    hud->setProgressNum();
    CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->placeLockButtonInRoom();
}

void CSceneManager::titleCallback() {
    CUIManager* hud = CUIManager::getSingletonPtr();
    hud->showAllUIVisible();
    const stPlayerData& player = CDataMgr::player();
    // Both conditions must hold: with no fish maximum set, day 3 of 5 opens the task, while day 5
    // of 5 does not.
    if (player.nTowerTaskFishMax <= 0 && player.nTowerTaskFreeDayNum < player.m_nTowerTaskDayMax) {
        hud->m_pTowerTask->TaskOpen();
        hud->m_pTowerTask->OpenStampEff();
    }
}

void CSceneManager::UiToInterface(bool silent) {
    CUIManager* hud = CUIManager::getSingletonPtr();
    CFishManager* fishes = CFishManager::getSingletonPtr();
    if (!silent) reportRoom(kStatOtherAction);

    if (fishes->m_pBossFish) fishes->m_pBossFish->m_bBossOnStage = false;
    m_bInGame = false;
    // Leaving within the first second must not bring the room's panels up over the lobby.
    m_pGameLayer->removeChildByTag(kTitleNodeTag);
    // A catch's banner still on show goes with the room, rather than stay a few seconds over the lobby's cards.
    for (Node* node : m_pGameLayer->children()) {
        if (node->tag() == kRoomPopupTag) node->removeFromParent();
    }
    hud->m_bNpcOn = false;
    hud->setAutoFire(true);
    hud->BossShowTit(false);

    fishes->unUpdateLoadFish();
    fishes->recover(true);
    StopShakeTheScreen();
    stopLianSuoEffect();
    if (hud->m_pBarrageLayer) hud->m_pBarrageLayer->removeFromParent();
    hud->m_pBarrageLayer = nullptr;
    // The clocks stand still in the lobby and GoToGame does not reset them, so without this the
    // next room would go on from the old times.
    m_fWaveTime = m_fGroupTime = m_fBossTitleTime = 0;
    m_bGroupTimerOn = m_bBossTitleOn = m_bChainGoOn = false;
    putCannonsAway();

    // A silent exit also leaves the lobby fish as GoToGame faded it.
    if (!silent) {
        fadeLobbyFish(fadeIn(2));
        sendContestResult();
    }
    hud->hideAllUIVisible();
    hud->m_bNextMapTimerOn = false;
    hud->m_pTreasureMap->setDrawVisible(false);
    // While this is set, touchBegan turns touches away before they can aim or fire.
    CGlobal::getSingleton().m_bInInterface = true;

    ClassicalMode* lobby = ClassicalMode::getSingletonPtr();
    lobby->levelSpecial();
    for (const enPlayerID seat : kNpcSeats) hud->setWaitIconVisible(seat, false);
    CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->releaseUnLockScorll();
    lobby->removeBlackLoad();
    CDataMgr::instance().m_bEduOn = false;
    CDataMgr::instance().m_nEduNext = kTeachNone;
}

/// The fish that swims behind the lobby.
void CSceneManager::fadeLobbyFish(Action fade) {
    constexpr int kFadeAction = 1;
    if (Node* fish = m_pGameLayer->child(kHudTagSwimFish)) {
        // Both fades use the same action number, so a new one replaces the one still running.
        // Leaving within half a second of entering would otherwise have the fish fading out and in
        // at once.
        fish->stopAction(kFadeAction);
        fish->run(std::move(fade), kFadeAction);
    }
}

void CSceneManager::sendContestResult() {
    // The order matters: the flag is read and cleared only while a contest is running, and
    // clearing it means one setting of the flag sends at most one result.
    if (!isActivityType(kActivityContest) || !std::exchange(CDataMgr::instance().m_bSkillCoolDown, false)) return;
    const int score = CDataMgr::player().m_nAllScore.value();
    const auto seconds = static_cast<int>(CFishManager::getSingletonPtr()->m_fGameTime);
    CJniMgr::sendNetMsg(kMsgContestResult,
                        format("{\"A1\":%d, \"A2\":%d, \"A3\":\"%s\"}", setActivityID(kActivityContest, false), score,
                               CGlobal::getMatchData(score, seconds)));
}

// The still background

void CSceneManager::changeLevel(int id, bool now, bool fade) {
    // RGB565 has no alpha, which an opaque background does not need. The default goes back to
    // RGBA4444 once the image is set or its background load has been requested, so that later
    // textures keep their transparency.
    textures().setDefaultFormat(PixelFormat::kRGB565);
    m_bFadeMap = fade;
    // An index outside the rooms, such as -1 or kRoomCount, falls back to room 0.
    m_nMapIndex = id >= 0 && id < kRoomCount ? id : 0;
    m_sMapFile = CGlobal::relativePath(format("bg/Background_00%d.jpg", m_nMapIndex));
    if (now) return callFuncChangeLevel();

    // The texture only tells whether the load worked; the file shown is whatever m_sMapFile names
    // by then. A failed load leaves the old background in place.
    textures().loadAsync(m_sMapFile, guard(m_pGameLayer, [this](const TexturePtr& texture) {
                             if (texture) callFuncChangeLevel();
                         }));
    textures().setDefaultFormat(PixelFormat::kRGBA4444);
}

void CSceneManager::callFuncChangeLevel() {
    if (!m_pGameLayer) return;
    auto* background = m_pGameLayer->child<Sprite>(kBackgroundTag);
    if (!background) {
        background = add(m_pGameLayer, make<Sprite>()).z(kBackgroundZ).tag(kBackgroundTag);
    } else if (m_bFadeMap) {
        // For the cross-fade a second sprite takes over the old frame and fades out in 1.25
        // seconds, while the tagged background changes at once. The frame has to be copied before
        // setFile replaces it. A first background has nothing to fade from.
        auto old = add(m_pGameLayer, make<Sprite>()).z(kBackgroundZ).tag(kOldBackgroundTag);
        old->setFrame(background->frame());
        stretchOverScreen(old);
        old->run(sequence(fadeOut(1.25f), removeSelf()));
    }
    background->setFile(m_sMapFile);
    stretchOverScreen(background);
    textures().setDefaultFormat(PixelFormat::kRGBA4444);
}

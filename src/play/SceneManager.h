#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "foundation/PlayerID.h"
#include "play/FishType.h"
#include "play/FortTypes.h"

/// What `CSceneManager::playBonus` pops up in front of a seat.
enum enBonusKind : int { kBonusHighFish = 0, kBonusCritical = 1, kBonusRing = 2 };

/// The controller of a running room: its clocks, the player's aim, entering and leaving, and the level's
/// music, popups and screen effects. It also answers questions about the table of running activities.
/// A singleton that the play layer builds, drives and releases.
class CSceneManager {
public:
    /// The catch banners that pop up before the seats.
    static constexpr int kRoomPopupTag = 9301;

    static CSceneManager* getSingletonPtr();
    static void purgeRelease();

    // Life of a room (SceneManager.cpp)
    void init(engine::Node* gameLayer);
    void update(float dt);
    void GoToGame();
    /// A `silent` exit reports no statistic and no contest result.
    void UiToInterface(bool silent);
    void resume();
    void clear();
    void InitBossShowTit();
    /// The still background of the editions that have no scrolling map.
    void changeLevel(int id, bool now, bool fade);

    // The player's touches (SceneTouches.cpp)
    bool touchBegan(const engine::Touches& touches);
    void touchMoved(const engine::Touches& touches);
    void touchEnded(const engine::Touches& touches);

    // The table of running activities (ActivityTable.cpp)
    bool isActivityType(int type) const;
    int setActivityIndex(int type) const;
    int setActivityID(int type, bool current) const;
    void setActivityData();
    bool isActivityEnd(int activityID);

    // Music and voices (SceneVoices.cpp)
    void playGameVoice(int score, int payout, int tickets, int kind, enPlayerID seat);
    void callFuncGameVoice();
    void callFuncGoldVoice();
    void callFuncEffectVoice();
    void callFuncSkillVoice();
    void callFuncJiNengVoice();

    // Popups (ScenePopups.cpp)
    void playBonus(enBonusKind kind, int amount, enPlayerID seat, int type, int count, bool flag);
    void FishFrag(int kind, enPlayerID seat);

    // Fountains, shakes and flashes (SceneEffects.cpp)
    void runMoneyEffect(enPlayerID seat, float seconds);
    void runDiamondEffect(enPlayerID seat, float seconds);
    void moneyBonusEffect(enPlayerID seat);
    void playBonusEffect(enPlayerID seat);
    void PlayShakeTheScreen(int times, float amplitude);
    void StopShakeTheScreen();
    void runBossEffect(engine::Vec2 point, enFishType kind);
    void runBossEffect2();
    void playBossDeadEffect(enPlayerID seat);
    void runBoomEffect(engine::Vec2 point);
    void runKillBigFishEff(enPlayerID seat, engine::Vec2 point, enBullSourcse source);
    void playTurntableEffect();
    void stopTurntableEffect();
    void playLianSuoEffect();
    void stopLianSuoEffect();

    bool m_bInGame = false;
    bool m_bFiring = false;  ///< a touch is held in the play area, or auto fire is on
    bool m_bAutoFire = false;
    bool m_bTouching = false;
    engine::Vec2 m_ptTouch;
    bool m_bBossKilled = false;
    bool m_bGroupTimerOn = true;
    bool m_bBarrageOn = true;
    bool m_bChainGoOn = true;
    bool m_bPopupOnScene = false;  ///< the next ring popup goes above every layer
    bool m_bFadeMap = true;
    int m_nMapIndex = 0;
    engine::Weak<engine::Node> m_pGameLayer;
    engine::Weak<engine::Node> m_pEffectNode;

private:
    /// The effect manager's particle ids.
    enum Particle : int {
        kParticleBoom = 1,
        kParticleBonusFish = 2,
        kParticleCoins = 3,
        kParticleBigKill = 4,
        kParticleDiamonds = 5,
        kParticleBoomSparks = 6,
        kParticleCount = 7,
    };

    void updateAutoOnFire();
    void updateBossTitle(float dt);
    void updateNpcLevels(float dt);
    void updateExtraGroups(float dt);
    void updateWave(float dt);
    void updateNpcSeats(float dt);
    void NpcCutFort(enPlayerID seat);
    void titleCallback();
    void fadeLobbyFish(engine::Action fade);
    void sendContestResult();
    void callFuncChangeLevel();

    void aimAt(const engine::Touches& touches);

    void updateGameMusic();
    void playAnnouncer();
    void speak(int sound, float seconds, void (CSceneManager::*reopenGate)());

    void playRingBonus(int coupons, enPlayerID seat, int star, int coins, bool isMoney);
    void playCriticalBonus(int amount, enPlayerID seat, int type);
    void playHighFishBonus(int amount, enPlayerID seat, int type, int count);
    void playBubble(engine::Node* icon);

    void initEffects();
    void runFountain(Particle id, enPlayerID seat, float seconds);
    void fadeBonusEffect(engine::Node* fish);
    void removeBonusEffect(engine::Node* fish);
    void callFuncBossDeadEffect();
    void callFuncBossDeadEffectEnd();
    engine::Node* addFlash(const char* image, int tag);
    void runRedFlash(const char* image, int tag, int times);
    void callFuncBossRad(engine::Node* flash);

    static std::unique_ptr<CSceneManager> s_pSceneMgr;

    std::array<engine::Weak<engine::Particles>, kParticleCount> m_pParticle;
    engine::Weak<engine::Node> m_pBossDeadNode;
    float m_fPlayTime = 0;
    float m_fWaveTime = 0;
    int m_nWaveLength = 400;  ///< seconds after which a normal wave ends
    float m_fGroupTime = 0;
    bool m_bSecondGroup = false;
    float m_fBossTitleTime = 0;
    bool m_bBossTitleOn = false;
    std::string m_sMapFile;
    int m_nGameVoice = 200;
};

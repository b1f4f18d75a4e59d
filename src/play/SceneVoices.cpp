// The room's music and the announcer.

#include "activities/TreasureMap.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "play/Fish.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kCatchesToInterrupt = 5;

bool isHighValueFish(enFishType kind) {
    return kind == kFishLv08 || kind == kFishLv09 || kind == kFishLv10 || kind == kFishLv12;
}

/// The last of the announcer's lines that the edition has; 0 for an unknown edition.
int lastAnnouncerVoice() {
    if (edition.is(Edition::kTeResFan)) return 230;
    if (edition.isTeVi()) return 235;
    return edition.isMo() ? kVoiceAnnouncerLast : 0;
}

}  // namespace

void CSceneManager::updateGameMusic() {
    const CFishManager* fishes = CFishManager::getSingletonPtr();
    // The first match wins: a special weapon, the boss, the tide, the treasure, then the room's
    // own music. The weapon and the boss count only in a room, and a pending tide already ends the
    // boss music.
    int music = roomMusic(m_nMapIndex);
    if (m_bInGame && CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->m_nCOMType != kCOMNone) {
        music = kMusicWeapon;
    } else if (m_bInGame && fishes->m_pBossFish && fishes->m_pBossFish->m_bBossOnStage && !fishes->m_bTidePending) {
        music = kMusicBoss;
    } else if (fishes->m_eState == kWaveTide) {
        music = kMusicTide;
    } else if (g_bIsGetTreasure) {
        music = kMusicTreasure;
    }

    CSoundManager& sound = CSoundManager::getSingleton();
    // This runs every frame, so without the test the track would start again each time.
    if (music == sound.m_nCurMusic) return;
    sound.stopMusic();
    sound.playMusic(music);
}

void CSceneManager::playGameVoice(int score, int payout, int tickets, int kind, enPlayerID seat) {
    const enFishType fish{kind};
    if (isHighValueFish(fish)) {
        playBonus(kBonusHighFish, payout, seat, kind, score, true);
    } else if (isCouponFish(fish)) {
        // The last number is shown only when tickets is 0. The kind lands in the star argument,
        // which the ring does not use when flag is true.
        playBonus(kBonusRing, tickets, seat, kind, fish == kFishCallTicket ? score : payout, true);
    } else if (fish == kFishBonus || fish == kFishBoss) {
        playBonus(kBonusCritical, payout, seat, kind, score, true);
    }
    // Called for every catch, since FishFrag itself returns for anything but a line fish.
    FishFrag(kind, seat);
    if (isCouponFish(fish) || isLineFish(fish)) playAnnouncer();
}

void CSceneManager::playAnnouncer() {
    CGlobal& global = CGlobal::getSingleton();
    // After five catches that stayed silent, the sixth opens the announcer's own gate by force.
    // The four other gates can still keep it quiet.
    if (++global.m_nCatchVoiceCount > kCatchesToInterrupt && !global.m_bGameVoiceFree) {
        global.m_nCatchVoiceCount = 0;
        global.m_bGameVoiceFree = true;
    }
    if (!global.m_bGameVoiceFree || !global.m_bSkillVoiceFree || !global.m_bEffectVoiceFree || !global.m_bZbVoiceFree ||
        !global.m_bJiNengVoiceFree) {
        return;
    }

    global.m_nCatchVoiceCount = 0;
    // In an unknown edition the last line is 0, so no new one is drawn and m_nGameVoice keeps its
    // value, 200 at the start.
    if (const int last = lastAnnouncerVoice()) m_nGameVoice = SmallTools::RandomRange(kVoiceAnnouncerFirst, last);
    global.m_bGameVoiceFree = false;
    speak(m_nGameVoice, 2.5f, &CSceneManager::callFuncGameVoice);
}

// The caller closes its gate first, and reopenGate opens it after the given seconds. That time is
// fixed and does not follow the real length of the sound.
void CSceneManager::speak(int sound, float seconds, void (CSceneManager::*reopenGate)()) {
    playSound(sound);
    m_pGameLayer->run(sequence(delay(seconds), call([this, reopenGate] { (this->*reopenGate)(); })));
}

void CSceneManager::callFuncGameVoice() {
    CGlobal::getSingleton().m_bGameVoiceFree = true;
}

void CSceneManager::callFuncGoldVoice() {
    CGlobal::getSingleton().m_bGoldVoiceFree = true;
}

void CSceneManager::callFuncEffectVoice() {
    CGlobal::getSingleton().m_bEffectVoiceFree = true;
}

void CSceneManager::callFuncSkillVoice() {
    CGlobal::getSingleton().m_bSkillVoiceFree = true;
}

void CSceneManager::callFuncJiNengVoice() {
    CGlobal::getSingleton().m_bJiNengVoiceFree = true;
}

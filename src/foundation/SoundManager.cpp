/*
 * Maps sound ids to .ogg paths and hands playback to the engine's audio. loadSound fills the map
 * and the preload list row by row, and the loading thread then walks that list, so the rows must
 * all be in before it starts. Muting refuses new effects but leaves music running at volume 0.
 */
#include "foundation/SoundManager.h"

#include "foundation/Edition.h"
#include "foundation/FileRecords.h"
#include "foundation/Global.h"

using engine::audio;

namespace {

constexpr int kTypeEffect = 1;
constexpr float kMusicVolume = 0.5f;

/// The announcer's voices are many and seldom heard, so they load on first use. Some editions preload nothing.
bool editionPreloads(int id) {
    if (edition.isTe()) return id < kVoiceAnnouncerFirst || id > kVoiceAnnouncerLast;
    if (edition.is(Edition::kMoRes, Edition::kNeRes, Edition::kPuRes, Edition::kSuRes)) {
        return id < kVoiceAnnouncerFirst || id >= kVoiceAnnouncerLast;
    }
    return false;
}

}  // namespace

CSoundManager& CSoundManager::getSingleton() {
    static CSoundManager manager;
    return manager;
}

void CSoundManager::loadSound(const stSoundInfo& row) {
    const std::string path = CGlobal::relativePath("sound/") + row.name + ".ogg";
    m_mapSound[row.id].m_sPath = path;
    if (row.type == kTypeEffect && row.bload && editionPreloads(row.id)) m_vecPreload.push_back(path);
    // This one is loaded at once, in the caller's thread, instead of waiting for its turn in the
    // list.
    if (row.id == kSoundEnter) audio().preloadEffect(path);
}

void CSoundManager::startLoadingThread() {
    m_preloader = std::jthread([this](const std::stop_token& stop) { ThreadLoadSound(stop); });
}

// The stop request is looked at between files, so stopping waits at most for the file in hand.
void CSoundManager::ThreadLoadSound(const std::stop_token& stop) {
    for (int i = 0; i < static_cast<int>(m_vecPreload.size()) && !stop.stop_requested(); ++i) preload(i);
}

void CSoundManager::preload(int i) {
    if (i >= 0 && i < static_cast<int>(m_vecPreload.size())) audio().preloadEffect(m_vecPreload[i]);
}

void CSoundManager::stopLoadingThread() {
    // Assigning an empty jthread asks the old one to stop and joins it, so the worker has ended
    // when this returns.
    m_preloader = {};
}

void CSoundManager::playEffect(int id, bool loop) {
    const auto sound = m_mapSound.find(id);
    if (m_bClose || sound == m_mapSound.end()) return;
    // A second play of the same id overwrites the handle, after which stopEffect reaches only the
    // newer instance.
    sound->second.m_nHandle = audio().playEffect(sound->second.m_sPath, loop);
}

void CSoundManager::stopEffect(int id) {
    if (const auto sound = m_mapSound.find(id); sound != m_mapSound.end()) audio().stopEffect(sound->second.m_nHandle);
}

void CSoundManager::playMusic(int id, bool loop) {
    const auto sound = m_mapSound.find(id);
    if (sound == m_mapSound.end()) return;
    // Recorded even while sound is off.
    m_nCurMusic = id;
    audio().playMusic(sound->second.m_sPath, loop);
}

void CSoundManager::stopMusic() {
    audio().stopMusic();
}

void CSoundManager::pauseMusic() {
    audio().pauseMusic();
}

void CSoundManager::resumeMusic() {
    audio().resumeMusic();
}

void CSoundManager::pauseAllSound() {
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void CSoundManager::resumeAllSound() {
    audio().resumeMusic();
    audio().resumeAllEffects();
}

void CSoundManager::closeSound(bool off) {
    m_bClose = off;
    if (off) audio().stopAllEffects();
    audio().setMusicVolume(off ? 0 : kMusicVolume);
}

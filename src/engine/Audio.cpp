/*
 * Plays music and effects through SDL_mixer and keeps its own record beside it: decoded effects by
 * path, play counts, and the last handle given to each channel. An effect is decoded on its first
 * use or by a preload from another thread, which is why that cache has locks and the other records
 * have none. Nothing sounds until `open` succeeds, but the music's path and volume and the play
 * counts are kept even so. `end` stops the sounds and drops the chunks before it closes the
 * device.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "engine/Everlasting.h"
#include "engine/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Both the number of mixer channels and the size of `handles`, which is indexed by channel; the
// two must stay equal.
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

using Chunk = std::shared_ptr<Mix_Chunk>;

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of the mixer's 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

struct Audio::State {
    /// Held while an effect is decoded, so that the device is not closed under it. Taken before `effectsMutex`.
    std::mutex decoderMutex;
    bool open = false;
    std::mutex effectsMutex;
    /// Null for an effect that cannot be played.
    std::map<std::string, Chunk> effects;

    // The handle of the last effect on each channel, 0 where none has played yet.
    std::array<unsigned, kChannels> handles{};
    unsigned lastHandle = 0;
    std::map<std::string, int> plays;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::string musicPath;
    float musicVolume = 1;

    Chunk effect(const std::string& path) {
        // A cached effect needs only the short lock, so playing it does not wait for another one
        // that is being decoded.
        if (const std::scoped_lock lock(effectsMutex); effects.contains(path)) return effects[path];

        const std::scoped_lock decoding(decoderMutex);
        const std::string file = files().fullPath(path);
        Mix_Chunk* decoded = open ? Mix_LoadWAV(file.c_str()) : nullptr;
        // With the device closed nothing can be decoded, so only a file that is not there counts
        // as missing.
        if (open ? !decoded : file.empty()) noteMissing(path);
        const std::scoped_lock lock(effectsMutex);
        // Two threads may have decoded the same path in turn. The first entry stays, and the
        // second chunk is freed here.
        return effects.try_emplace(path, decoded ? Chunk(decoded, Mix_FreeChunk) : nullptr).first->second;
    }
};

Audio& audio() {
    return everlasting<Audio>();
}

Audio::Audio() : m_state(std::make_unique<State>()) {}

Audio::~Audio() = default;

void Audio::open() {
    const std::scoped_lock lock(m_state->decoderMutex);
    m_state->open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (m_state->open) Mix_AllocateChannels(kChannels);
}

void Audio::end() {
    stopMusic();
    stopAllEffects();
    // Waits for a decode in progress. Later ones find `open` false and do not touch the mixer.
    const std::scoped_lock lock(m_state->decoderMutex, m_state->effectsMutex);
    m_state->effects.clear();
    if (!std::exchange(m_state->open, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& path, bool loop) {
    // Must come before the path is set, since it clears the path.
    stopMusic();
    m_state->musicPath = path;
    const std::string file = files().fullPath(path);
    if (m_state->open) m_state->music.reset(Mix_LoadMUS(file.c_str()));
    if (m_state->open ? !m_state->music : file.empty()) noteMissing(path);
    // For music the number is that of plays, so 1 is once; for effects below it is that of
    // repeats, so once is 0.
    if (m_state->music) Mix_PlayMusic(m_state->music.get(), loop ? kEndlessly : 1);
}

void Audio::stopMusic() {
    // Freeing the music also halts it.
    m_state->music.reset();
    m_state->musicPath.clear();
}

void Audio::pauseMusic() {
    if (m_state->open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_state->open) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    m_state->musicVolume = volume;
    if (m_state->open) Mix_VolumeMusic(mixerVolume(volume));
}

float Audio::musicVolume() const {
    return m_state->musicVolume;
}

const std::string& Audio::currentMusic() const {
    return m_state->musicPath;
}

unsigned Audio::playEffect(const std::string& path, bool loop) {
    // Counted before the effect is looked up, so that silent and missing ones count too.
    ++m_state->plays[path];
    const unsigned handle = ++m_state->lastHandle;
    if (const Chunk chunk = m_state->effect(path)) {
        const int channel = Mix_PlayChannel(kAllChannels, chunk.get(), loop ? kEndlessly : 0);
        // The channel is negative when all are busy. The effect is then dropped, and its handle
        // matches no channel.
        if (channel >= 0) m_state->handles[channel] = handle;
    }
    return handle;
}

void Audio::stopEffect(unsigned handle) {
    // A newer effect on the same channel has overwritten the handle, so an old handle cannot stop
    // it. Handle 0 is ruled out below because it would match a channel not yet used.
    const auto channel = std::ranges::find(m_state->handles, handle);
    if (m_state->open && handle != 0 && channel != m_state->handles.end()) {
        Mix_HaltChannel(static_cast<int>(channel - m_state->handles.begin()));
    }
}

void Audio::stopAllEffects() {
    if (m_state->open) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (m_state->open) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (m_state->open) Mix_Resume(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
    if (m_state->open) Mix_Volume(kAllChannels, mixerVolume(volume));
}

void Audio::preloadEffect(const std::string& path) {
    m_state->effect(path);
}

int Audio::timesPlayed(const std::string& path) const {
    const auto found = m_state->plays.find(path);
    return found == m_state->plays.end() ? 0 : found->second;
}

}  // namespace engine

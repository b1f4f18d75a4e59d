#pragma once

#include <memory>
#include <string>

namespace engine {

/// Music and sound effects from .ogg files. Until it is opened, and with no audio device, it is silent; a missing
/// sound is recorded either way. Game thread only, except `preloadEffect`.
class Audio {
public:
    Audio();
    ~Audio();

    /// The platform calls it before the launch.
    void open();
    /// Stops everything and closes the device.
    void end();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const;
    /// The file playing or paused; empty for none.
    const std::string& currentMusic() const;

    /// Returns a handle, never 0, for `stopEffect`.
    unsigned playEffect(const std::string& path, bool loop);
    /// Does nothing when that effect is over.
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    /// Safe from any thread, also during and after `end`.
    void preloadEffect(const std::string& path);
    /// How often the file was played, heard or not.
    int timesPlayed(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Audio& audio();

}  // namespace engine

/*
 * Plays sounds into a raw file in the sandbox and listens by reading its bytes. Each test changes
 * what plays and then calls isSounding(), which waits for fresh output. Silence is a second of
 * zero bytes.
 */
#include <thread>

#include "engine/EngineTest.h"

using namespace engine;

namespace {

/// The mixer's output goes to a file, as fast as it can be mixed.
struct Sounding : EngineTest {
    Sounding() {
        // Set before open(), as SDL reads them when it starts its audio.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (assets.path() / "out.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        audio().open();
    }
    ~Sounding() override { audio().end(); }

    /// Whether anything sounds in a second of output, half a second from now.
    bool isSounding() const {
        constexpr std::size_t kSecond = 44100 * 4;
        // Skips half a second so that output mixed before the last change does not count.
        const std::size_t from = assets.read("out.raw").size() + kSecond / 2;
        std::string output;
        while ((output = assets.read("out.raw")).size() < from + kSecond) std::this_thread::yield();
        return output.substr(from, kSecond).find_first_not_of('\0') != std::string::npos;
    }
};

}  // namespace

TEST_F(Sounding, ALoopSoundsUntilItsOwnHandleIsStoppedAndRestsWhilePaused) {
    const std::string beam = "teResEn/sound/beam.ogg";
    std::thread([&] { audio().preloadEffect(beam); }).join();
    EXPECT_FALSE(isSounding());

    const unsigned stale = audio().playEffect(beam, true);
    audio().stopEffect(stale);
    const unsigned loop = audio().playEffect(beam, true);
    // The old handle must not stop the new loop, even if both used the same channel.
    audio().stopEffect(stale);
    EXPECT_TRUE(isSounding());
    audio().pauseAllEffects();
    EXPECT_FALSE(isSounding());
    audio().resumeAllEffects();
    EXPECT_TRUE(isSounding());
    audio().stopEffect(loop);
    EXPECT_FALSE(isSounding());
}

TEST_F(Sounding, MusicKeepsItsVolumeFromOnePieceToTheNext) {
    audio().setMusicVolume(0);
    audio().playMusic("teResEn/sound/music_tide.ogg", true);
    EXPECT_FALSE(isSounding());
    audio().setMusicVolume(0.5f);
    EXPECT_TRUE(isSounding());
}

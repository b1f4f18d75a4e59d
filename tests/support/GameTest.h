#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/SceneQuery.h"
#include "foundation/DataMgr.h"
#include "support/Playing.h"
#include "support/RecordingJava.h"
#include "support/Sandbox.h"

/// Boots the real game on the baked assets without drawing, with a recording Java side and a clock of its own.
///
/// The game is booted in stages, `launch` to `enterRoom`; each runs those before it that the test has not. So a test
/// sets `setup` or writes a save file first, changes `player()` or the configuration after `launch`, and goes on as far
/// as it needs. The game is made of singletons: one test, one process.
class GameTest : public testing::Test {
public:
    /// How a run of the game ends: by closing the window, which saves and tears the game down, or by a kill.
    enum class Ending { kQuit, kKill };

protected:
    struct Setup {
        std::string edition = "teResEn";
        engine::Size window{960, 640};
        long seed = 1;
    };

    GameTest();
    ~GameTest() override;

    /// Reads the data files and the save file; the first screen is up. False when the game refuses to start.
    bool launch();
    /// To the title screen. When no answer has come by then, the log-in is answered with "no server".
    void finishLoading();
    /// Through the title into the lobby, past the first tutorial, the daily reward and the offers.
    void enterLobby();
    /// Into a room whatever its entry rules, until the HUD is in.
    void enterRoom(int room = 0);
    /// As after a log-in today, without its answer's effects on the save data.
    void goOnline();
    /// Hands the game a server message and lets a frame apply it.
    void answer(int id, const std::string& json);

    /// Plays an earlier run in a child process, from its launch through `play` to its end. Its save file stays in
    /// `home` for this test's own launch, which is the next one, an hour after the earlier one began. Returns what
    /// `play` returned; the test fails when the earlier run fails.
    std::string playEarlierRun(const std::function<std::string()>& play, Ending ending);

    /// Plays a whole run in a child process, from its launch through `play`, and returns what `play` returned; nothing
    /// when the run was killed, as CDataMgr::s_nEndAtSave kills it. Its save file stays in `home`. This test's own
    /// process does not launch the game, so that it can play one run after another.
    std::optional<std::string> playChildRun(const std::function<std::string()>& play);

    static stPlayerData& player() { return CDataMgr::player(); }
    /// The value of a key in the save file as it is on disk.
    std::string saved(const std::string& key) const;
    engine::Application& app() { return *m_app; }

    Setup setup;
    RecordingJava java;
    /// Holds the save file. Files written under "assets/" in it are found before the baked ones.
    Sandbox home;

private:
    enum class Stage { kNew, kLaunched, kTitle, kLobby };

    std::unique_ptr<engine::Application> m_app;
    Stage m_stage = Stage::kNew;
};

/// For tests that take the way an earlier run ends as their parameter.
#define INSTANTIATE_FOR_EVERY_ENDING(suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Endings, suite, testing::Values(GameTest::Ending::kQuit, GameTest::Ending::kKill), \
                             [](const auto& info) { return info.param == GameTest::Ending::kQuit ? "Quit" : "Kill"; })

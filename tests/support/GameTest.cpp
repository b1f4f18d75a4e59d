/*
 * Drives the whole game from a test: it starts the app under a controlled clock, stands in for the
 * Java side and the server, and walks through loading and the lobby into a room. The stage records
 * how far the game has come, and each step first calls the one before it, so a test may ask for a
 * room directly. Earlier runs are played in forked children, which leave their files in the shared
 * home directory for the launch that follows.
 */
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "dialogs/BoardDlgId.h"
#include "foundation/AppDelegate.h"
#include "foundation/Global.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetManager.h"
#include "foundation/SceneTag.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/LoginLayer.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

/// 2026-03-10 12:00:00 UTC.
constexpr std::time_t kLaunchTime = 1773144000;
// The same moment as kLaunchTime, written as the server would send it; the two must change
// together.
constexpr const char* kLaunchDate = "2026-03-10 12:00:00";
/// From the start of an earlier run to the launch after it.
constexpr int kHoursBetweenRuns = 1;

}  // namespace

// The clock and the time zone are fixed before the app exists, so nothing in the game starts from
// the real time.
GameTest::GameTest() {
    setenv("TZ", "UTC", 1);
    engine::clock().takeControl();
    engine::clock().set(kLaunchTime);
    JavaSide::install(&java);
}

// The scene goes before the app, with a frame ended after each. The Java side is removed last, so
// that calls made during teardown still reach it.
GameTest::~GameTest() {
    director().runScene(nullptr);
    endFrame();
    m_app.reset();
    endFrame();
    JavaSide::install(nullptr);
}

bool GameTest::launch() {
    static bool launchedInThisProcess = false;
    // The flag is set even if the launch then fails, so a second attempt in the same process
    // always throws.
    if (std::exchange(launchedInThisProcess, true))
        throw std::logic_error("one launch a process: run one test at a time");
    m_stage = Stage::kLaunched;
    // The test's own assets are listed first, then those of the edition, then the common ones.
    files().setAssetRoots({home.path() / "assets", bakedAssets() / "editions" / setup.edition, bakedAssets()});
    files().setWritableDirectory(home.path());
    director().setWindowSize(setup.window);
    engine::clock().setRandomSeed(setup.seed);
    m_app = std::make_unique<AppDelegate>();
    return m_app->launch();
}

void GameTest::finishLoading() {
    if (m_stage == Stage::kNew && !launch()) throw std::runtime_error("the game did not launch");
    // Past the launched stage there is nothing left to load, so later calls return here and
    // callers need not check.
    if (m_stage != Stage::kLaunched) return;
    m_stage = Stage::kTitle;
    runUntil([&] { return !java.bodies(kMsgLogin).empty(); });
    step();
    // Unless a message has already arrived, the login request is answered with "no server", so
    // that loading can finish offline.
    if (!g_bHasGetANetMsg) native::receiveNetMsg(kMsgLoginRes, format(R"({"res":%d})", kResNoServer));
    if (!runUntil([] { return !CGlobal::getSingleton().m_bLoading; })) throw std::runtime_error("loading did not end");
    closeMessageBox();
    step();
}

void GameTest::enterLobby() {
    finishLoading();
    if (m_stage != Stage::kTitle) return;
    m_stage = Stage::kLobby;
    // A count already saved is kept, and only one below 1 is raised.
    player().nEnterUiNum = std::max(1, player().nEnterUiNum);
    player().daily = 1;
    CGlobal::m_bLoginBonus = false;
    CGlobal::screen<CLoginLayer>(kTagLoginLayer)->enterToMenuUI();
    runUntil([] { return !CGlobal::screen<CLoginLayer>(kTagLoginLayer); });
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
    runFor(1);
}

// May be called again after a room was left: the stage is then still the lobby, and enterLobby()
// returns at once.
void GameTest::enterRoom(int room) {
    enterLobby();
    ClassicalMode& lobby = *ClassicalMode::getSingletonPtr();
    lobby.m_nCurMap = room;
    lobby.m_nEnterState = kEnterByCard;
    lobby.levelSpecial();
    if (!runUntil([] { return CSceneManager::getSingletonPtr()->m_bInGame; }))
        throw std::runtime_error("no room began");
    runFor(3);
}

// Loading is finished first, because it may end with the "no server" answer.
void GameTest::goOnline() {
    finishLoading();
    CGlobal::getSingleton().m_bOnline = true;
    player().m_strServerTime = kLaunchDate;
}

void GameTest::answer(int id, const std::string& json) {
    native::receiveNetMsg(id, json);
    step();
}

std::string GameTest::playEarlierRun(const std::function<std::string()>& play, Ending ending) {
    const std::optional<std::string> result = playChildRun([&] {
        std::string played = play();
        // Only a quit shuts the app down properly; otherwise the child ends without any teardown.
        if (ending == Ending::kQuit) {
            native::exit();
            m_app.reset();
        }
        return played;
    });
    EXPECT_TRUE(result) << "the earlier run was killed";
    // The child moved only its own copy of the clock, so the parent's is put forward here by 3600
    // s.
    skipSeconds(kHoursBetweenRuns * 3600);
    return result.value_or("");
}

std::optional<std::string> GameTest::playChildRun(const std::function<std::string()>& play) {
    // A fork after the launch would copy a running game, and the child could not launch again.
    if (m_stage != Stage::kNew) throw std::logic_error("a run in a child comes before this test's launch");
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) throw std::runtime_error("no pipe");
    // Output still buffered would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        close(channel[0]);
        int status = 2;
        try {
            const std::string result = play();
            // The child's failed expectations are invisible to the parent, so they travel as the
            // exit status: 0 for success, 1 for a failure or a short write, 2 for an exception.
            status = write(channel[1], result.data(), result.size()) == std::ssize(result) && !HasFailure() ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the child's run stopped: %s\n", error.what());
        }
        std::fflush(nullptr);
        // Leaves at once, without running the destructors and exit handlers copied from the
        // parent.
        _exit(status);
    }

    // While the parent held this end open, the read below would never reach the end of the data.
    close(channel[1]);
    std::string result;
    std::array<char, 256> buffer{};
    // Read to the end before waiting: a child with more output than the pipe holds would block on
    // its write and never exit.
    for (ssize_t got; (got = read(channel[0], buffer.data(), buffer.size())) > 0;) result.append(buffer.data(), got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A killed child gives no result, which differs from an empty one; any other bad end fails the
    // test.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's run failed";
    return result;
}

std::string GameTest::saved(const std::string& key) const {
    const std::string file = home.read("gamedata.xml");
    const std::size_t tag = file.find('<' + key + '>');
    if (tag == std::string::npos) return "";
    // Skips the name and its two brackets: for the key "coin" in <coin>25</coin> the value starts
    // 6 characters after the tag and ends at the next "<".
    const std::size_t value = tag + key.size() + 2;
    return file.substr(value, file.find('<', value) - value);
}

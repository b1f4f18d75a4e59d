#include "support/GameTest.h"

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
constexpr const char* kLaunchDate = "2026-03-10 12:00:00";

}  // namespace

GameTest::GameTest() {
    setenv("TZ", "UTC", 1);
    engine::clock().takeControl();
    engine::clock().set(kLaunchTime);
    JavaSide::install(&java);
}

GameTest::~GameTest() {
    director().runScene(nullptr);
    endFrame();
    m_app.reset();
    endFrame();
    JavaSide::install(nullptr);
}

bool GameTest::launch() {
    static bool launchedInThisProcess = false;
    if (std::exchange(launchedInThisProcess, true))
        throw std::logic_error("one launch a process: run one test at a time");
    m_stage = Stage::kLaunched;
    files().setAssetRoots({home.path() / "assets", bakedAssets() / "editions" / setup.edition, bakedAssets()});
    files().setWritableDirectory(home.path());
    director().setWindowSize(setup.window);
    engine::clock().setRandomSeed(setup.seed);
    m_app = std::make_unique<AppDelegate>();
    return m_app->launch();
}

void GameTest::finishLoading() {
    if (m_stage == Stage::kNew && !launch()) throw std::runtime_error("the game did not launch");
    if (m_stage != Stage::kLaunched) return;
    m_stage = Stage::kTitle;
    runUntil([&] { return !java.bodies(kMsgLogin).empty(); });
    step();
    if (!g_bHasGetANetMsg) native::receiveNetMsg(kMsgLoginRes, format(R"({"res":%d})", kResNoServer));
    if (!runUntil([] { return !CGlobal::getSingleton().m_bLoading; })) throw std::runtime_error("loading did not end");
    closeMessageBox();
    step();
}

void GameTest::enterLobby() {
    finishLoading();
    if (m_stage != Stage::kTitle) return;
    m_stage = Stage::kLobby;
    player().nEnterUiNum = std::max(1, player().nEnterUiNum);
    player().daily = 1;
    CGlobal::m_bLoginBonus = false;
    CGlobal::screen<CLoginLayer>(kTagLoginLayer)->enterToMenuUI();
    runUntil([] { return !CGlobal::screen<CLoginLayer>(kTagLoginLayer); });
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
    runFor(1);
}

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

void GameTest::goOnline() {
    finishLoading();
    CGlobal::getSingleton().m_bOnline = true;
    player().m_strServerTime = kLaunchDate;
}

void GameTest::answer(int id, const std::string& json) {
    native::receiveNetMsg(id, json);
    step();
}

std::string GameTest::saved(const std::string& key) const {
    const std::string file = home.read("gamedata.xml");
    const std::size_t tag = file.find('<' + key + '>');
    if (tag == std::string::npos) return "";
    const std::size_t value = tag + key.size() + 2;
    return file.substr(value, file.find('<', value) - value);
}

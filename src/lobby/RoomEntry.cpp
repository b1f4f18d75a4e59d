// The ways into a room and back to the lobby, and the fades that cover them.

#include <algorithm>

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/StatiHelper.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "lobby/Rooms.h"
#include "play/GameScene.h"
#include "play/ProbabilityManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kFadeOverPlayZ = 60;
constexpr float kSlideOutSeconds = 0.5f;

bool hasNeverPlayed() {
    return CDataMgr::player().exp == 0 && CDataMgr::player().level == 0;
}

// Rooms count from 0 and the statistics from 1: room 0 is reported as level-1.
std::string statisticsName(int room) {
    return format("level-%d", room + 1);
}

}  // namespace

// The go button's way in: MoneyGoMap picks the room and enterRoom starts the fade. CardGoGame is
// the other way, with the room given by the card and checked first.
void ClassicalMode::goGame() {
    MoneyGoMap();
    enterRoom();
}

void ClassicalMode::MoneyGoMap() {
    backUIMap();
    prepareEntry(kEnterByGoButton);
    keepCardPlaces();
}

// A refused room only brings up its prompt; the current map and the enter state stay as they were.
void ClassicalMode::CardGoGame(int room) {
    const stPlayerData& player = CDataMgr::player();
    if (const auto prompt = roomRefusal(room, player.coin.value(), player.level)) {
        CUIManager::getSingletonPtr()->showBoardDlg(*prompt);
        return;
    }
    m_nCurMap = room;
    prepareEntry(kEnterByCard);
    enterRoom();
    keepCardPlaces();
}

// A newcomer's first visit always gets room 0. The count is 1 by then because gameToUi raises it
// before it calls RecoverCard.
void ClassicalMode::backUIMap() {
    const bool firstVisit = CDataMgr::player().nEnterUiNum == 1 && hasNeverPlayed();
    m_nCurMap = firstVisit ? 0 : CDataMgr::instance().getMapCondition();
}

// Needs m_nCurMap to be set already. The highest room only rises here: with 4 on record, entering
// room 2 leaves it at 4.
void ClassicalMode::prepareEntry(enEnterState how) {
    m_nEnterState = how;
    int& highestRoom = CDataMgr::player().nMapMax;
    highestRoom = std::max(highestRoom, m_nCurMap);
}

void ClassicalMode::enterRoom() {
    if (CSceneManager::getSingletonPtr()->m_bInGame) return;
    for (const enPlayerID seat : kNpcSeats) CDataMgr::seat(seat).m_nNpcState = kNpcSeated;
    levelSpecial();
}

// Only sets the target and the state and reports both rooms; the fade itself is levelSpecial's
// work and is not started here.
void ClassicalMode::nextMap() {
    StatiHelper::isStatFunc(kStatOtherAction, 0, statisticsName(m_nCurMap));
    m_nEnterState = kEnterNextRoom;
    // Never past the last room, whatever offered the step.
    m_nCurMap = std::min(m_nCurMap + 1, kRoomCount - 1);
    CDataMgr::player().nMapMax = m_nCurMap;
    StatiHelper::isStatFunc(kStatAction, 0, statisticsName(m_nCurMap));
}

// Runs the fade that fits m_nEnterState, with the map change or the return to the lobby done while
// the screen is dark. By card it takes 0.2 + 0.2 + 0.3 = 0.7 seconds, to the next room 0.2 + 0.5 +
// 1 + 0.3 = 2. There is no default case, so a new state needs a branch of its own or inTheDark
// stays empty.
void ClassicalMode::levelSpecial() {
    m_bInTransition = true;
    const Action changeMap = call([this] { MapChange(); });
    Action inTheDark;
    switch (m_nEnterState) {
        case kEnterInRoom: inTheDark = sequence(call([this] { gameToUi(); }), delay(1)); break;
        case kEnterInLobby: inTheDark = delay(0.2f); break;
        case kEnterByGoButton:
        case kEnterByCard:
            inTheDark = sequence(changeMap, delay(0.2f));
            slideOut();
            break;
        case kEnterNextRoom: inTheDark = sequence(delay(0.5f), changeMap, delay(1)); break;
    }
    // When entering from the lobby the fade lies under it, so the lobby's parts are seen sliding
    // away over the dark.
    const bool coversPlay = m_nEnterState == kEnterInRoom || m_nEnterState == kEnterNextRoom;
    m_pFadeLayer->setZ(coversPlay ? kFadeOverPlayZ : kFadeUnderLobbyZ);
    // A fade still running, as when a room is left during one, gives way to the new one.
    m_pFadeLayer->stopAllActions();
    m_pFadeLayer->run(sequence(fadeTo(0.2f, 255), inTheDark, fadeTo(0.3f, 0), call([this] { removeFadeLayer(); })));

    // These three run at once, while the fade has only been set going.
    removeBlackLoad();
    CProbabilityManager::instance().resetScorePool();
    CDataMgr::instance().getCalMapForceUpScore(true);
}

// In a window 720 high the lobby and the bottom bar go down to -360 and the top bar up to 1080.
// Each of the three slides calls removeButtom when it ends. gameToUi puts the roots back.
void ClassicalMode::slideOut() {
    const auto slide = [this](Node* root, float windowHeights) {
        const Vec2 target(0, windowHeights * Convertor::m_curSize.height);
        root->run(sequence(moveTo(kSlideOutSeconds, target), call([this] { removeButtom(); })));
    };
    slide(m_pLobbyNode, -0.5f);
    slide(m_pTopRoot, 1.5f);
    slide(m_pBottomRoot, -0.5f);
}

// Between fades the state tells where the player is. Leaving a room or fading within the lobby
// ends in the lobby, and the other three ways end in a room, so a further levelSpecial from there
// leads back to the lobby.
void ClassicalMode::removeFadeLayer() {
    m_bInTransition = false;
    const bool toLobby = m_nEnterState == kEnterInRoom || m_nEnterState == kEnterInLobby;
    m_nEnterState = toLobby ? kEnterInLobby : kEnterInRoom;
}

void ClassicalMode::MapChange() {
    // A tapped card's map is on screen already; should another map have taken its place, the room still gets its own.
    const bool mapShown = CSceneManager::getSingletonPtr()->m_nMapIndex == m_nCurMap;
    if (m_nEnterState != kEnterByCard || !mapShown) showBackground();
    if (m_nEnterState == kEnterInLobby) {
        flashRoomFrame();
    } else {
        CSceneManager::getSingletonPtr()->GoToGame();
    }
    CUIManager::getSingletonPtr()->initrandTime();
    // Updated last, because showBackground compares it with the new map in the Te edition and
    // would skip the change if both were equal already.
    m_nShownMap = m_nCurMap;
}

void ClassicalMode::showBackground() {
    if (!edition.isTe()) {
        CSceneManager::getSingletonPtr()->changeLevel(m_nCurMap, false, false);
    } else if (m_nShownMap != m_nCurMap) {
        CGlobal::getSingleton().m_pGameScene->changeMapById(m_nCurMap, false, m_pLayer, false);
    }
}

void ClassicalMode::gameToUi() {
    CDataMgr& data = CDataMgr::instance();
    stPlayerData& player = CDataMgr::player();

    actTUBtnState(true);
    actDBtnState(true);
    actCTBtnState();
    if (player.nEnterUiNum <= 0 && hasNeverPlayed()) {
        createBlackLoad(kTeachGoButton);
        data.m_bFirstGuideShown = true;
    }
    m_pRankEventButton->setVisible(CSceneManager::getSingletonPtr()->isActivityType(kActivityMatch));
    // Undoes slideOut, which left the roots outside the window.
    for (Node* root : {m_pLobbyNode.get(), m_pTopRoot.get(), m_pBottomRoot.get()}) place(root).at(0, 0).visible(true);

    // Has to come after the newcomer check above, which expects 0, and before RecoverCard, whose
    // backUIMap expects 1.
    money::increase(player.nEnterUiNum);
    RecoverCard();
    ++data.m_nLobbyVisitNum;
    if (player.tFirstTime == 0) CUIManager::getSingletonPtr()->saveWzLbTime();
}

void ClassicalMode::RecoverCard() {
    backUIMap();
    // On the first way in from the title m_bMenuUI is not set yet, and the background is left as
    // it is.
    if (CGlobal::getSingleton().m_bMenuUI) showBackground();
    arrangeCards(m_nCurMap);
    m_nShownMap = m_nCurMap;
}

// What the monkey insists on: sound money in every frame, and a way back to a firing cannon.

#include <cxxabi.h>
#include <unistd.h>

#include "activities/ActTowerTask.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlg.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/Money.h"
#include "foundation/NativeCalls.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"
#include "whole/Buttons.h"
#include "whole/Monkey.h"
#include "whole/Outside.h"

using namespace engine;

namespace {

// Differs from the finger ids 0 to 2 of the deeds, so the two never mix.
constexpr int kFinger = 9;
constexpr int kPatienceFrames = 180 * kFramesPerSecond;
constexpr int kFramesBetweenLooks = 20;
constexpr unsigned kHangSeconds = 120;
constexpr std::size_t kDeedsKept = 40;
/// No run earns this much of anything but coins; a count above it has wrapped round or is uninitialised.
constexpr int kMostOfAnything = 100'000'000;

/// Pictures on the buttons that lead toward the water.
constexpr const char* kWaysOut[] = {"X.png",           "btn_close.png", "returnUiBtn.png",     "ui_queding.png",
                                    "gotoButton0.png", "btn_start.png", "ui_exit_cancel02.png"};

bool leadsOut(const ShownButton& button) {
    // A part of the name is enough, since a name joins all pictures of a button, as in
    // "btn.png+title.png#2".
    return std::ranges::any_of(kWaysOut,
                               [&](const char* image) { return button.name.find(image) != std::string::npos; });
}

bool isInRoom() {
    return CSceneManager::getSingletonPtr()->m_bInGame &&
           ClassicalMode::getSingletonPtr()->m_nEnterState == kEnterInRoom;
}

const CFort& cannon() {
    return *CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}

int openBoard() {
    const auto* board = CGlobal::screen<CBoardDlg>(kTagBoardDlg);
    return board ? board->id() : kDlgClose;
}

std::string className(const Node& node) {
    // __cxa_demangle allocates its result with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

/// The panels under `node`, seen or not, that take touches.
std::string modalPanels(const Node& node) {
    // The using declaration makes the flag accessible here. The type of
    // `&Access::m_bTouchRegistered` is still a pointer to a member of CNoTouchLayer, so it applies
    // to any panel without a cast to Access.
    struct Access : CNoTouchLayer {
        using CNoTouchLayer::m_bTouchRegistered;
    };
    const auto* panel = dynamic_cast<const CNoTouchLayer*>(&node);
    std::string names = panel && panel->*&Access::m_bTouchRegistered ? ' ' + className(node) : "";
    // Goes through hidden children too, since a panel that is out of sight may still be registered
    // for touches.
    for (const Node* child : node.children()) names += modalPanels(*child);
    return names;
}

/// What a panel has switched off and not on again, though the player is back at the cannon; null for nothing.
const char* leftoverLock() {
    const CGlobal& global = CGlobal::getSingleton();
    const CDataMgr& data = CDataMgr::instance();
    if (!CDataMgr::player().m_bPlayTouch) return "m_bPlayTouch";
    if (data.m_bEduOn) return "m_bEduOn";
    if (data.m_bCommentDlgOpen) return "m_bCommentDlgOpen";
    if (global.m_bPause) return "m_bPause";
    if (global.m_bRedPacketOpen) return "m_bRedPacketOpen";
    if (global.m_bTurntableOpen) return "m_bTurntableOpen";
    if (global.m_bGoldEggOpen) return "m_bGoldEggOpen";
    if (global.m_bBossEffectOn) return "m_bBossEffectOn";
    // The HUD and its panels must exist from here on; returnToCannon asks only after the cannon
    // has fired in a room.
    const CUIManager& hud = *CUIManager::getSingletonPtr();
    if (hud.m_bEditOpen) return "m_bEditOpen";
    if (hud.m_pTowerTask->m_bClaimLock) return "m_bClaimLock";
    if (hud.m_pSubmarineUI->m_bRequestLock) return "m_bRequestLock";
    return nullptr;
}

}  // namespace

// The monkey's frames all pass through here. Outside is served before each tick and the money
// checked right after it, so a bad amount is reported in the frame that produced it. Any caller
// may be left by the exception that `fail` throws.
void Monkey::wait(int frames) {
    while (frames-- > 0) {
        m_outside.serve();
        director().tick(kFrameSeconds);
        checkMoney();
        if (++m_frames % kFramesBetweenLooks == 0) look();
    }
}

void Monkey::checkMoney() {
    const auto check = [this](const char* what, int amount, int most = kMostOfAnything) {
        // The limit itself still passes; one more, or anything below zero, fails.
        if (amount < 0 || amount > most) fail(format("%s: %d", what, amount));
    };
    // Coins are checked for every seat and against their own limit, the other amounts for the
    // player alone.
    for (const enPlayerID seat : kAllSeats) check("coins", CDataMgr::seat(seat).coin.value(), money::kMaxCoins);
    const stPlayerData& player = CDataMgr::player();
    check("diamonds", player.diamond.value());
    check("coupons", player.m_nCoupon.value());
    check("pearls", player.nPhoneMoney);
    check("shakes", player.nShakeNum.value());
    for (const int items : {player.nSkillAimNum, player.nSkillFreezeNum, player.nSkillSpeedNum}) check("skills", items);
    for (const auto& fragments : player.m_nFragStar) check("fragments", fragments.value());
}

void Monkey::look() {
    // Each look sets the alarm anew. When a frame hangs, no further look comes and SIGALRM, which
    // ends a process by default, stops the run after kHangSeconds of real time.
    alarm(kHangSeconds);
    if (const auto missing = missingNames(); !missing.empty()) fail("missing: " + *missing.begin());

    if (const auto* panel = frontPanel()) m_reached.insert(className(*panel));
    if (openBoard() != kDlgClose) m_reached.insert(format("board%d", openBoard()));
    if (CGlobal::screen(kTagTutorial)) m_reached.insert(format("lesson%d", CDataMgr::instance().m_nEduNext));
    if (!isInRoom()) return;
    m_reached.insert(format("room%d", ClassicalMode::getSingletonPtr()->m_nCurMap));
    m_reached.insert(format("weapon%d", int{cannon().m_nCOMType}));
    m_reached.insert(format("bullet%d", CDataMgr::player().CurBulletType));
}

void Monkey::returnToCannon() {
    note("-- back to the cannon");
    const char* lock = nullptr;
    // Each turn lets frames pass, so the loop ends: either the finger reached the water and
    // firesByTouch waited, or it did not and tapWayOut waits.
    for (const int end = m_frames + kPatienceFrames; m_frames < end;) {
        const bool fires = firesByTouch();
        // A leftover lock does not end the search at once, as a later tap may still release it.
        // The one seen in the last turn goes into the report.
        lock = fires ? leftoverLock() : nullptr;
        if (fires && !lock) return;
        // When the water was reached and no panel is open, nothing is tapped; the cannon may just
        // be busy, and the next turn tries again.
        if (!m_reachesWater || frontPanel()) tapWayOut();
    }
    fail(lock ? format("the cannon fires, but %s is left over", lock) : "no way back to a firing cannon");
}

void Monkey::fish(int frames) {
    for (const int end = m_frames + frames; m_frames < end;) {
        firesByTouch();
        if (!m_reachesWater || frontPanel()) tapWayOut();
    }
}

void Monkey::leaveRoom() {
    backKey();
    // backKey lets no frame pass, so the board has to open within the call itself.
    if (openBoard() != kDlgLeaveRoom) fail("the back key is dead");
    wait(kFramesPerSecond / 2);
    for (const ShownButton& button : frontButtons()) {
        if (button.name.find("ui_exit_returnUI.png") != std::string::npos) tapAt(button.point, button.name);
    }
}

/// Holds a finger on the water for a moment.
bool Monkey::firesByTouch() {
    constexpr int kPocketMoney = 20000;
    m_reachesWater = false;
    if (!isInRoom()) return false;
    const auto coins = [] { return CDataMgr::player().coin.value(); };
    // Tops up a purse that cannot pay for one shot, so that lack of coins is not taken for a dead
    // cannon.
    if (coins() < cannon().m_stFortInfo.score) native::addGift(kPocketMoney, true);

    const CSceneManager& level = *CSceneManager::getSingletonPtr();
    // Between 30 and 69 % of the width, at 60 % of the height.
    const Vec2 point = director().windowSize().point(0.3f + upTo(40) / 100.f, 0.6f);
    touchDispatcher().began(kFinger, point);
    // The level holds the point of the touch that reached it. When that is not this one, something
    // above the water took the finger, and the loop below is skipped.
    m_reachesWater = level.m_ptTouch == point;
    bool paidForShot = false;
    for (int frame = 0; frame < kFramesPerSecond / 2 && m_reachesWater; ++frame) {
        // Compared frame by frame, so that winnings do not hide the price of a shot: 500, 490, 540
        // counts as paid, though the sum has risen.
        const int before = coins();
        wait(1);
        paidForShot |= coins() < before;
    }
    // Lifted, the finger might press what covers the water.
    touchDispatcher().cancelAll();
    // A paid shot alone is not enough: the player must still be in the room, with the cannon not
    // busy and neither a panel nor a message box in front.
    return paidForShot && isInRoom() && !cannon().isBusy() && !frontPanel() && messageBoxText().empty();
}

void Monkey::tapWayOut() {
    // In a tutorial all shown buttons are candidates, not just those of the front panel.
    auto buttons = CGlobal::screen(kTagTutorial) ? shownButtons() : frontButtons();
    // Three times in four only the ways out are kept, if there are any. Otherwise any button may
    // be tried, so a listed picture that leads nowhere does not hold the monkey forever.
    if (!oneIn(4) && std::ranges::any_of(buttons, leadsOut)) std::erase_if(buttons, std::not_fn(leadsOut));
    if (buttons.empty() || oneIn(10)) {
        // Some panels wait for a tap on the picture in their middle, as the egg of the gold egg lesson does.
        if (oneIn(2)) {
            tapAt(director().windowSize().point(0.4f + upTo(21) / 100.f, 0.3f + upTo(41) / 100.f), "");
        } else {
            tapAnywhere();
        }
    } else {
        const ShownButton& button = buttons[upTo(std::ssize(buttons))];
        tapAt(button.point, button.name);
    }
    // Gives the screen a quarter of a second to react before the next look at its buttons.
    wait(kFramesPerSecond / 4);
}

void Monkey::note(const std::string& deed) {
    // Callers note a deed before they do it, so the deed that breaks the game is already in the
    // list, and on stderr when verbose. An entry reads "412: back".
    m_lastDeeds.push_back(format("%d: %s", m_frames, deed));
    if (verbose) {
        std::cerr << m_lastDeeds.back() << format("  [%d%s]\n", openBoard(), modalPanels(*director().scene()));
    }
    // The oldest deed goes once there are more than kDeedsKept.
    if (m_lastDeeds.size() > kDeedsKept) m_lastDeeds.pop_front();
}

void Monkey::fail(const std::string& fault) const {
    // The report joins the fault, the last deeds and the panels and buttons at that moment, as the
    // scene cannot be looked at afterwards.
    std::string report = format("FAULT in frame %d, %s\nlast deeds:", m_frames, fault);
    for (const std::string& deed : m_lastDeeds) report += "\n  " + deed;
    report += "\nmodal panels:" + modalPanels(*director().scene()) + "\nbuttons in front:";
    for (const ShownButton& button : frontButtons()) report += ' ' + button.name;
    throw std::runtime_error(report);
}

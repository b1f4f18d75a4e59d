// What the monkey does.

#include "whole/Monkey.h"

#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/NativeCalls.h"
#include "lobby/ClassicalMode.h"
#include "play/FortRules.h"
#include "play/SceneManager.h"
#include "whole/Buttons.h"
#include "whole/Outside.h"

using namespace engine;

namespace {

// Each role has its own id, so that a held finger can stay down while the others tap and swipe.
enum Finger : int { kTapping, kSecond, kHolding };

constexpr const char* kWords[] = {
    "Ann",      "13800138000",
    "%s%n%d",   "\"\\",
    "<a>&amp;", "鱼鱼鱼",
    " ",        "0",
    "a,b|c",    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kAbsences[] = {1, 5, 20, 600, kDay};
// In seconds; the negative ones set the clock back.
constexpr int kClockJumps[] = {30, 300, 900, kHour, kDay, 9 * kDay, 400 * kDay, -60, -kHour, -2 * kDay};
// In frames. The 1 stands twice, so it is drawn in two cases of five.
constexpr int kLatencies[] = {1, 1, 5, 30, 120};

}  // namespace

Monkey::Monkey(Application& game, Outside& outside, unsigned seed) : m_game(game), m_outside(outside), m_random(seed) {}

// Draws deeds by weight, with a random pause after each, until 300 to 1499 frames have gone by;
// the last deed may run beyond that. Every choice comes from m_random, so one more or one fewer
// draw anywhere changes all that follows for the same seed.
void Monkey::romp() {
    struct Deed {
        void (Monkey::*act)();
        int weight;
    };
    // The weights add up to 176: a deed is tapButton in 110 cases of 176 and goAway in 2.
    constexpr Deed kDeeds[] = {
        {&Monkey::tapButton, 110},     {&Monkey::tapAnywhere, 20},  {&Monkey::swipe, 10},
        {&Monkey::pressTwoButtons, 8}, {&Monkey::holdOrLift, 10},   {&Monkey::backKey, 5},
        {&Monkey::goAway, 2},          {&Monkey::jumpClock, 2},     {&Monkey::switchServer, 3},
        {&Monkey::surprise, 4},        {&Monkey::nearMilestone, 2},
    };
    std::vector<int> weights;
    for (const Deed& deed : kDeeds) weights.push_back(deed.weight);
    std::discrete_distribution<int> choice(weights.begin(), weights.end());

    // Haste finds the races between animations; patience lets them finish and lead on.
    const int longestPause = std::array{3, 12, 30, 70}[upTo(4)];
    // In half of the romps tapButton passes over the gotoButton pictures. Other deeds may still
    // hit them.
    m_staysInLobby = oneIn(2);
    // Only `wait` moves m_frames on. The pause may be 0 frames, so two deeds can fall into the
    // same frame.
    for (const int end = m_frames + 300 + upTo(1200); m_frames < end; wait(upTo(longestPause))) {
        if (EditBox::focused() && !oneIn(3)) type();
        (this->*kDeeds[choice(m_random)].act)();
    }
    // Lifts the held finger, so that it does not stay down beyond the romp.
    if (m_holding) holdOrLift();
}

Vec2 Monkey::anywhere() {
    // Steps of a thousandth from 0 to 1, both edges of the window included.
    return director().windowSize().point(upTo(1001) / 1000.f, upTo(1001) / 1000.f);
}

void Monkey::tapAt(Vec2 point, const std::string& what) {
    note(format("tap %.0f %.0f %s", point.x, point.y, what));
    // A frame passes while the finger is down and another after it is up, so the game sees the two
    // apart.
    touchDispatcher().began(kTapping, point);
    wait(1);
    touchDispatcher().ended(kTapping, point);
    wait(1);
}

/// Of two buttons, or rows of a list, it takes the one that it has tried less.
void Monkey::tapButton() {
    // One time in five the buttons behind the front panel are candidates too, which tries whether
    // the panel keeps touches from them.
    auto buttons = oneIn(5) ? shownButtons() : frontButtons();
    std::ranges::move(frontEntries(), std::back_inserter(buttons));
    if (m_staysInLobby)
        std::erase_if(buttons, [](const auto& button) { return button.name.starts_with("gotoButton"); });
    if (buttons.empty()) return tapAnywhere();
    const ShownButton& one = buttons[upTo(std::ssize(buttons))];
    const ShownButton& other = buttons[upTo(std::ssize(buttons))];
    // A name not yet in m_taps counts as 0, so an untried button wins over a tried one. Buttons
    // with the same pictures and tag share a count.
    const ShownButton& button = m_taps[one.name] <= m_taps[other.name] ? one : other;
    ++m_taps[button.name];
    tapAt(button.point, button.name);
}

void Monkey::tapAnywhere() {
    tapAt(anywhere(), "");
}

void Monkey::swipe() {
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    // At least 1, because the moves divide by it. With 4 frames they reach 25, 50, 75 and 100 % of
    // the way.
    const int frames = 1 + upTo(20);
    note(format("swipe %.0f %.0f to %.0f %.0f", from.x, from.y, to.x, to.y));
    touchDispatcher().began(kTapping, from);
    for (int frame = 1; frame <= frames; ++frame) {
        wait(1);
        touchDispatcher().moved(kTapping, from + (to - from) * (static_cast<float>(frame) / frames));
    }
    touchDispatcher().ended(kTapping, to);
}

void Monkey::pressTwoButtons() {
    const auto buttons = oneIn(2) ? shownButtons() : frontButtons();
    if (buttons.empty()) return;
    const ShownButton& first = buttons[upTo(std::ssize(buttons))];
    // May draw the same button again, which then gets two fingers.
    const ShownButton& second = buttons[upTo(std::ssize(buttons))];
    note("press both " + first.name + " and " + second.name);
    touchDispatcher().began(kTapping, first.point);
    touchDispatcher().began(kSecond, second.point);
    // With 0 frames both fingers go down and the first comes up with no tick between.
    wait(upTo(3));
    touchDispatcher().ended(kTapping, first.point);
    wait(oneIn(2) ? 0 : upTo(60));
    touchDispatcher().ended(kSecond, second.point);
}

/// A finger that stays down while the others go on.
void Monkey::holdOrLift() {
    const Vec2 point = anywhere();
    m_holding = !m_holding;
    note(format("%s %.0f %.0f", m_holding ? "hold" : "lift", point.x, point.y));
    if (m_holding) return touchDispatcher().began(kHolding, point);
    // The finger is lifted at a new random point, so it is moved there first, as a real one would
    // be.
    touchDispatcher().moved(kHolding, point);
    touchDispatcher().ended(kHolding, point);
}

void Monkey::type() {
    const char* word = kWords[upTo(std::ssize(kWords))];
    note(format("type %s", word));
    // The focused box is asked for anew at each step instead of being kept, so an editing that
    // ends on the way just stops the typing.
    for (int erased = upTo(30); erased > 0 && EditBox::focused(); --erased) EditBox::focused()->eraseLast();
    if (EditBox::focused()) EditBox::focused()->type(word);
    if (EditBox::focused() && oneIn(2)) EditBox::focused()->finishEditing();
}

void Monkey::backKey() {
    note("back");
    touchDispatcher().backPressed();
}

void Monkey::goAway() {
    const int seconds = kAbsences[upTo(std::ssize(kAbsences))];
    note(format("away for %d s", seconds));
    // Fingers are cancelled before the game is paused. The way back mirrors the way out:
    // foreground first, then the resume call.
    touchDispatcher().cancelAll();
    native::activityOnPause();
    m_game.enterBackground();
    engine::clock().advance(seconds);
    // Up to 9 frames still tick while the game is in the background.
    wait(upTo(10));
    m_game.enterForeground();
    native::activityOnResume();
}

void Monkey::jumpClock() {
    const int seconds = kClockJumps[upTo(std::ssize(kClockJumps))];
    note(format("clock %d s", seconds));
    engine::clock().advance(seconds);
}

void Monkey::switchServer() {
    // A server that is off always comes back; one that is on goes off one time in four.
    m_outside.online = !m_outside.online || !oneIn(4);
    m_outside.latency = kLatencies[upTo(std::ssize(kLatencies))];
    note(format("server %s, %d frames away", m_outside.online ? "on" : "off", m_outside.latency));
}

/// A call from the Java part that nothing led up to.
void Monkey::surprise() {
    const auto& items = CFileManager::getSingleton().m_mapBillingInfo;
    // Drawn whichever call comes up. The table must hold at least one item, since upTo(0) would
    // divide by zero.
    const int item = std::next(items.begin(), upTo(std::ssize(items)))->first;
    switch (upTo(6)) {
        case 0: note("payment failed"); return native::addCoin(-1);
        // Either amount may be 0, so an empty grant is tried as well.
        case 1: note("grant"); return native::addCoinForNum(upTo(3) * 5000, upTo(3) * 500);
        case 2: note("gift"); return native::addGift(1000, true);
        case 3: note("shake"); return native::callShake();
        // Takes the draws 4 and 5, so a purchase comes up in two cases of six.
        default: note(format("paid for %d", item)); return native::addCoinByFavorable(item, 1 + upTo(2));
    }
}

/// Spares the minutes of play before a level-up, a full power bar, a finished task or an empty purse.
void Monkey::nearMilestone() {
    if (!CSceneManager::getSingletonPtr()->m_bInGame) return;
    stPlayerData& player = CDataMgr::player();
    const int milestone = upTo(6);
    note(format("milestone %d", milestone));
    switch (milestone) {
        case 0:
        // One point short of the threshold, so the next gain can raise the level; max keeps
        // experience that is already higher.
        case 1: player.exp = std::max(player.exp, expThreshold(player.level) - 1); break;
        case 2: player.power[ClassicalMode::getSingletonPtr()->m_nCurMap] += 1000000; break;
        case 3: player.nTowerTaskFish = player.nTowerTaskFishMax; break;
        case 4: player.nGoldFishNum += 50; break;
        default: CDataMgr::instance().setPlayerMoney(kSeatPlayer, upTo(100)); break;
    }
}

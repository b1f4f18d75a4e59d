#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/Engine.h"

class Outside;

/// Plays the launched game at random, and throws at the first thing that must never be. The same seed on the same game
/// gives the same run.
class Monkey {
public:
    Monkey(engine::Application& game, Outside& outside, unsigned seed);

    /// Some tens of seconds of anything that a player, the phone and the network can do.
    void romp();
    /// From wherever the game is, by taps on visible buttons alone, until a held finger fires the plain cannon.
    void returnToCannon();
    /// From a firing cannon, by the back key and the prompt's button.
    void leaveRoom();
    /// A finger on the water, without any mischief; it answers prompts and tutorial steps.
    void fish(int frames);

    int frames() const { return m_frames; }
    /// The screens, boards, tutorial steps, rooms and weapons seen so far.
    const std::set<std::string>& reached() const { return m_reached; }

    /// Writes every deed to stderr, for runs that end in a crash.
    bool verbose = false;

private:
    int upTo(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return upTo(count) == 0; }
    engine::Vec2 anywhere();

    // Deeds (Monkey.cpp)
    void tapButton();
    void tapAnywhere();
    void swipe();
    void pressTwoButtons();
    void holdOrLift();
    void type();
    void backKey();
    void goAway();
    void jumpClock();
    void switchServer();
    void surprise();
    void nearMilestone();
    void tapAt(engine::Vec2 point, const std::string& what);

    // Checks (MonkeyChecks.cpp)
    void wait(int frames);
    void checkMoney();
    void look();
    void tapWayOut();
    bool firesByTouch();
    void note(const std::string& deed);
    [[noreturn]] void fail(const std::string& fault) const;

    engine::Application& m_game;
    Outside& m_outside;
    std::mt19937 m_random;
    int m_frames = 0;
    bool m_holding = false;
    bool m_staysInLobby = false;
    bool m_reachesWater = false;  ///< nothing swallowed the last finger meant for the water
    std::map<std::string, int> m_taps;
    std::set<std::string> m_reached;
    std::deque<std::string> m_lastDeeds;
};

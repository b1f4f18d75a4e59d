#pragma once

#include <array>
#include <string>

struct stPlayerData;

/// The profile from which a simulated player is made.
struct stNPCAiData {
    int id;
    std::string name;
    int npcClass;
    bool doubleGun;
    int doubleMode;  ///< `kNpcSplitAim`: the two cannons aim at separate points
    int leaveMoney;
    int levelMin, levelMax;
    int roomMin, roomMax;
    int moneyMin, moneyMax;
    std::array<int, 3> firePatterns;  ///< rows of `g_stNpcFireAiData`
    int wheelPerLevel;                ///< seconds
    int wheelBase;                    ///< seconds
    int fortChange;                   ///< seconds between cannon-level changes
};

inline constexpr int kNpcSplitAim = 2;

/// A simulated player's rhythm of fire; times in seconds.
struct stNpcFireAiData {
    int id;
    float wait;
    float interval;
    float duration;
    int targetKind;
};

extern const std::array<stNPCAiData, 8> g_stNPCAiData;
extern const std::array<stNpcFireAiData, 15> g_stNpcFireAiData;

/// Gives a seat one of its profile's three fire patterns, with the wait and the gap drawn anew.
void loadNpcFirePattern(stPlayerData& seat);

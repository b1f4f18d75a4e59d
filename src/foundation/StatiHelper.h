#pragma once

#include <array>
#include <string>
#include <vector>

/// The steps of a new player's way into the game, each reported once for a save file.
enum enCriticalPath : int {
    kPathStartGame = 0,
    kPathLoadingStart = 1,
    kPathLoadingEnd = 2,
    kPathEnterSelectStage = 3,
    kPathStartPlay = 4,
    kPathLevel02 = 5,  // and one step for each level up to
    kPathLevel20 = 23,
    kPathNoMoney01 = 24,
    kPathNoMoney02 = 25,
};

/// The kinds of event that the Java part tells apart.
enum enStatKind : int {
    kStatKindNamed = 13,
    kStatKindDiamondsSpent = 14,
    kStatKindSkillUsed = 15,
    kStatKindAction = 16,
    kStatKindPayment = 21,
    kStatKindDialogButton = 22,
    kStatKindAccount = 27,
    kStatKindNumbered = 28,
};

enum enStatType : int {
    kStatAccount = 0,
    kStatNumbered = 1,
    kStatAction = 2,
    kStatOtherAction = 3,
    kStatMessage = 4,  // named after a server message
    kStatPayment = 5,
    kStatDiamondsSpent = 6,
};

/// Ids of server messages whose events wait for the next frame.
extern std::vector<int> m_vecStatiEvent;

/// Turns the game's moments into analytics events for the Java part. Nothing is ever read back. One instance, made on
/// first use, lives to the end of the process.
class StatiHelper {
public:
    static StatiHelper& getSingleton();

    static void setStat_Key();
    static void isStatFunc(enStatType type, int index, const std::string& name = "");
    static void isBuyPayFunc(enStatType type, double amount, const std::string& name);
    static void sendCriticalPathdata(enCriticalPath step);
    /// Sends and empties m_vecStatiEvent, the latest first.
    static void sendPendingEvents();

private:
    std::array<std::string, 110> m_names;  // by message id
};

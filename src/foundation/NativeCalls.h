#pragma once

#include <string>

/// What the Java class's native methods do. All but receiveNetMsg must be called on the game thread.
namespace native {

// Payments and grants. Those that come before the play layer exists, or over a red packet, are held until they can
// be shown. The index -1 stands for a payment that failed or was cancelled.
void addCoin(int index);
void addCoinByFavorable(int index, double multiplier);
void addCoinForNum(int gold, int diamonds);
void addGift(int gold, bool granted);
/// Applies the next one that is held, once the game can show it. The play layer calls this every frame.
void applyHeldGrants();

void backPay();
void receiveNetMsg(int id, std::string text);
std::string getConfigString(int which);
std::string getString(int key);
int getPlayerInfo(int which);
std::string matchData();
void initConfig();
void enterGame();
void exit();
void sendMsgToC(int what, int value);
void callShake();
void activityOnPause();
void activityOnResume();

}  // namespace native

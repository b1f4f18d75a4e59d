#pragma once

#include <string>

/// Ids of the resource list's game texts.
enum enGameText : int {
    kTextEggDailyLimit = 6,
    kTextEggDailyLimitTitle = 7,
    kTextNoticeTitle = 8,
    kTextNameTooShort = 9,
    kTextNameForbidden = 12,
    kTextPhoneInvalid = 13,
    kTextBarrageEmpty = 15,
    kTextNameTooLong = 18,
    kTextNoNetworkTitle = 19,
    kTextNoNetwork = 20,
    kTextActivityEnded = 25,
    kTextAlreadyClaimed = 28,
    kTextRefused = 30,
    kTextTowerClosed = 31,
};

/// Empty for an id that the resource list lacks.
std::string gameText(enGameText id);

/// The modal message box with two game texts.
void showGameMessage(enGameText message, enGameText title = kTextNoticeTitle);

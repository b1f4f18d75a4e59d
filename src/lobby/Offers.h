#pragma once

// Which packs the lobby sells in this edition, and which it offers when the player comes in.

#include <optional>

#include "dialogs/BoardDlgId.h"

bool isFirstPackOnSale();
bool sellsMonthCard();
bool hasDailyPackButtons();

/// The pack that is put before the player after the login, if any.
std::optional<enBoardDlgId> loginOffer();

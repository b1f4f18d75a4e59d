#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "foundation/ConsumRecord.h"

/// A paid purchase, which its result board credits: board 1000 plus the billing index.
struct stHeldPurchase {
    int index = 0;
    double multiplier = 1;
    bool operator==(const stHeldPurchase&) const = default;
};

/// Coins and diamonds that the Java part granted, which board 317 shows.
struct stHeldJavaGrant {
    int gold = 0;
    int diamonds = 0;
    bool operator==(const stHeldJavaGrant&) const = default;
};

/// Coins that the Java part gave as a gift.
struct stHeldGift {
    int gold = 0;
    bool operator==(const stHeldGift&) const = default;
};

/// The coins of a watched video, which its board pays.
struct stHeldVideoReward {
    int coins = 0;
    bool operator==(const stHeldVideoReward&) const = default;
};

/// An activity's prize (an enAwardItemType) and the record that reports it.
struct stHeldPrize {
    int itemId = 0;
    int amount = 0;  // what crediting it adds: none once a figure of the server's holds it (takeServerFigure)
    enConsumRecord record = kRecordRedPacket;
    bool operator==(const stHeldPrize&) const = default;
};

/// The prompt of a prize that goes to the player's phone, owed until the player has closed it.
struct stHeldPhonePrompt {
    bool operator==(const stHeldPhonePrompt&) const = default;
};

using HeldGrant =
    std::variant<stHeldPurchase, stHeldJavaGrant, stHeldGift, stHeldVideoReward, stHeldPrize, stHeldPhonePrompt>;

/// What the player is owed and has not been credited yet: payments and grants that came before the game could show
/// them, and prizes that are decided while their show still runs. CDataMgr keeps the one list and saves it with the
/// file, so that quitting in between loses none of them; after a launch everything on the list waits, and the play
/// layer credits it (native::applyHeldGrants). Whoever takes a grant off the list credits it before the next save.
class CHeldGrants {
public:
    /// Keeps a grant until the game can take it.
    void hold(HeldGrant grant);
    bool isWaiting() const;
    /// The grant that has waited longest, taken off the list.
    std::optional<HeldGrant> takeNext();

    /// Keeps a prize while its show runs; the show hands it over with release(ticket). Prizes on show do not wait.
    int holdOnShow(HeldGrant grant);
    /// Takes a prize on show off the list, as it now stands. A ticket of 0 stands for none.
    std::optional<HeldGrant> release(int ticket);

    /// The server keeps the player's coupons and phone money, and books a prize of them as it draws it; each figure
    /// of them that it sends after holds every prize so booked. So a held prize of that kind, waiting or on show,
    /// adds nothing once such a figure has come: until then crediting it shows it on top of the last figure.
    void takeServerFigure(int itemId);

    /// All of them in the order that they came, for the save file.
    std::vector<HeldGrant> all() const;
    /// Puts the list of an earlier run, all of which waits, before what this run holds.
    void restore(std::vector<HeldGrant> grants);

private:
    struct Entry {
        HeldGrant grant;
        int ticket = 0;  // 0 while it waits
    };

    std::vector<Entry> m_entries;
    int m_nLastTicket = 0;
};

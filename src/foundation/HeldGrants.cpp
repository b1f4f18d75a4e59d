/*
 * Keeps grants in one list, where ticket 0 marks one that waits and a positive ticket one whose
 * show still runs. takeNext looks only at the first sort and release only at the second. Both
 * remove what they return, so an entry is handed out once.
 */
#include "foundation/HeldGrants.h"

#include <algorithm>

void CHeldGrants::hold(HeldGrant grant) {
    m_entries.push_back({std::move(grant)});
}

bool CHeldGrants::isWaiting() const {
    return std::ranges::any_of(m_entries, [](const Entry& entry) { return entry.ticket == 0; });
}

std::optional<HeldGrant> CHeldGrants::takeNext() {
    const auto waiting = std::ranges::find(m_entries, 0, &Entry::ticket);
    if (waiting == m_entries.end()) return std::nullopt;
    HeldGrant grant = std::move(waiting->grant);
    m_entries.erase(waiting);
    return grant;
}

int CHeldGrants::holdOnShow(HeldGrant grant) {
    // Counting up before use makes the first ticket 1, which keeps 0 free for waiting entries.
    m_entries.push_back({std::move(grant), ++m_nLastTicket});
    return m_nLastTicket;
}

std::optional<HeldGrant> CHeldGrants::release(int ticket) {
    // Waiting entries carry ticket 0, so searching for it would hand out a grant that belongs to
    // no show.
    const auto shown = ticket == 0 ? m_entries.end() : std::ranges::find(m_entries, ticket, &Entry::ticket);
    if (shown == m_entries.end()) return std::nullopt;
    HeldGrant grant = std::move(shown->grant);
    m_entries.erase(shown);
    return grant;
}

void CHeldGrants::takeServerFigure(int itemId) {
    for (Entry& entry : m_entries) {
        // Added on top of the figure that holds it, a booked prize would be counted twice.
        if (auto* prize = std::get_if<stHeldPrize>(&entry.grant); prize && prize->itemId == itemId) prize->amount = 0;
    }
}

std::vector<HeldGrant> CHeldGrants::all() const {
    std::vector<HeldGrant> grants;
    for (const Entry& entry : m_entries) grants.push_back(entry.grant);
    return grants;
}

void CHeldGrants::restore(std::vector<HeldGrant> grants) {
    std::vector<Entry> earlier;
    earlier.reserve(grants.size());
    // The ticket is left at its default of 0, so a prize saved while on show comes back as
    // waiting.
    for (HeldGrant& grant : grants) earlier.push_back({std::move(grant)});
    m_entries.insert(m_entries.begin(), std::make_move_iterator(earlier.begin()),
                     std::make_move_iterator(earlier.end()));
}

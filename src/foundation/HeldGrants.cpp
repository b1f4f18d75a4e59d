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
    m_entries.push_back({std::move(grant), ++m_nLastTicket});
    return m_nLastTicket;
}

void CHeldGrants::release(int ticket) {
    if (ticket != 0) std::erase_if(m_entries, [ticket](const Entry& entry) { return entry.ticket == ticket; });
}

std::vector<HeldGrant> CHeldGrants::all() const {
    std::vector<HeldGrant> grants;
    for (const Entry& entry : m_entries) grants.push_back(entry.grant);
    return grants;
}

void CHeldGrants::restore(std::vector<HeldGrant> grants) {
    std::vector<Entry> earlier;
    earlier.reserve(grants.size());
    for (HeldGrant& grant : grants) earlier.push_back({std::move(grant)});
    m_entries.insert(m_entries.begin(), std::make_move_iterator(earlier.begin()),
                     std::make_move_iterator(earlier.end()));
}

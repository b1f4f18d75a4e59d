#pragma once

#include <any>
#include <deque>
#include <map>
#include <optional>
#include <vector>

/// The requests that are out and whose answer pays or charges, each with its order: what it asked for as its sender
/// knew it at the send (the eggs of a smash, the tier or the day of a claim, the submarine). An answer is applied with
/// the oldest order of its id that is out, and takes it, so that each answer pays its own request once: a network may
/// deliver an answer twice, and a server may send one that nobody asked for. An order also notes the diamonds that its
/// answer will take, so that what is spent meanwhile leaves them. `CNetManager` keeps the one registry; requests are
/// sent and answers applied on the game thread only.
class RequestsInFlight {
public:
    /// Notes a request with its order, and the diamonds that its answer will take. False, and nothing noted, for a
    /// kind of request of which only one may be out and one is.
    bool sent(int requestId, std::any order, int diamonds = 0);
    /// Takes the oldest order out for the answer. None when the answer moves money and no request for it is out; an
    /// empty order for an answer that moves none.
    std::optional<std::any> answered(int answerId);
    /// The orders still out for the answer, oldest first.
    std::vector<std::any> outstanding(int answerId) const;
    /// What the answers still out will take, together.
    int diamondsOnOrder() const;

private:
    struct stOrderOut {
        std::any order;
        int diamonds;
    };
    std::map<int, std::deque<stOrderOut>> m_outstanding;  // by answer id
};

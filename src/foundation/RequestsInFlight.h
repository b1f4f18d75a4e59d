#pragma once

#include <map>

/// Counts the requests that are out and whose answer pays or charges, so that each such answer is applied once for
/// each request: a network may deliver an answer twice, and a server may send one that nobody asked for.
/// `CNetManager` keeps the one count; requests are sent and answers applied on the game thread only.
class RequestsInFlight {
public:
    void sent(int requestId);
    /// Takes one request for the answer; false when the answer moves money and no request for it is out.
    bool answered(int answerId);

private:
    /// Whether the answer to this id moves money.
    static bool isCounted(int answerId);

    std::map<int, int> m_outstanding;  // by answer id
};

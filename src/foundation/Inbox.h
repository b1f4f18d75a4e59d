#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

/// Carries server messages from any thread to the game thread: lowest id first, equal ids in order of arrival.
/// `CNetManager` owns the one inbox.
class Inbox {
public:
    /// One server message: its id and its JSON text.
    struct Message {
        int id;
        std::string text;
    };

    void post(int id, std::string text) {
        const std::lock_guard lock(m_mutex);
        m_messages.emplace(id, std::move(text));
    }

    std::optional<Message> take() {
        const std::lock_guard lock(m_mutex);
        if (m_messages.empty()) return std::nullopt;
        auto first = m_messages.extract(m_messages.begin());
        return Message{first.key(), std::move(first.mapped())};
    }

private:
    std::mutex m_mutex;
    std::multimap<int, std::string> m_messages;
};

// Built by itself with ThreadSanitizer, which fails the run on any race.

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "foundation/Inbox.h"

TEST(InboxThreads, KeepsEveryMessageInOrderWhileOtherThreadsPost) {
    constexpr int kPosters = 2;
    constexpr int kMessagesEach = 20000;
    Inbox inbox;
    // Declared after the inbox, so that the threads are joined before it is destroyed, even when
    // an ASSERT returns early.
    std::array<std::jthread, kPosters> posters;
    for (int id = 0; id < kPosters; ++id) {
        posters[id] = std::jthread([&inbox, id] {
            for (int number = 0; number < kMessagesEach; ++number) inbox.post(id, std::to_string(number));
        });
    }

    // The number due next from each poster. Messages of different posters may interleave in any
    // way, but those of one must come as 0, 1, 2 and so on.
    std::array<int, kPosters> next{};
    for (int taken = 0; taken < kPosters * kMessagesEach;) {
        if (const auto message = inbox.take()) {
            ASSERT_EQ(message->text, std::to_string(next.at(message->id)++));
            ++taken;
        }
    }
    EXPECT_FALSE(inbox.take());
}

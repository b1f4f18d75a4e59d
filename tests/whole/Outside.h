#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "support/RecordingJava.h"
#include "support/Sandbox.h"

/// What lies outside the library, for tests that play for long: it takes what the game has asked of the recording Java
/// side and answers it some frames later. The server is the real local one, in a process of its own.
class Outside {
public:
    Outside(RecordingJava& java, const Sandbox& home, long seed);
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;
    ~Outside();

    /// Call it before every frame.
    void serve();

    /// Off, requests are refused and payments fail.
    bool online = true;
    /// Frames until an answer or a payment's result comes. Answers keep their order.
    int latency = 1;
    std::set<int> requestsSeen;

private:
    void ask(const RecordingJava::Request& request);
    std::string readLine();

    RecordingJava& m_java;
    pid_t m_server = 0;
    int m_socket = -1;
    std::FILE* m_answers = nullptr;
    long m_frame = 0;
    long m_lastAnswerFrame = 0;
    std::multimap<long, std::function<void()>> m_due;
};

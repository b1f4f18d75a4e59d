/*
 * Passes the game's requests to a server process and feeds the replies back through the native
 * calls. The talk with the server is done at once and blocks; the delay is made afterwards by
 * m_due, a queue keyed by frame number. One socket carries both directions: a request is one line,
 * and its answers are lines closed by an empty one. Payments and logins are answered here without
 * the server.
 */
#include "whole/Outside.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Format.h"
#include "foundation/JavaEvent.h"
#include "foundation/NativeCalls.h"

namespace {

constexpr int kPaymentFailed = -1;
constexpr int kOrderMark = 1000;
constexpr int kLoginResult = 2;

pid_t startServer(const Sandbox& home, long seed, int socket) {
    const std::string seedText = std::to_string(seed);
    // The jars are found from the test executable's own directory, so the working directory
    // doesn't matter.
    const std::string build = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string classPath = build + "/tests/server_relay.jar:" + build + "/host.jar:" KESTREL_GSON_JAR;
    const char* command[] = {
        KESTREL_JAVA,     "-Xint", "-XX:+UseSerialGC", "-cp", classPath.c_str(), "ServerRelay", home.path().c_str(),
        seedText.c_str(), nullptr};
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The copies made by dup2 stay open in the new program, while the original descriptors close
    // there because of SOCK_CLOEXEC.
    posix_spawn_file_actions_adddup2(&streams, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, socket, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, command[0], &streams, nullptr, const_cast<char**>(command), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " KESTREL_JAVA);
    return process;
}

}  // namespace

Outside::Outside(RecordingJava& java, const Sandbox& home, long seed) : m_java(java) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    m_server = startServer(home, seed, ends[1]);
    // The server must be the only holder of its end. With a copy open here, readLine() would wait
    // for ever after the server died instead of meeting the end of the stream.
    close(ends[1]);
    m_socket = ends[0];
    // The stream takes over the descriptor, so fclose() closes it and m_socket needs no close of
    // its own. Sending still uses m_socket directly, past the stream's buffer.
    m_answers = fdopen(m_socket, "r");
}

// Closing comes first, as it ends the server's input; waitpid() then blocks until the process has
// gone.
Outside::~Outside() {
    std::fclose(m_answers);
    waitpid(m_server, nullptr, 0);
}

void Outside::serve() {
    for (const auto& request : m_java.requests) ask(request);
    for (const int order : m_java.payments) {
        // Whether the payment succeeds is decided when it falls due, since online is read through
        // this. A request, by contrast, carries the state at the time of asking. An order of 3007
        // gives addCoin 7.
        m_due.emplace(m_frame + latency, [=, this] { native::addCoin(online ? order % kOrderMark : kPaymentFailed); });
    }
    for (const int event : m_java.events) {
        if (event != kEventLoginQQ && event != kEventLoginWeChat) continue;
        m_due.emplace(m_frame + latency, [] { native::sendMsgToC(kLoginResult, 0); });
    }
    // Cleared before any answer runs, so that what the answers make the game ask for is kept for
    // the next call.
    m_java.clear();

    // The frame moves on before the queue is looked at, so a latency of 1 is answered within this
    // same call and 2 in the next. An entry leaves the queue before it runs, and entries for the
    // same frame run in the order they were added.
    ++m_frame;
    while (!m_due.empty() && m_due.begin()->first <= m_frame) m_due.extract(m_due.begin()).mapped()();
}

void Outside::ask(const RecordingJava::Request& request) {
    requestsSeen.insert(request.id);
    const std::tm today = engine::clock().localTime();
    std::string line = engine::format("%s %d %04d-%02d-%02d %s", online ? "on" : "off", request.id,
                                      today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, request.body);
    // A line break in the body would end the request early.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    // Without MSG_NOSIGNAL, writing to a dead server would kill the test by SIGPIPE rather than
    // throw.
    if (send(m_socket, line.data(), line.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the server has ended");

    // Keeps answers in order when latency drops: after a request at frame 10 with latency 5, one
    // at frame 11 with latency 1 waits until 15, not 12.
    m_lastAnswerFrame = std::max(m_lastAnswerFrame, m_frame + latency);
    while (!(line = readLine()).empty()) {
        m_due.emplace(m_lastAnswerFrame,
                      [line] { native::receiveNetMsg(std::stoi(line), line.substr(line.find(' ') + 1)); });
    }
}

std::string Outside::readLine() {
    std::string line;
    // The character is held as an int so that EOF differs from a byte of 255.
    for (int c; (c = std::fgetc(m_answers)) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF) throw std::runtime_error("the server has ended");
    }
    return line;
}

/*
 * Reads a script line by line, runs each command against the program and writes one JSON answer
 * for it. play() wraps a line in Arguments, and execute() looks up its first word in a table whose
 * entries take the remaining words and fill the Reply. Commands that need game time go through
 * advanceFrame(), which gives the host its share and then ticks the director. A UserError from
 * anywhere below becomes a failed answer, and the script goes on with the next line.
 */
#include "desktop/ScriptDriver.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>

#include "desktop/Parse.h"
#include "desktop/Program.h"
#include "desktop/Reply.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/SceneQuery.h"
#include "foundation/DataMgr.h"

namespace desktop {
namespace {

using namespace engine;
using SteadyClock = std::chrono::steady_clock;

constexpr int kMostFrames = 10'000'000;
// Half a minute of game time at 60 frames a second.
constexpr int kDefaultWaitFrames = 1800;
constexpr float kFarthestPoint = 1e6f;
constexpr double kLongestSkip = 1e9;
constexpr int kLastFinger = 1'000'000;
constexpr int kMostSaves = 1'000'000;
/// Taps use a finger of their own, so that they can come between a script's `down` and `up`.
constexpr int kTapFinger = kLastFinger + 1;
// The carriage return is here because getline() leaves it at the end of a line that was written
// with CRLF.
constexpr std::string_view kBlank = " \t\r";

double millisSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Adds the mean and the 99th percentile by nearest rank, which needs the sorted order. Of 200
// times it takes the 198th, at index (200 * 99 + 99) / 100 - 1 = 197; of a single time it takes
// that one. An empty list counts as one time of 0, which avoids a division by zero and an index
// before the start.
void reportTimes(Reply& reply, const std::string& name, std::vector<double> millis) {
    if (millis.empty()) millis = {0};
    std::ranges::sort(millis);
    reply.number(name + "_ms", std::reduce(millis.begin(), millis.end()) / static_cast<double>(millis.size()));
    reply.number(name + "_p99_ms", millis[(millis.size() * 99 + 99) / 100 - 1]);
}

// The path holds the tags from just below the root down to the node, so a node tagged 7 under one
// tagged 3 gives [3,7] and the root itself gives []. The image loses all up to its first slash;
// without a slash find() gives npos, which wraps to 0 when one is added, and the whole name stays.
std::string describe(const Node& node) {
    std::vector<std::string> path;
    for (const Node* each = &node; each->parent(); each = each->parent()) {
        path.insert(path.begin(), std::to_string(each->tag()));
    }
    const auto [origin, size] = node.worldBounds();
    Reply entry;
    entry.json("path", Reply::array(path));
    entry.json("box", Reply::array({Reply::numeral(origin.x), Reply::numeral(origin.y), Reply::numeral(size.width),
                                    Reply::numeral(size.height)}));
    // A file is named as the game names it: without the edition's directory.
    if (const auto image = node.imageName(); !image.empty()) entry.text("image", image.substr(image.find('/') + 1));
    if (const std::string* text = node.shownText()) entry.text("text", *text);
    if (const auto* label = dynamic_cast<const TextLabel*>(&node)) entry.text("font", label->fontName());
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) entry.flag("enabled", item->isEnabled());
    return entry.str();
}

void reportTree(Reply& reply) {
    std::vector<std::string> nodes;
    director().scene()->forEachVisible([&](Node& node) { nodes.push_back(describe(node)); });
    reply.json("nodes", Reply::array(nodes));
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size in pages. With pages of 4096 bytes,
    // 25600 resident ones make 100 MB. If the file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void reportState(Reply& reply) {
    std::vector<std::string> missing;
    for (const std::string& name : missingNames()) missing.push_back(Reply::quoted(name));
    reply.number("nodes", Node::liveCount()).number("rss_mb", residentMegabytes());
    reply.json("missing", Reply::array(missing));
}

ServerMode serverModeNamed(std::string_view name) {
    if (name == "on") return ServerMode::kOn;
    if (name == "off") return ServerMode::kOff;
    if (name == "mute") return ServerMode::kMute;
    throw UserError("server takes on, off or mute");
}

}  // namespace

/// The rest of a script line, taken word by word. Taking what is not there throws `UserError`.
class ScriptDriver::Arguments {
public:
    /// A comment starts with a `#` at the start of a word, outside the quotes of a JSON text.
    explicit Arguments(std::string_view line) : m_rest(line) {
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // In `native name ["#1"] # note` the first # is inside quotes and stays, and the
            // second starts the comment. The # in `a#b` stays too, as it does not follow a blank.
            // After a quote that is never closed, no # starts a comment.
            if (line[i] == '#' && !quoted && (i == 0 || kBlank.find(line[i - 1]) != kBlank.npos)) {
                m_rest = line.substr(0, i);
                break;
            }
            if (line[i] == '"') quoted = !quoted;
            // Steps over the escaped character, so that \" does not end the quoted text.
            if (line[i] == '\\' && quoted) ++i;
        }
        trim();
    }

    bool empty() const { return m_rest.empty(); }
    // Works on a copy, because trying a number uses up the word. The whole word must be a number:
    // an image called 3fish.png does not count as one. On an empty line it throws, as taking a
    // word does.
    bool startsWithNumber() const { return Arguments(*this).tryNumber(-kFarthestPoint, kFarthestPoint).has_value(); }

    std::string word() { return take(std::min(m_rest.find_first_of(kBlank), m_rest.size())); }
    std::string rest() { return take(m_rest.size()); }

    // The type of the bounds picks how the word is read: with int bounds "1.5" is refused, with
    // double bounds it is taken.
    template <class T>
    T number(T least, T most) {
        if (const auto value = tryNumber(least, most)) return *value;
        throw UserError(format("expected a number from %d to %d", least, most));
    }
    Vec2 point() {
        const float x = number(-kFarthestPoint, kFarthestPoint);
        return {x, number(-kFarthestPoint, kFarthestPoint)};
    }
    /// Takes the last word when it is a count of frames.
    std::optional<int> trailingCount() {
        // From "fish.png 300" this takes 300 and leaves "fish.png". A single word is left alone
        // even if it is a number, so that there is still a name to wait for, and a last word that
        // is not a count stays part of the name.
        const std::size_t gap = m_rest.find_last_of(kBlank);
        const auto count = gap == m_rest.npos ? std::nullopt : parseNumber(m_rest.substr(gap + 1), 0, kMostFrames);
        if (count) m_rest = m_rest.substr(0, gap);
        trim();
        return count;
    }

    void expectEnd() const {
        if (!empty()) throw UserError(format("unexpected '%s'", m_rest));
    }
    /// Hands `value` back, having checked that nothing follows it on the line.
    template <class T>
    T last(T value) const {
        // Because this runs before the value reaches its command, a line with a word too many
        // fails without having done anything.
        expectEnd();
        return value;
    }

private:
    template <class T>
    std::optional<T> tryNumber(T least, T most) {
        return parseNumber(word(), least, most);
    }
    // Copies the text out and trims what is left, so the rest starts with a word or is empty, and
    // the next word() cannot come out empty.
    std::string take(std::size_t length) {
        if (empty()) throw UserError("an argument is missing");
        std::string taken(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        trim();
        return taken;
    }
    // If only blanks are left, the first step removes them all; the second then finds npos, which
    // wraps to a length of 0.
    void trim() {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlank), m_rest.size()));
        m_rest = m_rest.substr(0, m_rest.find_last_not_of(kBlank) + 1);
    }

    // A view into the line that play() has read, valid only until the next line replaces it.
    std::string_view m_rest;
};

bool ScriptDriver::play(std::istream& script, std::ostream& answers) {
    bool allWell = true;
    std::string text;
    // Blank lines and comments are counted, so that the reported number matches the script, but
    // they get no answer.
    for (int lineNumber = 1; !director().hasEnded() && std::getline(script, text); ++lineNumber) {
        Arguments line(text);
        if (line.empty()) continue;
        try {
            Reply reply;
            // The "ok" goes in first to lead the answer. If the command throws, this reply is
            // dropped with all that it had gathered, and a new one carries the error.
            execute(line, reply.flag("ok", true));
            // endl flushes, so a process at the other end of a pipe can read the answer before it
            // sends the next command.
            answers << reply.str() << std::endl;
        } catch (const UserError& error) {
            answers << Reply().flag("ok", false).text("error", error.what()).str() << std::endl;
            std::cerr << "kestrel-fish: script line " << lineNumber << ": " << error.what() << '\n';
            allWell = false;
        }
    }
    // A script that runs out without `quit` closes the host all the same.
    if (!director().hasEnded()) m_program.host().close();
    return allWell;
}

void ScriptDriver::execute(Arguments& line, Reply& reply) {
    Host& host = m_program.host();
    // Wraps an action that takes no arguments, so that it runs only if the line ends after its
    // name.
    const auto bare = [&](auto action) {
        return [&line, action] {
            line.expectEnd();
            action();
        };
    };
    // Reads a finger's number and its point, and checks that nothing follows, before the
    // dispatcher hears of it.
    const auto finger = [&](void (TouchDispatcher::*event)(int, Vec2)) {
        return [&line, event] {
            const int id = line.number(0, kLastFinger);
            (touchDispatcher().*event)(id, line.last(line.point()));
        };
    };
    const auto type = [&] {
        if (!EditBox::focused()) throw UserError("no edit box has the keyboard");
        EditBox::focused()->type(line.rest());
    };
    const auto native = [&] {
        const std::string name = line.word();
        // A call without arguments passes an empty JSON array. Otherwise the rest of the line goes
        // on as one text, blanks included.
        reply.json("result", host.callNative(name, line.empty() ? "[]" : line.rest()));
    };
    // The entries refer to `line` and `reply`, so the table is built anew for each command and
    // must not outlive this call. The name is taken from the line only afterwards, and the chosen
    // entry then reads from the word behind it.
    const std::map<std::string, std::function<void()>> commands = {
        {"step", [&] { runFrames(line.last(line.number(0, kMostFrames)), false, reply); }},
        {"draw", [&] { runFrames(line.last(line.number(0, kMostFrames)), true, reply); }},
        {"wait", [&] { wait(line); }},
        {"tap", [&] { tap(line); }},
        {"down", finger(&TouchDispatcher::began)},
        {"move", finger(&TouchDispatcher::moved)},
        {"up", finger(&TouchDispatcher::ended)},
        {"back", bare([] { touchDispatcher().backPressed(); })},
        {"shake", bare([&] { host.shake(); })},
        {"type", type},
        {"background", bare([&] { m_program.enterBackground(); })},
        {"foreground", bare([&] { m_program.enterForeground(); })},
        {"skip", [&] { engine::clock().advance(line.last(line.number(0.0, kLongestSkip))); }},
        {"native", native},
        {"killsave", [&] { CDataMgr::s_nEndAtSave = line.last(line.number(0, kMostSaves)); }},
        {"server", [&] { host.setServerMode(serverModeNamed(line.rest())); }},
        {"calls", bare([&] { reply.json("calls", host.takeCalls()); })},
        {"tree", bare([&] { reportTree(reply); })},
        {"state", bare([&] { reportState(reply); })},
        {"shot", [&] { takeShot(line.rest()); }},
        {"quit", bare([&] { host.close(); })},
    };

    const std::string name = line.word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw UserError(format("unknown command '%s'", name));
    command->second();
}

// Only the director's tick is timed, not the host's share. After the end of the game this does
// nothing and returns 0, so callers may ask for a frame without checking first.
double ScriptDriver::advanceFrame() {
    if (director().hasEnded()) return 0;
    m_program.beginFrame();
    const auto start = SteadyClock::now();
    director().tick(kFrameSeconds);
    return millisSince(start);
}

void ScriptDriver::runFrames(int count, bool drawn, Reply& reply) {
    std::vector<double> logicTimes;
    std::vector<double> frameTimes;
    int drawCalls = 0;
    for (int frame = 0; frame < count && !director().hasEnded(); ++frame) {
        // The frame's time runs from the host's share to finishDrawing() and leaves out present().
        // The logic time within it is measured separately by advanceFrame().
        const auto start = SteadyClock::now();
        logicTimes.push_back(advanceFrame());
        if (!drawn) continue;
        director().draw();
        m_program.window().finishDrawing();
        frameTimes.push_back(millisSince(start));
        // The answer gives the busiest frame of the run, not the sum.
        drawCalls = std::max(drawCalls, renderer().drawCalls());
        m_program.window().present();
    }
    reportTimes(reply, "logic", std::move(logicTimes));
    if (!drawn) return;
    reportTimes(reply, "frame", std::move(frameTimes));
    reply.number("draw_calls", drawCalls);
}

void ScriptDriver::wait(Arguments& line) {
    // The count has to come off the end first, since rest() takes all that is left as the name.
    const int patience = line.trailingCount().value_or(kDefaultWaitFrames);
    const std::string image = line.rest();
    for (int frames = 0; !nodeShowing(image); ++frames) {
        // The test comes after the look and before the frame: a patience of 2 looks three times
        // and plays two frames, and a patience of 0 looks once and plays none.
        if (frames == patience) throw UserError(format("%s did not show in %d frames", image, patience));
        advanceFrame();
    }
}

void ScriptDriver::tap(Arguments& line) {
    Vec2 point;
    if (line.startsWithNumber()) {
        point = line.last(line.point());
    } else {
        const std::string image = line.rest();
        const Node* node = nodeShowing(image);
        if (!node) throw UserError(format("nothing visible shows %s", image));
        // The point is worked out once, before any frame runs. The node may move or be gone by the
        // time the finger lifts, so it is not used again.
        point = node->toWorld(node->center());
    }
    touchDispatcher().began(kTapFinger, point);
    // One frame passes with the finger down and one after it is lifted, so the game has had a tick
    // to respond before the answer is written.
    advanceFrame();
    touchDispatcher().ended(kTapFinger, point);
    advanceFrame();
}

void ScriptDriver::takeShot(const std::string& path) {
    // Draws the scene as it stands, without a tick, so a shot does not move the game's time.
    director().draw();
    if (!writePng(renderer().readPixels(), path)) throw UserError("cannot write " + path);
}

}  // namespace desktop

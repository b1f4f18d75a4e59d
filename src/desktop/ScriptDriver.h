#pragma once

#include <iosfwd>
#include <string>

#include "engine/Geometry.h"

namespace desktop {

class Program;
class Reply;

/// Plays the program by commands, one a line, and answers each with one line of JSON. Time moves only by command, so
/// the same seed, clock, home and script give the same run. docs/scripts.md lists the commands. It lives for one
/// run under `--script`, on the program that it plays.
class ScriptDriver {
public:
    explicit ScriptDriver(Program& program) : m_program(program) {}

    /// Plays to the end of the script or of the game. False when a command failed.
    bool play(std::istream& script, std::ostream& answers);

private:
    class Arguments;

    /// Throws `UserError`.
    void execute(Arguments& line, Reply& reply);
    /// Returns the milliseconds that the game's logic took.
    double advanceFrame();
    void runFrames(int count, bool drawn, Reply& reply);
    void wait(Arguments& line);
    void tap(Arguments& line);
    void takeShot(const std::string& path);

    Program& m_program;
};

}  // namespace desktop

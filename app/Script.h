#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class SceneRegistry;
}

namespace app {

// One checked line of a script.
struct ScriptLine {
    enum class Op { Wait, Frames, Tap, Press, Release, Drag, Load, PrefSet, PrefDelete, PrefClear, Print, Expect, Until, Random, Screenshot, Hour, KeyDown, KeyUp };
    Op op = Op::Wait;
    int line = 0;
    double number = 0;        // wait seconds, frames, load index, seconds per clock hour, until's time limit
    std::string path;         // tap/press/release/drag target, pref key, what's argument, screenshot file
    double dx = 0, dy = 0;    // drag
    std::string kind;         // pref set kind; print/expect/until subject (scene, active, ...); random int|real
    std::string value;        // pref set value, expect/until value
    std::vector<double> draws;  // random: the queued draws in order
};

struct Script {
    std::string name;  // file name as given, for messages
    std::vector<ScriptLine> lines;
};

// Reads and checks every line before anything runs. On a bad line returns
// "FILE:LINE: message".
std::optional<std::string> parseScript(std::istream& in, const std::string& name, bool headless,
                                       const eng::SceneRegistry& scenes, Script& out);

} // namespace app

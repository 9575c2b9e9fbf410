#pragma once
#include <map>
#include <ostream>
#include <string>

#include "app/Script.h"
#include "engine/core/Math.h"
#include <optional>

namespace app {

class Session;

// Plays a checked script against a running session, frame by frame.
class ScriptRunner {
public:
    ScriptRunner(Session& session, std::ostream& out, std::ostream& err) : session_(session), out_(out), err_(err) {}
    // 0 when every line ran, 1 at the first failed expectation or missing object.
    int run(const Script& script);
    // What `print WHAT` shows, or nullopt with a message in `error`.
    std::optional<std::string> look(const ScriptLine& line, std::string& error);

private:
    bool frames(long long n);
    bool fingerAt(const ScriptLine& line, eng::Vec2& where, std::string& error);

    Session& session_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, std::pair<int, eng::Vec2>> held_;  // path -> finger, position
    int nextFinger_ = 100;
    bool closed_ = false;
};

} // namespace app

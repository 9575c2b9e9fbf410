// Any text as a script: parsing never crashes, and every line it accepts holds numbers the
// runner can cast and count frames with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cfloat>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "engine/core/SceneRegistry.h"

namespace {

const eng::SceneRegistry& scenes() {
    static const eng::SceneRegistry r = [] {
        eng::SceneRegistry s;
        for (int i = 0; i < 5; ++i) s.add(i, "scene" + std::to_string(i), [](eng::World&) {});
        return s;
    }();
    return r;
}

void require(bool holds) {
    if (!holds) __builtin_trap();
}

// Frames a runner at the highest frame rate would step for the line.
void check(const app::ScriptLine& l) {
    require(std::isfinite(l.number) && l.number >= 0 && l.number * 1000.0 < 1e12);
    require(std::isfinite(l.dx) && std::isfinite(l.dy) && std::fabs(l.dx) <= FLT_MAX && std::fabs(l.dy) <= FLT_MAX);
    switch (l.op) {
    case app::ScriptLine::Op::Load: require(scenes().byIndex(static_cast<int>(l.number)) != nullptr); break;
    case app::ScriptLine::Op::Hour: require(static_cast<float>(l.number) > 0); break;
    case app::ScriptLine::Op::Frames: require(l.number == std::floor(l.number)); break;
    case app::ScriptLine::Op::Random:
        for (double d : l.draws) require(std::fabs(d) <= FLT_MAX);
        break;
    default: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Headless and in the window: `screenshot` is checked differently in each.
    for (bool headless : {true, false}) {
        std::istringstream in(text);
        app::Script script;
        if (!app::parseScript(in, "fuzz", headless, scenes(), script)) {
            require(!script.lines.empty());
            for (const auto& l : script.lines) check(l);
        }
    }
    return 0;
}

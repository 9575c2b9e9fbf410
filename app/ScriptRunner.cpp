/*
 * Plays the checked lines of a script against a session. run takes them in order and turns each
 * into calls on the world; wherever time has to pass it goes through frames, which steps the
 * session, and look reads the state that print, expect and until work with. Fingers that stay down
 * between lines are kept in held_ under the path they were pressed on. A session that closes early
 * is not a failure: frames records it in closed_ and run ends with 0.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/Session.h"
#include "engine/core/Tunables.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// Narrowing to float first gives the shortest text that reads back as the same float: 0.1f prints
// as 0.1, where its double value would print as 0.10000000149011612. That text is far shorter than
// the buffer, so the result needs no check.
std::string formatNumber(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, r.ptr);
}

bool asNumber(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string prefValue(eng::PrefStore& p, const std::string& key) {
    if (!p.hasKey(key)) return "absent";
    // The store answers the default for another kind, so two defaults tell the kinds apart.
    if (p.getInt(key, 0) == p.getInt(key, 1)) return std::to_string(p.getInt(key, 0));
    // A text key gives 0 and then 1 in the int test and again in this one, so it falls through to
    // getString.
    if (p.getFloat(key, 0.0f) == p.getFloat(key, 1.0f)) return formatNumber(p.getFloat(key, 0.0f));
    return p.getString(key);
}

// The clock's seconds per hour, as the office registers it.
constexpr const char* kSecondsPerHour = "office.secondsPerHour";

// Frames of the fixed step that cover at least S seconds.
long long framesFor(double seconds, double fps) { return static_cast<long long>(std::ceil(seconds * fps - 1e-6)); }

// Two numbers match within 0.0001, so a fill of 0.50003 meets an expected 0.5. This goes for
// labels too: "07" equals "7". If either side is not a number, the texts must be identical.
bool sameValue(const std::string& seen, const std::string& wanted) {
    double a = 0, b = 0;
    return asNumber(seen, a) && asNumber(wanted, b) ? std::fabs(a - b) <= 0.0001 : seen == wanted;
}

} // namespace

// Each step is 1 / fps seconds whatever the real time taken, so 60 fps gives steps of 1/60 s. Most
// callers drop the result, since run looks at closed_ before the next line; a loop of its own, as
// in until, has to test it.
bool ScriptRunner::frames(long long n) {
    double dt = 1.0 / session_.options().fps;
    for (long long i = 0; i < n; ++i) {
        if (!session_.frame(dt)) {
            closed_ = true;
            return false;
        }
    }
    return true;
}

// Finds where a finger must go down to hit the object. The point is worked out once; an object
// that moves afterwards is not followed.
bool ScriptRunner::fingerAt(const ScriptLine& l, eng::Vec2& where, std::string& error) {
    eng::World& w = session_.world();
    eng::GameObject* o = w.find(l.path);
    if (!o) {
        error = "no object '" + l.path + "'";
        return false;
    }
    auto p = w.pointer().screenPointOf(o);
    if (!p) {
        error = "'" + l.path + "' is not on screen";
        return false;
    }
    where = *p;
    return true;
}

std::optional<std::string> ScriptRunner::look(const ScriptLine& l, std::string& error) {
    eng::World& w = session_.world();
    // scene and pref are answered before the object search, because a pref's path is a key and
    // scene has none.
    if (l.kind == "scene") return std::to_string(w.activeSceneIndex());
    if (l.kind == "pref") return prefValue(w.prefs(), l.path);
    eng::GameObject* o = w.find(l.path);
    if (!o) {
        error = "no object '" + l.path + "'";
        return std::nullopt;
    }
    if (l.kind == "active") return std::string(o->activeInHierarchy() ? "true" : "false");
    if (l.kind == "text") {
        // The object's own text comes before a child's, and Text before RichText, so the path of a
        // button can be used to read the label below it.
        if (auto* t = o->GetComponent<eng::Text>()) return t->text;
        if (auto* t = o->GetComponent<eng::RichText>()) return t->text;
        if (auto* t = o->GetComponentInChildren<eng::Text>(true)) return t->text;
        if (auto* t = o->GetComponentInChildren<eng::RichText>(true)) return t->text;
        error = "'" + l.path + "' has no text";
        return std::nullopt;
    }
    if (l.kind == "fill") {
        if (auto* i = o->GetComponent<eng::Image>()) return formatNumber(i->fillAmount());
        error = "'" + l.path + "' has no image";
        return std::nullopt;
    }
    if (l.kind == "interactable") {
        if (auto* b = o->GetComponent<eng::Button>()) return std::string(b->interactable ? "true" : "false");
        if (auto* s = o->GetComponent<eng::Slider>()) return std::string(s->interactable ? "true" : "false");
        error = "'" + l.path + "' is not a button or slider";
        return std::nullopt;
    }
    // parseScript lets no other subject through, but look is public and may be given a line made
    // elsewhere.
    error = "cannot look at '" + l.kind + "'";
    return std::nullopt;
}

int ScriptRunner::run(const Script& script) {
    eng::World& w = session_.world();
    double fps = session_.options().fps;
    // The first line sees the first scene started, as a player does.
    frames(1);
    for (const ScriptLine& l : script.lines) {
        if (closed_) return 0;
        auto fail = [&](const std::string& msg) {
            err_ << script.name << ":" << l.line << ": " << msg << "\n";
            return 1;
        };
        std::string error;
        eng::Vec2 at;
        switch (l.op) {
        case ScriptLine::Op::Wait:
            // framesFor rounds up: 0.51 s at 60 fps is 30.6, so 31 frames. The 1e-6 it takes off
            // first keeps a product that lands a hair above a whole number from costing an extra
            // frame.
            frames(framesFor(l.number, fps));
            break;
        case ScriptLine::Op::Frames:
            frames(static_cast<long long>(l.number));
            break;
        case ScriptLine::Op::Tap: {
            if (!fingerAt(l, at, error)) return fail(error);
            // Each finger gets a new id, so a tap can happen while other fingers are held without
            // disturbing them.
            int id = nextFinger_++;
            w.input().fingerDown(id, at);
            // The world has to step once with the finger down; with both events in one frame it
            // would never run with the finger held.
            frames(1);
            w.input().fingerUp(id, at);
            frames(1);
            break;
        }
        case ScriptLine::Op::Press: {
            // One finger per path: a second press would overwrite the entry and lose the id needed
            // to lift the first.
            if (held_.count(l.path)) return fail("'" + l.path + "' is already held");
            if (!fingerAt(l, at, error)) return fail(error);
            int id = nextFinger_++;
            held_[l.path] = {id, at};
            w.input().fingerDown(id, at);
            frames(1);
            break;
        }
        case ScriptLine::Op::Release: {
            auto it = held_.find(l.path);
            if (it == held_.end()) return fail("'" + l.path + "' is not held (press it first)");
            // The finger lifts where the drags left it. The object is not looked up again, so
            // release works even if it is gone by now.
            w.input().fingerUp(it->second.first, it->second.second);
            held_.erase(it);
            frames(1);
            break;
        }
        case ScriptLine::Op::Drag: {
            auto it = held_.find(l.path);
            if (it == held_.end()) return fail("'" + l.path + "' is not held (press it first)");
            // Moves add up in the stored position: pressed at (100, 50), two drags of 20 0 end at
            // (140, 50).
            it->second.second = it->second.second + eng::Vec2{static_cast<float>(l.dx), static_cast<float>(l.dy)};
            w.input().fingerMove(it->second.first, it->second.second);
            frames(1);
            break;
        }
        case ScriptLine::Op::KeyDown:
        case ScriptLine::Op::KeyUp:
            if (l.op == ScriptLine::Op::KeyDown)
                w.input().keyDown(*eng::keyNamed(l.path));
            else
                w.input().keyUp(*eng::keyNamed(l.path));
            frames(1);
            break;
        case ScriptLine::Op::Load:
            // No frame runs here, unlike after input; the script itself lets time pass with wait,
            // frames or until.
            w.loadScene(static_cast<int>(l.number));
            break;
        case ScriptLine::Op::PrefSet:
            // stoll throws on text that is no number, and the cast needs 32 bits; parseScript has
            // checked both for this kind.
            if (l.kind == "int")
                w.prefs().setInt(l.path, static_cast<int>(std::stoll(l.value)));
            else if (l.kind == "float")
            {
                double d = 0;
                // The result can be ignored, as real32 has already read the same text and kept it
                // within a float.
                asNumber(l.value, d);
                w.prefs().setFloat(l.path, static_cast<float>(d));
            }
            else
                w.prefs().setString(l.path, l.value);
            break;
        case ScriptLine::Op::PrefDelete:
            w.prefs().deleteKey(l.path);
            break;
        case ScriptLine::Op::PrefClear:
            w.prefs().deleteAll();
            break;
        case ScriptLine::Op::Print: {
            auto v = look(l, error);
            if (!v) return fail(error);
            out_ << l.kind << (l.path.empty() ? "" : " " + l.path) << " = " << *v << "\n";
            // Lets whoever reads the output through a pipe see the line while the script is still
            // running.
            out_.flush();
            break;
        }
        case ScriptLine::Op::Expect: {
            auto v = look(l, error);
            if (!v) return fail(error);
            if (!sameValue(*v, l.value)) return fail("expected " + l.value + ", got " + *v);
            break;
        }
        case ScriptLine::Op::Until: {
            // An object that does not exist yet (a scene still to load) is only not there yet.
            long long limit = framesFor(l.number, fps);
            std::optional<std::string> v;
            // Looks before each frame and once more after the last: a limit of 3 frames means four
            // looks. With a limit of 0 there is one look and no wait.
            for (long long n = 0;; ++n) {
                error.clear();
                v = look(l, error);
                if (v && sameValue(*v, l.value)) break;
                if (n == limit) {
                    std::string timedOut = " (timed out after " + formatNumber(l.number) + " s)";
                    if (!v) return fail(error + timedOut);
                    return fail("expected " + l.value + ", got " + *v + timedOut);
                }
                // Once the session has closed, more looks could only repeat the same state until
                // the limit and then report a timeout.
                if (!frames(1)) return 0;
            }
            break;
        }
        case ScriptLine::Op::Random:
            for (double d : l.draws) {
                if (l.kind == "int")
                    w.random().queueInt(static_cast<int>(d));
                else
                    w.random().queueFloat(static_cast<float>(d));
            }
            break;
        case ScriptLine::Op::Hour:
            eng::Tunables::in(w).set(kSecondsPerHour, static_cast<float>(l.number));
            break;
        case ScriptLine::Op::Screenshot: {
            eng::Device* d = session_.device();
            // The parser refuses this line only when told the run is headless; the device itself
            // is tested here before it is used.
            if (!d) return fail("screenshot needs the window");
            if (!d->screenshot(w, l.path, error)) return fail("screenshot failed: " + error);
            break;
        }
        }
    }
    return 0;
}

} // namespace app

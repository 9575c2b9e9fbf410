/*
 * Checks a whole script and turns it into ScriptLine records before any of it runs. parseScript
 * reads line by line, picks a branch by the first word, splits the line again with the word limit
 * that suits the command, and converts the arguments with the number helpers. The first bad line
 * ends the parse with a message that names the script and the line. ScriptRunner leans on these
 * checks: it casts numbers and looks up key names without testing them again.
 */
#include "app/Script.h"

#include <charconv>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <sstream>

#include "app/Options.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/Keys.h"

namespace app {
namespace {

// Callers ask for one word more than a command takes in order to notice surplus input. With max 3,
// "tap A" gives two words and passes, while "tap A B C" gives "tap", "A" and "B C" and is refused
// by the count.
std::vector<std::string> words(const std::string& s, std::size_t max) {
    // Splits on blanks; the last of `max` words keeps the rest of the line (text values).
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        // Blanks at the end of the line lead here, so they don't add an empty word.
        if (i >= s.size()) break;
        if (out.size() + 1 == max) {
            // A text value may hold blanks inside, but the ones at its end are dropped.
            std::size_t end = s.find_last_not_of(" \t\r");
            out.push_back(s.substr(i, end + 1 - i));
            break;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Refusing nan matters to the callers: their tests of the form v < 0 || v > top are both false for
// it and would let it in.
bool number(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

bool integer(const std::string& s, long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The runner casts these values to int, so anything outside 32 bits has to be stopped here.
bool int32(const std::string& s, long long& v) { return integer(s, v) && v >= INT32_MIN && v <= INT32_MAX; }

constexpr double kMaxFrames = 10'000'000;
constexpr double kMinHour = 0.0001;
constexpr double kMaxDrag = 100'000;
// Queued draws in one script, so a line of counts cannot take the machine's memory.
constexpr std::size_t kMaxDraws = 1'000'000;

// A number a float holds without turning infinite.
bool real32(const std::string& s, double& v) { return number(s, v) && std::fabs(v) <= FLT_MAX; }

// Of the subjects parseScript accepts, scene alone stands without a path or key. The answer
// decides both how many words a line needs and whether a[2] is a path, so a new subject in
// ScriptRunner::look needs a decision here too.
bool subjectTakesArgument(const std::string& k) {
    return k == "active" || k == "text" || k == "fill" || k == "interactable" || k == "pref";
}

} // namespace

// Lines are added to out as they pass, so after an error it holds the ones before the bad line,
// and a Script passed in with lines keeps them. Only a nullopt result means that the script may be
// run.
std::optional<std::string> parseScript(std::istream& in, const std::string& name, bool headless,
                                       const eng::SceneRegistry& scenes, Script& out) {
    out.name = name;
    std::string raw;
    int lineNo = 0;
    // Counts over the whole script, not per line, so many random lines can't get past kMaxDraws
    // together.
    std::size_t queued = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // getline leaves the carriage return of a Windows line end in place; it would otherwise
        // stick to the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t first = raw.find_first_not_of(" \t");
        // A # starts a comment only as the first character after the blanks; later in a line it is
        // plain text. Skipped lines have already been counted, so the numbers in messages match
        // the file.
        if (first == std::string::npos || raw[first] == '#') continue;
        std::string text = raw.substr(first);
        auto fail = [&](const std::string& msg) { return name + ":" + std::to_string(lineNo) + ": " + msg; };
        // text starts with a character that is not a blank, so there is at least one word and
        // head[0] exists.
        auto head = words(text, 2);
        const std::string& cmd = head[0];
        ScriptLine l;
        l.line = lineNo;
        if (cmd == "wait" || cmd == "frames") {
            auto w = words(text, 3);
            if (w.size() != 2) return fail(cmd + " takes one number");
            double v = 0;
            bool frames = cmd == "frames";
            double top = frames ? kMaxFrames : kMaxSeconds;
            if (!number(w[1], v) || v < 0 || v > top)
                return fail(cmd + " takes a number from 0 to " + std::to_string(static_cast<long long>(top)) + ", not '" +
                            w[1] + "'");
            // The number helper also reads 3.0 and 1e3, which are whole and pass; 2.5 is refused.
            if (frames && v != std::floor(v)) return fail("frames takes a whole number");
            l.op = cmd == "wait" ? ScriptLine::Op::Wait : ScriptLine::Op::Frames;
            l.number = v;
        } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
            auto w = words(text, 3);
            if (w.size() != 2) return fail(cmd + " takes one object path");
            l.op = cmd == "tap" ? ScriptLine::Op::Tap : cmd == "press" ? ScriptLine::Op::Press : ScriptLine::Op::Release;
            l.path = w[1];
        } else if (cmd == "drag") {
            auto w = words(text, 5);
            if (w.size() != 4) return fail("drag takes an object path and two numbers: drag PATH DX DY");
            if (!number(w[2], l.dx) || !number(w[3], l.dy) || std::fabs(l.dx) > kMaxDrag || std::fabs(l.dy) > kMaxDrag)
                return fail("drag takes two numbers of pixels after the path, from -100000 to 100000");
            l.op = ScriptLine::Op::Drag;
            l.path = w[1];
        } else if (cmd == "key") {
            auto w = words(text, 4);
            // The runner dereferences the result of keyNamed untested, so an unknown key must not
            // get past this line.
            if (w.size() != 3 || (w[1] != "down" && w[1] != "up") || !eng::keyNamed(w[2]))
                return fail("key takes down or up and a key: w a s d up down left right shift space");
            l.op = w[1] == "down" ? ScriptLine::Op::KeyDown : ScriptLine::Op::KeyUp;
            l.path = w[2];
        } else if (cmd == "load") {
            auto w = words(text, 3);
            long long n = 0;
            if (w.size() != 2 || !integer(w[1], n)) return fail("load takes a scene number");
            // The range is tested before the cast, so byIndex is asked about the number that was
            // written and not a wrapped one.
            if (n < 0 || n > INT32_MAX || !scenes.byIndex(static_cast<int>(n))) return fail("there is no scene " + w[1]);
            l.op = ScriptLine::Op::Load;
            l.number = static_cast<double>(n);
        } else if (cmd == "pref") {
            auto w = words(text, 2);
            // With a limit of 2, w[1] is all that follows pref, and its own first word picks the
            // form.
            auto sub = w.size() > 1 ? words(w[1], 2)[0] : std::string();
            if (sub == "set") {
                // The fifth word keeps the rest of the line: "pref set K text a b" stores "a b".
                // For int and float the same rest goes through the number check, so "1 2" is
                // refused there.
                auto a = words(text, 5);
                if (a.size() != 5) return fail("pref set takes KEY int|float|text VALUE");
                l.op = ScriptLine::Op::PrefSet;
                l.path = a[2];
                l.kind = a[3];
                l.value = a[4];
                double d = 0;
                long long n = 0;
                if (l.kind == "int") {
                    // Only the check happens here. The value stays text in the line, and the
                    // runner converts it when the line is played.
                    if (!int32(l.value, n)) return fail("'" + l.value + "' is not a 32-bit whole number");
                } else if (l.kind == "float") {
                    if (!real32(l.value, d)) return fail("'" + l.value + "' is not a number a float holds");
                } else if (l.kind != "text") {
                    return fail("pref set kind must be int, float or text, not '" + l.kind + "'");
                }
            } else if (sub == "delete") {
                auto a = words(text, 4);
                if (a.size() != 3) return fail("pref delete takes one key");
                l.op = ScriptLine::Op::PrefDelete;
                l.path = a[2];
            } else if (sub == "clear") {
                if (words(text, 4).size() != 2) return fail("pref clear takes nothing more");
                l.op = ScriptLine::Op::PrefClear;
            } else {
                return fail("pref takes set, delete or clear");
            }
        } else if (cmd == "print" || cmd == "expect" || cmd == "until") {
            bool print = cmd == "print";
            bool until = cmd == "until";
            auto w = words(text, 3);
            if (w.size() < 2) return fail(cmd + " needs what to look at");
            l.op = print ? ScriptLine::Op::Print : until ? ScriptLine::Op::Until : ScriptLine::Op::Expect;
            l.kind = w[1];
            if (l.kind != "scene" && !subjectTakesArgument(l.kind))
                return fail("cannot " + cmd + " '" + l.kind + "': use scene, active, text, fill, interactable or pref");
            // The fewest words the line needs: "print scene" 2, "print text P" 3, "expect scene V"
            // 3, "expect text P V" 4. For until the time limit is not counted, as it arrives
            // inside the last word together with the value.
            std::size_t want = (subjectTakesArgument(l.kind) ? 3 : 2) + (print ? 0 : 1);
            auto a = words(text, want);
            std::string limit;
            if (until && a.size() == want) {
                // The time limit is the last word; the value is what stands before it.
                std::string& rest = a.back();
                // For "until text P a b 5" the last word is "a b 5": the cut falls before the 5,
                // limit becomes "5" and the value "a b". With a single word there is no blank to
                // cut at, so limit stays empty and the line is refused below.
                std::size_t cut = rest.find_last_of(" \t");
                if (cut != std::string::npos) {
                    limit = rest.substr(cut + 1);
                    rest = rest.substr(0, rest.find_last_not_of(" \t", cut) + 1);
                }
            }
            if (a.size() != want || (until && limit.empty())) {
                return fail(cmd + " " + l.kind + " takes " + (subjectTakesArgument(l.kind) ? "a path or key" : "nothing") +
                            (print ? "" : " and a value") + (until ? " and the seconds to wait at most" : ""));
            }
            // In a print line the path is the last word and may hold blanks; in expect and until
            // it ends at the first blank, because the value follows.
            if (subjectTakesArgument(l.kind)) l.path = a[2];
            if (!print) l.value = a[want - 1];
            if (until && (!number(limit, l.number) || l.number < 0 || l.number > kMaxSeconds))
                return fail("until takes the seconds to wait at most, a number from 0 to 86400, not '" + limit + "'");
        } else if (cmd == "random") {
            // The thousandth word would keep the rest of the line, and the number check refuses it
            // if it has blanks inside. So one line holds up to 998 draws or VALUE*COUNT groups.
            auto w = words(text, 1000);
            if (w.size() < 3 || (w[1] != "int" && w[1] != "real"))
                return fail("random takes int or real and the draws to queue: random int N, random real X");
            l.op = ScriptLine::Op::Random;
            l.kind = w[1];
            for (std::size_t i = 2; i < w.size(); ++i) {
                // VALUE*COUNT queues the same draw COUNT times.
                std::string draw = w[i];
                long long times = 1;
                // For "5*3" the count is 3 and the value "5", which queues 5, 5, 5. Without a star
                // the count stays 1.
                if (std::size_t star = draw.find('*'); star != std::string::npos) {
                    if (!integer(draw.substr(star + 1), times) || times < 1 || times > 100000)
                        return fail("'" + draw + "': the count after * must be a whole number from 1 to 100000");
                    draw.resize(star);
                }
                double d = 0;
                long long n = 0;
                if (l.kind == "int") {
                    if (!int32(draw, n)) return fail("'" + draw + "' is not a 32-bit whole number");
                    // A double holds every 32-bit whole number exactly, so the runner's cast back
                    // to int gives the same value.
                    d = static_cast<double>(n);
                } else if (!real32(draw, d)) {
                    return fail("'" + draw + "' is not a number a float holds");
                }
                // Added and tested before the insert, so a script over the limit is refused before
                // the memory for this group is taken. Each count is at most 100000, so the sum
                // can't wrap.
                queued += static_cast<std::size_t>(times);
                if (queued > kMaxDraws) return fail("a script queues at most 1000000 draws");
                l.draws.insert(l.draws.end(), static_cast<std::size_t>(times), d);
            }
        } else if (cmd == "hour") {
            auto w = words(text, 3);
            double v = 0;
            if (w.size() != 2 || !number(w[1], v) || v < kMinHour || v > kMaxSeconds)
                return fail("hour takes the seconds of a clock hour, a number from 0.0001 to 86400");
            l.op = ScriptLine::Op::Hour;
            l.number = v;
        } else if (cmd == "screenshot") {
            // With a limit of 2 the file name is the whole rest of the line and may contain
            // blanks.
            auto w = words(text, 2);
            if (w.size() != 2) return fail("screenshot takes a file");
            // Refusing this while parsing stops a headless run before its first frame and not
            // halfway through the script.
            if (headless) return fail("screenshot needs the window; it cannot run with --headless");
            l.op = ScriptLine::Op::Screenshot;
            l.path = w[1];
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.lines.push_back(std::move(l));
    }
    // A script that does nothing would pass without testing anything.
    if (out.lines.empty()) return name + ": the script has no lines to run";
    return std::nullopt;
}

} // namespace app

/*
 * Turns the words of the command line into an Options value. parseOptions walks them once from
 * left to right and hands each value to a small helper that accepts it only when the whole word
 * fits. The first bad word ends the walk with a message for the player, and nullopt means every
 * word was accepted. Options met before a bad word have already been written by then, and a
 * repeated option overwrites the earlier one.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {

const char* usage() {
    return "usage: nightoffice [--headless] [--data-dir DIR] [--seed N] [--fps F] [--scene N] [--seconds S]\n"
           "                   [--script FILE|-] [--screenshot FILE] [--window WxH] [--language NAME]\n"
           "                   [--ads instant|overlay|fail-load|fail-show|expire]\n";
}

namespace {
// from_chars stops at the first character it can't use, so the end pointer test is what refuses
// "12x". An empty string, a leading blank or plus sign, and a number too large for long long fail
// as well.
bool toInt(const std::string& s, long long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// from_chars also reads "inf" and "nan". The range tests in parseOptions would let nan through, as
// every comparison with it is false, so isfinite has to stop it here.
bool toDouble(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}
// "2340x1080": landscape, each side within what a window can be.
std::optional<WindowSize> toWindowSize(const std::string& s) {
    auto x = s.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !toInt(s.substr(0, x), w) || !toInt(s.substr(x + 1), h)) return std::nullopt;
    // Together these bound both sides: h is from 120 to w and w is at most 8192, so the casts to
    // int fit. 1080x1080 passes, 1080x2340 does not.
    if (h < 120 || w < h || w > 8192) return std::nullopt;
    return WindowSize{static_cast<int>(w), static_cast<int>(h)};
}
// "Russian", "German": a capital and small letters, as the platform names languages.
bool languageName(const std::string& s) {
    // Only the shape is checked, not whether such a language exists.
    if (s.empty() || s.size() > 32 || s[0] < 'A' || s[0] > 'Z') return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i] < 'a' || s[i] > 'z') return false;
    return true;
}
} // namespace

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves i onto it, so the loop's own step then skips it. The word
        // is taken even when it looks like an option: "--data-dir --headless" names a folder.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a folder";
            o.dataDir = v;
        } else if (a == "--seed") {
            long long n = 0;
            if (!value(v) || !toInt(v, n) || n < 0) return "--seed needs a whole number of 0 or more";
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--fps") {
            double f = 0;
            if (!value(v) || !toDouble(v, f) || f < 1 || f > 1000) return "--fps needs a number from 1 to 1000";
            o.fps = f;
        } else if (a == "--scene") {
            long long n = 0;
            // The bound keeps the cast in range; whether the scene exists is only known in
            // Session::start.
            if (!value(v) || !toInt(v, n) || n < 0 || n > 1000) return "--scene needs a scene number";
            o.scene = static_cast<int>(n);
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !toDouble(v, s) || s < 0 || s > kMaxSeconds) return "--seconds needs a number from 0 to 86400";
            o.seconds = s;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return "--script needs a file, or - for standard input";
            o.script = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return "--screenshot needs a file";
            o.screenshot = v;
        } else if (a == "--window") {
            if (!value(v) || !(o.window = toWindowSize(v)))
                return "--window needs a landscape size in pixels, WIDTHxHEIGHT (such as 2340x1080), from 120 to 8192";
        } else if (a == "--ads") {
            if (!value(v) || (v != "instant" && v != "overlay" && v != "fail-load" && v != "fail-show" && v != "expire"))
                return "--ads needs instant, overlay, fail-load, fail-show or expire";
            o.ads = v;
        } else if (a == "--language") {
            if (!value(v) || !languageName(v)) return "--language needs a language's English name, such as Russian or German";
            o.language = v;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    return std::nullopt;
}

} // namespace app

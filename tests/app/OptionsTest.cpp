// The command line and the script language: what is accepted, and the messages for what is not.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/Script.h"
#include "engine/core/SceneRegistry.h"

namespace {

// Calls the parser directly, without starting the game. The table checks acceptance and wording,
// and the part after it checks that accepted values land in the right fields.
TEST(OptionsTest, ValuesAndMistakes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // Only part of the message, and looked at only when the parser returns an error.
        std::string errorHas;
    };
    // Limits are tested from both sides: 86400 seconds pass and 86401 do not. Some numbers are
    // picked for how they would convert: 4294967296 is 2^32 and would become scene 0 if cut to 32
    // bits, and 99999999999999999999 is beyond an unsigned 64-bit integer. "nan" and "inf" are
    // words that common number parsers accept, so they need refusing by range. Language names must
    // match exactly, case and trailing newline included.
    const Case cases[] = {
        {{"--headless", "--seed", "42", "--fps", "30", "--scene", "2", "--seconds", "1.5"}, true, ""},
        {{"--data-dir", "/tmp/x", "--script", "-"}, true, ""},
        {{"--frobnicate"}, false, "unknown option '--frobnicate'"},
        {{"--seed"}, false, "--seed"},
        {{"--seed", "-3"}, false, "--seed"},
        {{"--fps", "0"}, false, "--fps"},
        {{"--fps", "abc"}, false, "--fps"},
        {{"--seconds", "-1"}, false, "--seconds"},
        {{"--seconds", "86400"}, true, ""},
        {{"--seconds", "86401"}, false, "--seconds needs a number from 0 to 86400"},
        {{"--seconds", "1e300"}, false, "--seconds needs a number from 0 to 86400"},
        {{"--seconds", "nan"}, false, "--seconds"},
        {{"--fps", "1e9"}, false, "--fps needs a number from 1 to 1000"},
        {{"--fps", "inf"}, false, "--fps"},
        {{"--seed", "1e19"}, false, "--seed"},
        {{"--seed", "99999999999999999999"}, false, "--seed"},
        {{"--scene", "4294967296"}, false, "--scene"},
        {{"--scene", "x"}, false, "--scene"},
        {{"--data-dir"}, false, "--data-dir"},
        {{"--window", "2340x1080"}, true, ""},
        {{"--window", "1024x768"}, true, ""},
        {{"--window"}, false, "--window needs a landscape size in pixels, WIDTHxHEIGHT (such as 2340x1080)"},
        {{"--window", "1280"}, false, "--window needs"},
        {{"--window", "1280x"}, false, "--window needs"},
        {{"--window", "x720"}, false, "--window needs"},
        {{"--window", "1280x720x24"}, false, "--window needs"},
        {{"--window", "-1280x720"}, false, "--window needs"},
        {{"--window", "720x1280"}, false, "--window needs"},
        {{"--window", "100x100"}, false, "--window needs"},
        {{"--window", "9000x1080"}, false, "--window needs"},
        {{"--ads", "overlay"}, true, ""},
        {{"--ads", "fail-show"}, true, ""},
        {{"--ads", "sometimes"}, false, "--ads needs instant, overlay, fail-load, fail-show or expire"},
        {{"--ads"}, false, "--ads needs"},
        {{"--language", "Russian"}, true, ""},
        {{"--language", "German"}, true, ""},
        {{"--language"}, false, "--language needs a language's English name"},
        {{"--language", ""}, false, "--language needs"},
        {{"--language", "ru"}, false, "--language needs"},
        {{"--language", "RUSSIAN"}, false, "--language needs"},
        {{"--language", "Russian\n"}, false, "--language needs"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a value set by an earlier row cannot affect this one.
        app::Options o;
        auto err = app::parseOptions(c.args, o);
        // An empty result means success, hence the negation. Rows hold at least one argument, so
        // front() is valid, but some have no second one and need the size check.
        EXPECT_EQ(!err.has_value(), c.ok) << c.args.front() << " " << (c.args.size() > 1 ? c.args[1] : "");
        if (err) {
            EXPECT_NE(err->find(c.errorHas), std::string::npos) << *err;
        }
    }
    app::Options o;
    // The parser returns an optional error, so false here means the line was accepted.
    ASSERT_FALSE(app::parseOptions({"--headless", "--seed", "42", "--fps", "30", "--seconds", "1.5"}, o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed.value(), 42u);
    EXPECT_EQ(o.fps, 30.0);
    EXPECT_EQ(o.seconds.value(), 1.5);
    // An option that was not given stays empty instead of taking on a default size.
    EXPECT_FALSE(o.window.has_value());
    ASSERT_FALSE(app::parseOptions({"--window", "2340x1080"}, o));
    // Stops the test here if the size is missing, because the next lines dereference it.
    ASSERT_TRUE(o.window.has_value());
    EXPECT_EQ(o.window->width, 2340);
    EXPECT_EQ(o.window->height, 1080);
}

// The game's exit code and what it printed, for a command line.
std::pair<int, std::string> runGame(const std::string& args) {
    std::string out;
    // Input comes from /dev/null, so a game that reads it gets end of file at once instead of
    // waiting on the terminal. Errors are merged into the output because the tests look for
    // messages there.
    FILE* p = ::popen((std::string(NO_BINARY) + " " + args + " 2>&1 </dev/null").c_str(), "r");
    if (!p) return {-1, out};
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = ::pclose(p);
    // A game ended by a signal has no exit code and is reported as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(OptionsTest, AWindowSizeRunsAndABadOneStopsTheGameWithOneMessage) {
    const auto dir = std::filesystem::temp_directory_path() / ("nightoffice-window-" + std::to_string(::getpid()));
    auto [ok, okOut] = runGame("--headless --data-dir " + dir.string() + " --window 2340x1080 --seconds 0.1");
    EXPECT_EQ(ok, 0) << okOut;
    auto [bad, badOut] = runGame("--headless --data-dir " + dir.string() + " --window 2340by1080");
    EXPECT_EQ(bad, 2);
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the message.
    EXPECT_EQ(badOut.rfind("nightoffice: --window needs a landscape size in pixels", 0), 0u) << badOut;
    // Searching from 1 skips the program name that opens the output; finding it again would mean a
    // second message.
    EXPECT_EQ(badOut.find("nightoffice:", 1), std::string::npos) << "one message: " << badOut;
    std::filesystem::remove_all(dir);
}

// The device's language for a headless run: the menu starts in it, nothing stored.
TEST(OptionsTest, TheLanguageOptionIsTheDevicesLanguage) {
    const auto dir = std::filesystem::temp_directory_path() / ("nightoffice-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "check.script";
    // Russian has its own label, while German is accepted by the option but shows the English one,
    // so the pair covers a translated menu and the fallback. The absent preference shows that the
    // option is not saved as the player's choice.
    for (const char* language : {"Russian", "German"}) {
        {
            // Opening the stream empties the previous language's script, and the inner scope
            // closes it before the game reads it.
            std::ofstream out(script);
            out << "expect text MenuCanvas/gmenu/mainColumn/newGame/label "
                << (std::string(language) == "Russian" ? "Новая игра" : "New game") << "\nexpect pref Language absent\n";
        }
        // A data folder per language keeps the second run from finding anything the first one
        // stored.
        auto [code, out] = runGame("--headless --data-dir " + (dir / language).string() + " --language " + language +
                                   " --script " + script.string());
        EXPECT_EQ(code, 0) << language << ": " << out;
    }
    std::filesystem::remove_all(dir);
}

// A bad option stops the game with exit 2 and one message before the first frame: the script
// that would run never writes its preference, and the store is never opened.
TEST(OptionsTest, ABadOptionIsRefusedBeforeTheFirstFrame) {
    struct Case {
        const char* option;
        const char* message;
    };
    // Scenes 7 and 49 are well-formed numbers, refused because the build has no such scene. The
    // other rows fail on the value itself.
    const Case cases[] = {
        {"--seconds 1e300", "--seconds needs a number from 0 to 86400"},
        {"--fps 0", "--fps needs a number from 1 to 1000"},
        {"--fps 1e9", "--fps needs a number from 1 to 1000"},
        {"--scene 7", "--scene 7: this build has no scene 7"},
        {"--scene 49", "--scene 49: this build has no scene 49"},
        {"--seed -1", "--seed needs a whole number of 0 or more"},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("nightoffice-badopt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "write.script";
    { std::ofstream(script) << "pref set save int 4\nframes 1\n"; }
    for (const Case& c : cases) {
        // The script is valid and the same for all rows, so the refusal must come from the option
        // added at the end.
        auto [code, out] = runGame("--headless --data-dir " + dir.string() + " --script " + script.string() + " " + c.option);
        EXPECT_EQ(code, 2) << c.option << ": " << out;
        // The newline is part of the comparison, so the first line must be this message in full,
        // with nothing after it.
        EXPECT_EQ(out.rfind(std::string("nightoffice: ") + c.message + "\n", 0), 0u) << out;
        EXPECT_EQ(out.find("nightoffice:", 1), std::string::npos) << "one message: " << out;
        // The folder is shared by the rows and starts without a store, so a prefs.db here means
        // that some refused run got as far as creating it.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db")) << c.option << ": the game started";
    }
    // The same script with good options does write: the cases above were refused, not idle.
    auto [code, out] = runGame("--headless --data-dir " + dir.string() + " --script " + script.string() + " --scene 4");
    EXPECT_EQ(code, 0) << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    std::filesystem::remove_all(dir);
}

// The parser tests need only the scene numbers, so the builders do nothing. Here 0 and 1 exist,
// which makes "load 1" good and "load 7" bad.
eng::SceneRegistry twoScenes() {
    eng::SceneRegistry r;
    r.add(0, "Menu", [](eng::World&) {});
    r.add(1, "Office", [](eng::World&) {});
    return r;
}

TEST(ScriptTest, GoodLinesParse) {
    std::istringstream in(
        "# comment\n\n"
        "wait 1.5\nframes 3\ntap resumeGame\npress a/b\ndrag a/b 10 -4\nrelease a/b\nload 1\n"
        "pref set save int 3\npref set name text two words\npref set s float 0.5\npref delete save\npref clear\n"
        "print scene\nexpect text label Night 1\nexpect active gzaeta true\nprint pref save\nhour 2.5\n");
    app::Script s;
    auto err = app::parseScript(in, "t.script", true, twoScenes(), s);
    ASSERT_FALSE(err) << *err;
    // The comment and the blank line produce no entries, leaving the 17 commands.
    ASSERT_EQ(s.lines.size(), 17u);
    EXPECT_EQ(s.lines[0].line, 3);
    EXPECT_EQ(s.lines[4].dy, -4.0);
    // A text value runs to the end of the line, so its inner space is kept.
    EXPECT_EQ(s.lines[8].value, "two words");
    // The path ends at the first space and the rest is the value: "label Night 1" splits into
    // "label" and "Night 1".
    EXPECT_EQ(s.lines[13].path, "label");
    EXPECT_EQ(s.lines[13].value, "Night 1");
    EXPECT_EQ(s.lines[16].number, 2.5);
}

TEST(ScriptTest, BadLinesNameFileAndLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages are written as if the text stood alone; the loop shifts their line numbers.
    // 4294967297 is 2^32 + 1, which would turn into the existing scene 1 if it were cut to 32 bits
    // before the check.
    const Case cases[] = {
        {"wait\n", "t.script:1: wait takes one number"},
        {"wait soon\n", "t.script:1: wait takes a number from 0 to 86400, not 'soon'"},
        {"frames 1.5\n", "t.script:1: frames takes a whole number"},
        {"\n\ntap\n", "t.script:3: tap takes one object path"},
        {"drag a 1\n", "t.script:1: drag takes an object path and two numbers: drag PATH DX DY"},
        {"load 7\n", "t.script:1: there is no scene 7"},
        {"load 4294967297\n", "t.script:1: there is no scene 4294967297"},
        {"pref set k int 1.5\n", "t.script:1: '1.5' is not a 32-bit whole number"},
        {"pref set k bool 1\n", "t.script:1: pref set kind must be int, float or text, not 'bool'"},
        {"pref wipe\n", "t.script:1: pref takes set, delete or clear"},
        {"expect colour x red\n", "t.script:1: cannot expect 'colour'"},
        {"expect scene\n", "t.script:1: expect scene takes nothing and a value"},
        {"screenshot a.png\n", "t.script:1: screenshot needs the window"},
        {"hour 0\n", "t.script:1: hour takes the seconds of a clock hour, a number from 0.0001 to 86400"},
        {"hour nan\n", "t.script:1: hour takes the seconds of a clock hour"},
        {"jump 3\n", "t.script:1: unknown command 'jump'"},
    };
    for (const Case& c : cases) {
        // A good line goes in front, so the parser has to get past it and count it before reaching
        // the bad one.
        std::istringstream in("wait 1\n" + c.text);
        app::Script s;
        auto err = app::parseScript(in, "t.script", true, twoScenes(), s);
        ASSERT_TRUE(err.has_value()) << c.text;
        // The first line is good; the bad one is numbered after it.
        std::string expected = c.message;
        // "t.script:" is nine characters long, so the number starts at index 9 and ends at the
        // next colon. For the tap row, "3" is read, raised to 4 and put back between the name and
        // the rest.
        auto colon = expected.find(':', 9);
        int n = std::stoi(expected.substr(9, colon - 9)) + 1;
        expected = "t.script:" + std::to_string(n) + expected.substr(colon);
        // Compares only as much as the table gives, so a row may stop before the end of the
        // message, as the "hour nan" row does.
        EXPECT_EQ(err->substr(0, expected.size()), expected) << *err;
    }
}

} // namespace

// The nightoffice program as a player or a test script uses it: exit codes, saved
// preferences between runs, and a damaged store.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>

#include "app/ScriptSource.h"
#include "tests/support/TestSeed.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    // Left at -1 if the game cannot be started or is ended by a signal; no test expects that
    // value.
    int code = -1;
    std::string out;
};

// Runs the game with the arguments; stderr goes into the output too.
// A command that starts with "env " is run as it is (the game's path comes in it).
Result run(const std::string& args, const std::string& input = "") {
    // The input is passed through a file, so the game sees end of file right after the text. The
    // name depends only on the process, so calls within one test program must follow one another.
    fs::path in = fs::temp_directory_path() / ("nightoffice-in-" + std::to_string(::getpid()));
    { std::ofstream(in) << input; }
    // With "env " in front, the caller has already placed the game's path after the variable it
    // sets, and adding it again would break the command.
    const std::string program = args.rfind("env ", 0) == 0 ? std::string() : std::string(NO_BINARY) + " ";
    std::string cmd = program + args + " < " + in.string() + " 2>&1";
    Result r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove(in);
    return r;
}

// Gives each test an empty data folder and the common options. Runs within one test share that
// folder, which is how a second run can check what the first one stored.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In a parameterised test the name contains a slash, as in
        // "IsRefusedBeforeTheFirstFrame/WaitHuge", so the folder is nested and create_directories
        // has to make its parent too.
        dir = fs::temp_directory_path() / ("nightoffice-runner-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string data() const {
        // The seed comes from the test support, so the random draws of a run can be repeated.
        return "--headless --seed " + std::to_string(testing_support::testSeed()) + " --data-dir " + dir.string();
    }
    fs::path dir;
};

TEST_F(RunnerTest, HeadlessSecondsExitsZero) {
    Result r = run(data() + " --seconds 5");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(fs::exists(dir / "prefs.db"));
}

// The second run is a new process, so the values can reach it only through the store on disk. The
// Cyrillic text checks that non-ASCII bytes survive the script, the store and the comparison.
TEST_F(RunnerTest, PreferencesSurviveBetweenRuns) {
    Result a = run(data() + " --script -", "pref set save int 3\npref set name text Ночь\nframes 1\n");
    // Stops here on failure, since the second run would have nothing to find.
    ASSERT_EQ(a.code, 0) << a.out;
    Result b = run(data() + " --script -", "expect pref save 3\nexpect pref name Ночь\nexpect pref other absent\n");
    EXPECT_EQ(b.code, 0) << b.out;
}

// A failed expectation exits with 1, unlike the 2 of a script that is refused before it runs. The
// "-" in the message is the script's name when it comes from standard input, followed by the line
// number.
TEST_F(RunnerTest, FailedExpectationSaysWhatWasSeen) {
    Result r = run(data() + " --script -", "print scene\nexpect scene 2\nwait 1\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("scene = 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("-:2: expected 2, got 0"), std::string::npos) << r.out;
}

TEST_F(RunnerTest, BadScriptLineStopsBeforeAnythingHappens) {
    Result r = run(data() + " --script -", "pref set save int 5\nframes 1\nwait later\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("-:3: wait takes a number"), std::string::npos) << r.out;
    Result check = run(data() + " --script -", "expect pref save absent\n");
    EXPECT_EQ(check.code, 0) << check.out;
}

TEST_F(RunnerTest, BadOptionAndHeadlessScreenshot) {
    Result r = run("--headless --warp 9");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("unknown option '--warp'"), std::string::npos);
    EXPECT_NE(r.out.find("usage:"), std::string::npos);
    // A well-formed command that this kind of run cannot carry out is refused like a mistyped one,
    // with exit 2.
    Result s = run(data() + " --script -", "screenshot shot.png\n");
    EXPECT_EQ(s.code, 2);
    EXPECT_NE(s.out.find("screenshot needs the window"), std::string::npos) << s.out;
}

// A quick clock carries over into an office loaded later: six hours of a second each win
// night 1 in a little over six seconds.
TEST_F(RunnerTest, HourSetsTheOfficeClockForLaterNights) {
    // The checks stand on either side of the six-second night: 5.5 s is before its end, 7 s after
    // it. The stored 2 is the night that follows the won one.
    Result r = run(data() + " --script -",
                   "hour 1\nload 2\nwait 5.5\nexpect active win_UI false\nwait 1.5\nexpect active win_UI true\n"
                   "expect pref save 2\n");
    EXPECT_EQ(r.code, 0) << r.out;
}

// `until` returns in the frame its check holds: the win screen comes at about 6 s, and the
// menu 10 s after it, so a wait of the whole limit would already be back at the menu.
TEST_F(RunnerTest, UntilWaitsOnlyTillTheCheckHolds) {
    // Worked through: the win screen at about 6 s ends the first until, 9.5 s more gives about
    // 15.5 s, still in scene 2, and the menu at about 16 s falls within the last until's one
    // second.
    Result r = run(data() + " --script -",
                   "hour 1\nload 2\nuntil active win_UI true 20\nwait 9.5\nexpect scene 2\nuntil scene 0 1\n");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(RunnerTest, UntilTimedOutSaysWhatWasSeenLast) {
    // Scene 0 is where a run starts and nothing here loads another, so the check cannot hold and
    // the limit must end it.
    Result r = run(data() + " --script -", "until scene 1 0.5\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("-:1: expected 1, got 0 (timed out after 0.5 s)"), std::string::npos) << r.out;
    // An object that never comes is reported once the time is up, not at once.
    Result m = run(data() + " --script -", "load 1\nuntil active nowhere true 0.2\n");
    EXPECT_EQ(m.code, 1);
    EXPECT_NE(m.out.find("-:2: no object 'nowhere' (timed out after 0.2 s)"), std::string::npos) << m.out;
}

// Night 6: whole numbers queued high send every step of the Vorlan forward, so he stands at
// the right door after eight steps of 3 s; reals queued decide his wait there (5.5 to 6 s).
struct QueuedWait {
    const char* real;
    // Whether deathCount is stored as 1 after 5.75 s at the door; otherwise the preference must be
    // absent.
    bool deadAfterFiveAndThreeQuarters;
    // GoogleTest finds this by argument type and prints the queued number in reports instead of
    // the struct's raw bytes.
    friend void PrintTo(const QueuedWait& q, std::ostream* os) { *os << "random real " << q.real; }
};

class RunnerRandom : public RunnerTest, public ::testing::WithParamInterface<QueuedWait> {};

// Eight steps of 3 s put him at the door at 24 s: absent at 23.5 s, and the until allows up to
// 24.5 s. The wait of 5.75 s then lies between the two queued values, so 5.5 has already killed
// the player and 6 has not. The counts of 500 keep the queues from running dry during the walk.
TEST_P(RunnerRandom, QueuedDrawsDecideTheVorlansWalkAndWait) {
    std::string script = std::string("random int 7*500\nrandom real ") + GetParam().real +
                         "*500\npref set save int 6\nload 2\nwait 23.5\nexpect active vorlanAtDoors1 false\n"
                         "until active vorlanAtDoors1 true 1\nwait 5.75\nexpect pref deathCount " +
                         (GetParam().deadAfterFiveAndThreeQuarters ? "1" : "absent") + "\n";
    Result r = run(data() + " --script -", script);
    EXPECT_EQ(r.code, 0) << r.out;
}

// Test names may hold only letters, digits and underscores, so the cases are called Short and
// Long, not "5.5" and "6".
INSTANTIATE_TEST_SUITE_P(Waits, RunnerRandom,
                         ::testing::Values(QueuedWait{"5.5", true}, QueuedWait{"6", false}),
                         [](const auto& info) { return info.param.deadAfterFiveAndThreeQuarters ? "Short" : "Long"; });

struct BadLine {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* line;
    // Only the start of the message; the test puts the script's name and line number in front.
    const char* message;
    friend void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }
};

class RunnerBadLine : public RunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(RunnerBadLine, IsRefusedBeforeTheFirstFrame) {
    Result r = run(data() + " --script -", std::string("pref set save int 4\n") + GetParam().line + "\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(std::string("-:2: ") + GetParam().message), std::string::npos) << r.out;
    EXPECT_EQ(run(data() + " --script -", "expect pref save absent\n").code, 0);
}

// Several values sit just past a limit. Ten counts of 100000 fill the queue to exactly 1000000
// draws and the last 1*1 is one too many; 1e39 is above the largest float, about 3.4e38;
// 4294967296 is 2^32 and would become 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Lines, RunnerBadLine,
    ::testing::Values(BadLine{"UntilWithoutLimit", "until active win_UI true", "until active takes a path or key and a value and the seconds"},
                      BadLine{"UntilWordLimit", "until active win_UI true soon", "until takes the seconds to wait at most"},
                      BadLine{"UntilNegativeLimit", "until scene 1 -3", "until takes the seconds to wait at most"},
                      BadLine{"UntilUnknownSubject", "until colour x red 4", "cannot until 'colour'"},
                      BadLine{"RandomNothing", "random int", "random takes int or real"},
                      BadLine{"RandomKind", "random bool 1", "random takes int or real"},
                      BadLine{"RandomIntFraction", "random int 2.5", "'2.5' is not a 32-bit whole number"},
                      BadLine{"RandomIntTooLarge", "random int 4294967296", "'4294967296' is not a 32-bit whole number"},
                      BadLine{"RandomRealWord", "random real x", "'x' is not a number"},
                      BadLine{"RandomZeroCount", "random int 3*0", "'3*0': the count after * must be"},
                      // Every number is range-checked here, not cast later into a run of no frames.
                      BadLine{"WaitHuge", "wait 1e300", "wait takes a number from 0 to 86400, not '1e300'"},
                      BadLine{"WaitNegative", "wait -1", "wait takes a number from 0 to 86400, not '-1'"},
                      BadLine{"WaitNan", "wait nan", "wait takes a number from 0 to 86400, not 'nan'"},
                      BadLine{"FramesHuge", "frames 1e19", "frames takes a number from 0 to 10000000, not '1e19'"},
                      BadLine{"LoadBeyondInt", "load 4294967296", "there is no scene 4294967296"},
                      BadLine{"LoadNegative", "load -1", "there is no scene -1"},
                      BadLine{"LoadUnregistered", "load 49", "there is no scene 49"},
                      BadLine{"HourZero", "hour 0", "hour takes the seconds of a clock hour, a number from 0.0001 to 86400"},
                      BadLine{"HourHuge", "hour 1e300", "hour takes the seconds of a clock hour"},
                      BadLine{"RandomIntExponent", "random int 1e12", "'1e12' is not a 32-bit whole number"},
                      BadLine{"RandomRealHuge", "random real 1e300", "'1e300' is not a number a float holds"},
                      BadLine{"RandomTooMany", "random int 1*100000 1*100000 1*100000 1*100000 1*100000 1*100000 "
                                               "1*100000 1*100000 1*100000 1*100000 1*1",
                              "a script queues at most 1000000 draws"},
                      BadLine{"UntilHuge", "until scene 1 1e300", "until takes the seconds to wait at most, a number from 0 to 86400"},
                      BadLine{"PrefFloatHuge", "pref set x float 1e39", "'1e39' is not a number a float holds"},
                      BadLine{"DragHuge", "drag a 1e300 0", "drag takes two numbers of pixels after the path"},
                      BadLine{"KeyUnknown", "key down q", "key takes down or up and a key"},
                      BadLine{"KeyWithoutWay", "key w", "key takes down or up and a key"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script that cannot be read is one message and exit 2, before the store is even opened:
// never a run that passes because it did nothing.
struct Unreadable {
    const char* name;
    const char* message;
    // A function, because the table is built before the test's folder exists. It makes its file
    // when the test runs and returns the path, or a fixed name such as "-".
    std::function<std::string(const fs::path& dir)> script;  // the --script argument
};

class RunnerUnreadable : public RunnerTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(RunnerUnreadable, IsOneMessageAndExitTwoBeforeTheFirstFrame) {
    // Kept apart from the data folder, so that what the cases create cannot be mistaken for
    // something the game wrote.
    fs::path scripts = fs::temp_directory_path() / ("nightoffice-scripts-" + std::to_string(::getpid()));
    fs::create_directories(scripts);
    std::string arg = GetParam().script(scripts);
    // The oversized input is supplied in all cases but matters only where the script is "-". It is
    // one byte over the limit.
    Result r = run(data() + " --script " + arg, std::string(app::kMaxScriptBytes + 1, '\n'));
    // Deletes the symbolic link made by one of the cases, not the device it points to.
    fs::remove_all(scripts);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
    // Counts line ends over both output streams, so a usage text or a second message would fail
    // here.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one message: " << r.out;
    EXPECT_FALSE(fs::exists(dir / "prefs.db")) << "the game started";
}

// Binary mode keeps the byte count exact, which the size tests rely on. The temporary stream
// closes at the end of its statement, so the file is complete before its path is used.
std::string write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// /dev/zero never ends and /dev/null reads as empty, so both must be recognised as devices and not
// judged by their contents. A script of nothing but comments and blank lines is refused like an
// empty one.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RunnerUnreadable,
    ::testing::Values(
        Unreadable{"Folder", "it is a folder", [](const fs::path& d) { return d.string(); }},
        Unreadable{"Zero", "'/dev/zero': it is a device", [](const fs::path&) { return std::string("/dev/zero"); }},
        Unreadable{"Null", "'/dev/null': it is a device", [](const fs::path&) { return std::string("/dev/null"); }},
        Unreadable{"Missing", "there is no such file", [](const fs::path& d) { return (d / "none.script").string(); }},
        Unreadable{"LinkToDevice", "it is a device",
                   [](const fs::path& d) {
                       // The link has an ordinary script name, so the check has to look at what it
                       // points to.
                       fs::create_symlink("/dev/zero", d / "zero.script");
                       return (d / "zero.script").string();
                   }},
        Unreadable{"TooLarge", "it is over 1 MiB",
                   [](const fs::path& d) { return write(d / "big.script", std::string(app::kMaxScriptBytes + 1, '#')); }},
        Unreadable{"TooLargeOnInput", "'-': it is over 1 MiB", [](const fs::path&) { return std::string("-"); }},
        Unreadable{"Empty", "has no lines to run", [](const fs::path& d) { return write(d / "empty.script", ""); }},
        Unreadable{"OnlyComments", "has no lines to run",
                   [](const fs::path& d) { return write(d / "notes.script", "# wait 1\n\n   \n"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, AScriptOfTheLargestSizeRuns) {
    std::string text = "frames 1\n";
    // Pads the text to exactly the limit. The padding follows a newline, so it forms one long
    // comment line and frames 1 remains the only command. With the TooLarge case, one byte longer,
    // this fixes the limit from both sides.
    text.resize(app::kMaxScriptBytes, '#');
    Result r = run(data() + " --script " + write(dir / "full.script", text));
    EXPECT_EQ(r.code, 0) << r.out;
}

// Exit 1, not 2: a path can be looked up only when its line runs, so a missing object is a failed
// line and not a parse error.
TEST_F(RunnerTest, MissingObjectFailsTheLineWithItsName) {
    Result r = run(data() + " --script -", "tap nowhere/button\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("-:1: no object 'nowhere/button'"), std::string::npos) << r.out;
}

TEST_F(RunnerTest, GarbageStoreIsKeptAsideAndTheGameRunsOnDefaults) {
    std::string garbage(4096, '\0');
    // A fixed seed gives the same damaged bytes in each run of the test.
    std::mt19937 gen(5);
    for (char& c : garbage) c = static_cast<char>(gen());
    { std::ofstream(dir / "prefs.db", std::ios::binary) << garbage; }
    // The expectation comes before the new value is stored, so it shows the defaults; the write
    // then shows that a working store has replaced the damaged one.
    Result r = run(data() + " --script -", "expect pref save absent\npref set save int 2\nframes 1\n");
    EXPECT_EQ(r.code, 0) << r.out;
    int moved = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // The kept file may carry a suffix after "corrupt", so only the start of the name is
        // matched. SQLite's -wal and -shm companions are left out, or they would be counted as
        // further copies.
        if (name.rfind("prefs.db.corrupt", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            ++moved;
            std::ifstream f(e.path(), std::ios::binary);
            std::string kept((std::istreambuf_iterator<char>(f)), {});
            // The damaged store must be kept byte for byte, not repaired or cut short.
            EXPECT_EQ(kept, garbage);
        }
    }
    EXPECT_EQ(moved, 1);
    // One clear line that names the file.
    std::size_t lines = 0, pos = 0;
    // Counts lines, not mentions: after a hit the search moves to that line's end, so a line
    // naming the file twice counts once. If the last line has no newline, pos becomes npos and the
    // next search ends the loop.
    while ((pos = r.out.find("prefs.db", pos)) != std::string::npos) {
        ++lines;
        pos = r.out.find('\n', pos);
    }
    EXPECT_EQ(lines, 1u) << r.out;
    // A later run reads the value from the new store, without needing to recover again.
    Result again = run(data() + " --script -", "expect pref save 2\n");
    EXPECT_EQ(again.code, 0) << again.out;
}

} // namespace

TEST_F(RunnerTest, WithoutVoiceDataTheNightRunsOnTheOldClipsAfterOneLine) {
    // An existing but empty folder, given to the speech library through ESPEAK_DATA_PATH, so it
    // finds no voices whatever is installed on the machine. The command starts with "env ", which
    // makes run() leave the game's path to the caller.
    const fs::path empty = dir / "no-voices";
    fs::create_directories(empty);
    // The telephone rings on night 1's first frame and speaks from its sixth second.
    Result r = run("env ESPEAK_DATA_PATH=" + empty.string() + " " + std::string(NO_BINARY) + " " + data() +
                       " --scene 2 --script -",
                   "wait 8\nexpect active callSubtitle true\n");
    // The script waits 8 s, past the sixth second when the call begins to speak, so exit 0 means
    // the subtitle appeared without the voices.
    EXPECT_EQ(r.code, 0) << r.out;
    std::size_t lines = 0;
    // Counts the occurrences of the prefix, moving one character past each hit. Exactly one means
    // the missing data is reported once and not again for each phrase.
    for (std::size_t at = r.out.find("Speech:"); at != std::string::npos; at = r.out.find("Speech:", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << r.out;
}

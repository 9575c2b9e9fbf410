// Two copies of the game started at once on one data folder, each saving its own keys every
// frame: after both exit, every last value of both is on disk. A third holder of the store's
// lock stays for the whole run, so however the two copies' lives overlap on a loaded machine,
// each is told about another copy, once, in the log and on the menu.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/CopyLock.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/TestSeed.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFrames = 400;
constexpr int kRuns = 5;

// A script that sets "<name>_last" and one new key "<name>_<frame>" on every frame.
std::string writerScript(const std::string& name) {
    std::string out = "print active sharedStoreNotice\n";
    for (int frame = 1; frame <= kFrames; ++frame) {
        const std::string n = std::to_string(frame);
        out += "pref set " + name + "_last int " + n + "\n";
        out += "pref set " + name + "_" + n + " int " + n + "\n";
        out += "frames 1\n";
    }
    return out;
}

// Starts the game with the script; its output (both streams) goes to `log`.
pid_t startCopy(const fs::path& dataDir, const fs::path& script, const fs::path& log) {
    const std::string seed = std::to_string(testing_support::testSeed());
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) ::_exit(120);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::execl(NO_BINARY, NO_BINARY, "--headless", "--seed", seed.c_str(), "--data-dir", dataDir.c_str(), "--script",
            script.c_str(), static_cast<char*>(nullptr));
    ::_exit(121);
}

int exitCode(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int occurrences(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setEcho(false);
        dir = fs::temp_directory_path() / ("nightoffice-two-copies-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* name : {"copyA", "copyB"}) std::ofstream(dir / (std::string(name) + ".script")) << writerScript(name);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(TwoCopies, NeitherLosesAChangeAndOneIsTold) {
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path data = dir / ("data" + std::to_string(run));  // a first run each time
        fs::create_directories(data);
        std::optional<eng::CopyLock> third(std::in_place, data / "prefs.db");
        const pid_t a = startCopy(data, dir / "copyA.script", dir / "copyA.log");
        const pid_t b = startCopy(data, dir / "copyB.script", dir / "copyB.log");
        const int codeA = exitCode(a);
        const int codeB = exitCode(b);
        third.reset();
        const std::string logA = readAll(dir / "copyA.log");
        const std::string logB = readAll(dir / "copyB.log");
        ASSERT_EQ(codeA, 0) << logA;
        ASSERT_EQ(codeB, 0) << logB;
        const std::string both = logA + logB;
        EXPECT_EQ(both.find("were lost"), std::string::npos) << both;
        EXPECT_EQ(both.find("already exists"), std::string::npos) << both;
        for (const std::string* log : {&logA, &logB}) {
            EXPECT_EQ(occurrences(*log, "another copy"), 1) << *log;
            EXPECT_EQ(occurrences(*log, "active sharedStoreNotice = true"), 1) << *log;
        }

        auto store = eng::PrefStore::open(data / "prefs.db");
        ASSERT_TRUE(store->persistent());
        for (const std::string name : {"copyA", "copyB"}) {
            EXPECT_EQ(store->getInt(name + "_last", -1), kFrames) << name;
            int missing = 0;
            for (int frame = 1; frame <= kFrames; ++frame)
                if (store->getInt(name + "_" + std::to_string(frame), -1) != frame) ++missing;
            EXPECT_EQ(missing, 0) << name << " lost values of some frames";
        }
    }
}

} // namespace

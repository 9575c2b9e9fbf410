// A writer killed at any moment must leave a store that opens cleanly and holds one
// consistent committed frame, no older than the last commit the writer reported.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/PrefTestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <random>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using eng::PrefStore;

// Long enough to need overflow pages, so a torn write would show as a mismatch.
std::string textFor(int n) {
    std::string unit = "v";
    unit += std::to_string(n);
    unit += '-';
    std::string out;
    while (out.size() < 6000) out += unit;
    return out;
}

// Child side: commit forever, reporting each committed counter on the pipe.
[[noreturn]] void runWriter(const std::filesystem::path& file, int reportFd) {
    eng::Log::setEcho(false);
    auto store = PrefStore::open(file);
    if (!store->persistent()) ::_exit(2);
    int n = store->getInt("counter", 0);
    for (;;) {
        ++n;
        store->setInt("counter", n);
        store->setString("text", textFor(n));
        store->commitFrame();
        if (store->pendingChanges() != 0) ::_exit(3);
        const std::int32_t report = n;
        if (::write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) ::_exit(4);
    }
}

// Reads one report; false at end of file.
bool readReport(int fd, std::int32_t& value) {
    char* out = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t r = ::read(fd, out + got, sizeof value - got);
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

// The default suite kills 40 times; scripts/kill-test asks for many more.
int killsWanted() {
    const char* text = std::getenv("NIGHTOFFICE_KILLS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : 40;
}

TEST(PrefStoreCrash, KilledWriterLeavesAConsistentStore) {
    eng::Log::setEcho(false);
    prefs_test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> commitsBeforeKill(1, 8);

    const int kills = killsWanted();
    int corrupt = 0;  // would not open cleanly, or was moved aside
    int torn = 0;     // text and counter from different commits
    int lost = 0;     // older than the last commit the writer reported
    int lastCounter = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int wanted = commitsBeforeKill(rng);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runWriter(file, fds[1]);
        }
        ::close(fds[1]);
        std::int32_t reported = 0;
        int seen = 0;
        while (seen < wanted && readReport(fds[0], reported)) ++seen;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_EQ(seen, wanted) << "writer stopped early, exit status " << status;
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_GT(reported, lastCounter);

        eng::Log::clear();
        auto store = PrefStore::open(file);
        if (!store->persistent() || !eng::Log::lines().empty()) {
            ++corrupt;
            ADD_FAILURE() << (eng::Log::lines().empty() ? "not persistent" : eng::Log::lines().front());
        }
        const int counter = store->getInt("counter", -1);
        if (counter < reported) ++lost;
        if (store->getString("text") != textFor(counter)) ++torn;
        lastCounter = counter;
    }
    std::printf("kills %d: %d corrupt, %d torn, %d lost\n", kills, corrupt, torn, lost);
    EXPECT_EQ(corrupt, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(prefs_test::filesContaining(folder.path(), "corrupt").empty());
}

} // namespace

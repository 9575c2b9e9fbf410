// A shop killed at any moment of its purchases leaves a store whose balance and owned flags
// agree: every purchase is all there (money taken and skin owned) or not there at all.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/economy/ShopManager.h"
#include "scenes/look/SkinLooks.h"
#include "tests/support/GameWorld.h"

namespace {

// Forks a child that buys skins without end, kills it at a random moment and checks the store file
// it leaves. The child reports its finished frames over a pipe, so the parent can wait for a
// chosen number, sleep up to 0.8 ms more and send SIGKILL, which no process can catch. The parent
// then adds up the prices of the owned skins and compares the credit less that sum with the stored
// balance. The rounds share one file, so each child also starts from what the last kill left.
constexpr int kCredit = 100000;
// Buying and counting both start at index 1, so three skins of each set take part.
constexpr int kSkins = 4;

int killsWanted() {
    // Unset, zero, negative or non-numeric text all give 40, as atoi returns 0 when it finds no
    // number.
    const char* text = std::getenv("NIGHTOFFICE_KILLS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : 40;
}

// Child side: a fresh credit, then every skin of both sets bought one frame apart, over and
// over; each finished frame is reported on the pipe.
[[noreturn]] void runShopper(const std::filesystem::path& file, int reportFd) {
    testing_support::GameWorld g;
    g.world.setService<eng::PrefStore>(eng::PrefStore::open(file));
    // With a store that is not on disk the parent would find no flags and no balance, which looks
    // consistent, and the test would pass without testing anything. _exit skips the exit handlers
    // and buffered output copied from the parent.
    if (!g.world.prefs().persistent()) ::_exit(2);
    g.load(scene::kMenu.index);
    g.frames(1);
    ShopManager* shop = ShopManager::instance;
    if (!shop) ::_exit(3);
    auto frame = [&] {
        g.frames(1);
        const std::int32_t done = 1;
        if (::write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) ::_exit(4);
    };
    for (;;) {
        // Flags and credit are reset within one frame. If they were saved apart, a kill in between
        // could leave the old balance with no skins to account for it.
        shop->clearSave();
        g.world.prefs().setInt(pref::kMoney, kCredit);
        shop->LoadManager();
        frame();
        for (int i = 1; i < kSkins; ++i) {
            shop->buySkin(i);
            frame();
            shop->buySkinG(i);
            frame();
        }
    }
}

bool readReport(int fd) {
    std::int32_t value = 0;
    // False at end of file or on an error, which is how a dead child ends the parent's wait.
    return ::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

TEST(PurchaseKill, EveryPurchaseIsWholeOrAbsentAfterAKill) {
    eng::Log::setEcho(false);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nightoffice-purchase-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // One pass is the reset frame plus two purchases for each of three skins, 7 frames, so the
    // range of 1 to 14 covers two passes and the reset between them.
    std::uniform_int_distribution<int> framesBeforeKill(1, 2 * (2 * (kSkins - 1) + 1));

    const int kills = killsWanted();
    int half = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int wanted = framesBeforeKill(rng);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runShopper(file, fds[1]);
        }
        ::close(fds[1]);
        // The parent's own write end is closed by now; while it stayed open, a dead child would
        // never show as end of file and this loop would hang.
        int seen = 0;
        while (seen < wanted && readReport(fds[0])) ++seen;
        // Somewhere in the next frame's commit, or just after it.
        ::usleep(std::uniform_int_distribution<unsigned>(0, 800)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        // The status is the raw value from waitpid, so on Linux an _exit(2) shows as 512.
        ASSERT_EQ(seen, wanted) << "the shopper stopped early, exit status " << status;

        auto store = eng::PrefStore::open(file);
        int spent = 0;
        for (int i = 1; i < kSkins; ++i) {
            if (store->getInt(eng::prefKey(pref::kSkinBuy, i), 0) != 0) spent += scenes::look::defenderSkins()[i].price;
            if (store->getInt(eng::prefKey(pref::kSkinBuyG, i), 0) != 0) spent += scenes::look::vorlanSkins()[i].price;
        }
        // A missing balance counts as the full credit, which agrees with a store that holds no
        // purchases.
        const int money = store->getInt(pref::kMoney, kCredit);
        if (money != kCredit - spent) {
            // Below the expected sum, money was taken without the skin; above it, a skin was given
            // without payment. The rounds go on, so the total at the end covers them all.
            ++half;
            ADD_FAILURE() << "balance " << money << " but skins owned for " << spent;
        }
    }
    std::printf("kills %d: %d half purchases\n", kills, half);
    EXPECT_EQ(half, 0);
    std::filesystem::remove_all(dir);
}

} // namespace

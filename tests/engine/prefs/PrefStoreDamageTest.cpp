// Damaged or unusable store files: moved aside untouched, the game carries on with defaults.
#include "engine/core/Log.h"
#include "engine/prefs/MoveAside.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/PrefTestFiles.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>

namespace {

using eng::PrefStore;
using prefs_test::filesContaining;
using prefs_test::readBytes;
using prefs_test::writeBytes;
namespace fs = std::filesystem;

std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(rng());
    return out;
}

// A healthy store file with enough rows to span many pages, fully checkpointed.
std::string validStoreBytes(const fs::path& scratch) {
    {
        auto store = PrefStore::open(scratch);
        for (int i = 0; i < 300; ++i) store->setString(eng::prefKey("row", i), std::string(100, 'a' + i % 26));
    }
    std::string bytes = readBytes(scratch);
    fs::remove(scratch);
    return bytes;
}

std::string sqliteBytes(const fs::path& scratch, const char* sql) {
    EXPECT_TRUE(prefs_test::runSql(scratch, sql));
    std::string bytes = readBytes(scratch);
    fs::remove(scratch);
    return bytes;
}

// Moved-aside main files (not their -wal/-shm companions).
std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const fs::path& p : filesContaining(folder, "prefs.db.corrupt-")) {
        const std::string name = p.filename().string();
        if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
        out.push_back(p);
    }
    return out;
}

class PrefStoreDamage : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setEcho(false);
        eng::Log::clear();
    }
    prefs_test::TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    fs::path scratch = folder.path() / "scratch.db";
};

TEST_F(PrefStoreDamage, DamagedFileIsMovedAsideAndAFreshStoreTakesOver) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string valid = validStoreBytes(scratch);
    ASSERT_GT(valid.size(), 8u * 4096u);
    const Case cases[] = {
        {"random bytes", randomBytes(10000, 1)},
        {"text file", "save=3\nmoney=100\n"},
        {"truncated store", valid.substr(0, valid.size() / 2 + 123)},
        {"store cut inside its header", valid.substr(0, 60)},
        {"store with a zeroed page", valid.substr(0, 4096 * 2) + std::string(4096, '\0') + valid.substr(4096 * 3)},
        {"other program's database",
         sqliteBytes(scratch, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);")},
        {"our table name, other columns",
         sqliteBytes(scratch, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('save', 3);")},
        {"our table plus a stranger",
         sqliteBytes(scratch, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                              " ival INTEGER, rval REAL, tval TEXT) WITHOUT ROWID; CREATE TABLE extra(x);")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs_test::TempFolder round;
        const fs::path path = round.path() / "prefs.db";
        writeBytes(path, c.bytes);
        eng::Log::clear();

        auto store = PrefStore::open(path);
        ASSERT_TRUE(store->persistent());
        const auto moved = movedAside(round.path());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readBytes(moved[0]), c.bytes) << "moved file must keep the original bytes";
        ASSERT_EQ(eng::Log::lines().size(), 1u);
        EXPECT_EQ(eng::Log::lines()[0].find('\n'), std::string::npos) << eng::Log::lines()[0];
        EXPECT_NE(eng::Log::lines()[0].find(path.string()), std::string::npos) << eng::Log::lines()[0];
        EXPECT_NE(eng::Log::lines()[0].find(moved[0].string()), std::string::npos) << eng::Log::lines()[0];

        EXPECT_EQ(store->getInt("save", 1), 1);
        EXPECT_FALSE(store->hasKey("row0"));
        store->setInt("save", 4);
        store.reset();
        auto again = PrefStore::open(path);
        EXPECT_EQ(again->getInt("save", 1), 4);
        EXPECT_EQ(eng::Log::lines().size(), 1u);
        EXPECT_EQ(movedAside(round.path()).size(), 1u);
    }
}

TEST_F(PrefStoreDamage, CompanionFilesMoveWithTheStore) {
    struct Case {
        const char* what;
        std::string db;
    };
    const Case cases[] = {
        {"garbage store", randomBytes(5000, 2)},
        {"empty store", ""},  // SQLite itself would delete the log beside an empty file
    };
    const std::string wal = randomBytes(3000, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs_test::TempFolder round;
        const fs::path path = round.path() / "prefs.db";
        writeBytes(path, c.db);
        writeBytes(fs::path(path.string() + "-wal"), wal);

        auto store = PrefStore::open(path);
        const auto moved = movedAside(round.path());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readBytes(moved[0]), c.db);
        EXPECT_EQ(readBytes(fs::path(moved[0].string() + "-wal")), wal);
        store->setInt("save", 2);
        store.reset();
        EXPECT_EQ(PrefStore::open(path)->getInt("save", 1), 2);
    }
}

TEST_F(PrefStoreDamage, ASecondDamageDoesNotOverwriteTheFirstMovedFile) {
    const std::string first = randomBytes(6000, 4);
    const std::string second = randomBytes(7000, 5);
    writeBytes(file, first);
    PrefStore::open(file).reset();
    writeBytes(file, second);
    PrefStore::open(file).reset();

    const auto moved = movedAside(folder.path());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{readBytes(moved[0]), readBytes(moved[1])};
    std::sort(contents.begin(), contents.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    EXPECT_EQ(contents[0], first);
    EXPECT_EQ(contents[1], second);
    EXPECT_EQ(eng::Log::lines().size(), 2u);
}

TEST_F(PrefStoreDamage, MovingAsideSkipsNamesThatAreTakenEvenByACompanion) {
    // Occupy the names for this second and the next, so the clock ticking over cannot help.
    std::vector<fs::path> occupied;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t : {now, now + 1}) {
        std::tm utc{};
        gmtime_r(&t, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        const std::string base = file.string() + ".corrupt-" + stamp;
        occupied.push_back(base);
        occupied.push_back(base + "-1-wal");  // only the companion name is taken
        occupied.push_back(base + "-2");
    }
    for (const fs::path& p : occupied) writeBytes(p, p.filename().string());
    writeBytes(file, "damaged");
    writeBytes(fs::path(file.string() + "-wal"), "log");

    std::string error;
    const auto moved = eng::moveAside(file, error);
    ASSERT_TRUE(moved) << error;
    EXPECT_TRUE(moved->string().ends_with("-3")) << moved->string();
    EXPECT_EQ(readBytes(*moved), "damaged");
    EXPECT_EQ(readBytes(fs::path(moved->string() + "-wal")), "log");
    EXPECT_FALSE(fs::exists(file));
    for (const fs::path& p : occupied) EXPECT_EQ(readBytes(p), p.filename().string()) << p;
}

TEST_F(PrefStoreDamage, UnusableLocationsFallBackToMemoryAndTouchNothing) {
    struct Case {
        const char* what;
        fs::path path;
    };
    const fs::path blocker = folder.path() / "plain-file";
    writeBytes(blocker, "not a folder");
    fs::create_directory(folder.path() / "prefs-dir.db");
    const Case cases[] = {
        {"folder path runs through a file", blocker / "prefs.db"},
        {"store path is a folder", folder.path() / "prefs-dir.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::clear();
        auto store = PrefStore::open(c.path);
        EXPECT_FALSE(store->persistent());
        EXPECT_EQ(store->file(), c.path);
        ASSERT_EQ(eng::Log::lines().size(), 1u);
        EXPECT_NE(eng::Log::lines()[0].find(c.path.string()), std::string::npos);
        store->setInt("save", 3);
        store->flush();
        EXPECT_EQ(store->getInt("save", 1), 3);
        EXPECT_EQ(store->pendingChanges(), 0u);
    }
    EXPECT_EQ(readBytes(blocker), "not a folder");
    EXPECT_TRUE(fs::is_directory(folder.path() / "prefs-dir.db"));
    EXPECT_TRUE(filesContaining(folder.path(), "corrupt").empty());
}

} // namespace

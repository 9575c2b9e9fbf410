// What reaches the file, and when.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/PrefTestFiles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using eng::PrefStore;
using prefs_test::runSql;

class PrefStorePersistence : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setEcho(false);
        eng::Log::clear();
    }
    // Opens whatever file names at the time of the call. Stores opened earlier are not closed by
    // it, so a test that needs the destructor's commit must end that store's scope or reset it
    // first.
    std::unique_ptr<PrefStore> reopen() {
        auto store = PrefStore::open(file);
        EXPECT_TRUE(store->persistent());
        return store;
    }

    prefs_test::TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.db";
};

TEST_F(PrefStorePersistence, FloatsComeBackBitForBit) {
    const float values[] = {
        0.0f, -0.0f, 0.1f, 0.4f, 0.02f, 1.0f / 3.0f,
        std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
        std::bit_cast<float>(std::uint32_t{0xffc12345}),  // NaN with sign and payload
    };
    {
        auto store = reopen();
        // Uses the keys f0 to f12, one for each value. Reading back with 12345.0f as the default,
        // a number not in the list, makes a missing key show up as a mismatch.
        for (std::size_t i = 0; i < std::size(values); ++i) store->setFloat(eng::prefKey("f", int(i)), values[i]);
        store->flush();
    }
    auto store = reopen();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const float back = store->getFloat(eng::prefKey("f", int(i)), 12345.0f);
        // Bits are compared because float equality would fail for NaN and would accept 0.0f in
        // place of -0.0f.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << "value " << i;
    }
}

TEST_F(PrefStorePersistence, TextComesBackByteForByte) {
    struct Case {
        const char* key;
        std::string text;
    };
    // The "nul" text passes its length of 12 explicitly, six letters, the zero byte and five
    // letters, since construction from a bare literal would stop after "before".
    const Case cases[] = {
        {"Language", "Русский"},
        {"mixed", "Ночь 5 — night five ✓"},
        {"nul", std::string("before\0after", 12)},
        {"long", std::string(20000, 'x')},
        {"empty", ""},
    };
    {
        auto store = reopen();
        for (const Case& c : cases) store->setString(c.key, c.text);
    }
    auto store = reopen();
    for (const Case& c : cases) {
        // An empty string is a stored value, not a missing one: hasKey must be true and getString
        // must not fall back to "default".
        EXPECT_TRUE(store->hasKey(c.key)) << c.key;
        EXPECT_EQ(store->getString(c.key, "default"), c.text) << c.key;
    }
}

TEST_F(PrefStorePersistence, ChangesReachTheFileOnlyWhenCommitted) {
    struct Case {
        const char* how;
        // Takes the owning pointer by reference so that the destructor case can reset it.
        void (*commit)(std::unique_ptr<PrefStore>&);
    };
    const Case cases[] = {
        {"commitFrame", [](std::unique_ptr<PrefStore>& s) { s->commitFrame(); }},
        {"flush", [](std::unique_ptr<PrefStore>& s) { s->flush(); }},
        {"destructor", [](std::unique_ptr<PrefStore>& s) { s.reset(); }},
    };
    int value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ++value;
        auto writer = reopen();
        writer->setInt("save", value);
        writer->setString("Language", eng::prefKey("v", value));
        // A second store reads the file while the writer still holds its change. In the first
        // round nothing has been saved, so the default 0 equals value - 1; later rounds find the
        // previous round's number.
        EXPECT_EQ(reopen()->getInt("save", 0), value - 1) << "visible before commit";

        c.commit(writer);
        auto reader = reopen();
        EXPECT_EQ(reader->getInt("save", 0), value);
        EXPECT_EQ(reader->getString("Language"), eng::prefKey("v", value));
    }
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(PrefStorePersistence, DeletionsPersist) {
    {
        auto store = reopen();
        store->setInt("save", 4);
        store->setInt("money", 30);
        store->setInt("score", 7);
        // Puts the three keys on disk first, so the deletions that follow have saved rows to
        // remove and not just pending writes to cancel.
        store->flush();
        store->deleteKey("save");
    }
    {
        auto store = reopen();
        EXPECT_FALSE(store->hasKey("save"));
        EXPECT_EQ(store->getInt("money", 0), 30);
        // Writes before a delete-all in the same frame are gone; writes after it stay.
        store->setInt("skin", 2);
        store->deleteAll();
        store->setInt("quality", 1);
        // The two are the delete-all and the write to "quality"; the earlier write to "skin" is no
        // longer counted.
        EXPECT_EQ(store->pendingChanges(), 2u);
    }
    auto store = reopen();
    for (const char* key : {"save", "money", "score", "skin"}) EXPECT_FALSE(store->hasKey(key)) << key;
    EXPECT_EQ(store->getInt("quality", 2), 1);
}

TEST_F(PrefStorePersistence, ADeleteThenRewriteInOneFrameKeepsTheNewValue) {
    {
        auto store = reopen();
        store->setInt("money", 10);
        store->flush();
        store->deleteKey("money");
        // The rewrite also changes the type from integer to text, so the row saved before must be
        // replaced in full, and the delete must not win over the later write.
        store->setString("money", "ten");
    }
    EXPECT_EQ(reopen()->getString("money"), "ten");
}

TEST_F(PrefStorePersistence, FailedCommitKeepsChangesAndRetries) {
    auto store = reopen();
    store->setInt("money", 1);
    store->flush();

    // Another connection holding the write lock makes our commits fail without waiting.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->setInt("money", 55);
    store->commitFrame();
    store->commitFrame();
    EXPECT_EQ(store->pendingChanges(), 1u);
    // Reads answer from memory, so the game sees 55 although the file still holds 1.
    EXPECT_EQ(store->getInt("money", 0), 55);
    ASSERT_EQ(eng::Log::lines().size(), 1u) << "one line per failure, not per frame";
    EXPECT_TRUE(eng::Log::contains(file.string()));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->commitFrame();
    EXPECT_EQ(store->pendingChanges(), 0u);
    store.reset();
    EXPECT_EQ(reopen()->getInt("money", 0), 55);
}

TEST_F(PrefStorePersistence, AnEmptyFileIsANewStore) {
    // An empty file with no log beside it counts as new and is not worth a log line. With a "-wal"
    // file next to it, the same empty file is treated as damage and moved aside.
    prefs_test::writeBytes(file, "");
    {
        auto store = reopen();
        store->setInt("save", 2);
    }
    EXPECT_EQ(reopen()->getInt("save", 1), 2);
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(PrefStorePersistence, MissingFoldersAreCreated) {
    // reopen reads this member on each call, so changing it redirects both opens below to a path
    // with two missing folders.
    file = folder.path() / "user" / "data" / "prefs.db";
    {
        auto store = reopen();
        store->setInt("save", 3);
    }
    EXPECT_EQ(reopen()->getInt("save", 1), 3);
}

// Another connection holding the write lock, as a second copy of the game in mid-write does.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        take();
    }
    ~WriteLock() {
        release();
        sqlite3_close(db_);
    }
    void take() { EXPECT_TRUE(exec("BEGIN IMMEDIATE")); }
    // The result is ignored on purpose: after a COMMIT there is no open transaction, and the
    // ROLLBACK issued by the destructor then simply fails.
    void release() { exec("ROLLBACK"); }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

// Zero for each wait, so tests that hold the lock themselves do not sit through a timeout.
constexpr PrefStore::Waits kNoWaiting{std::chrono::milliseconds(0), std::chrono::milliseconds(0),
                                      std::chrono::milliseconds(0)};

TEST_F(PrefStorePersistence, AStoreBusyAtStartIsReadThenSavedOnceItIsFree) {
    {
        auto store = reopen();
        store->setInt("save", 3);
    }
    // Held by pointer so that the lock can be dropped in mid-test while the store that met it
    // stays open.
    auto lock = std::make_unique<WriteLock>(file);
    auto store = PrefStore::open(file, kNoWaiting);
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->getInt("save", 1), 3) << "what the file holds is readable while it is busy";
    ASSERT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_TRUE(eng::Log::contains("trying it again"));

    store->setInt("money", 5);
    store->commitFrame();
    lock.reset();
    // The retry happens inside commitFrame, and not necessarily on the first call after the lock
    // goes. The loop allows up to 1000 frames and ends as soon as the store is persistent.
    for (int frame = 0; frame < 1000 && !store->persistent(); ++frame) store->commitFrame();
    ASSERT_TRUE(store->persistent()) << "never tried the file again";
    EXPECT_EQ(store->pendingChanges(), 0u);
    store.reset();
    auto again = reopen();
    EXPECT_EQ(again->getInt("money", 0), 5);
    EXPECT_EQ(again->getInt("save", 1), 3);
    EXPECT_FALSE(eng::Log::contains("lost"));
}

TEST_F(PrefStorePersistence, AFailedExitSaveSaysLostOnlyForWhatTheDiskDoesNotHold) {
    struct Case {
        const char* what;
        const char* otherWrites;
        const char* says;
        const char* neverSays;
    };
    const Case cases[] = {
        {"the same value reached the disk", "INSERT INTO prefs(key, kind, ival) VALUES('money', 1, 55)",
         "holds every change", "lost"},
        {"another value is on disk", "INSERT INTO prefs(key, kind, ival) VALUES('money', 1, 54)", "1 changes", "holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a file, so "money" has no row yet and the plain INSERT of the
        // other connection cannot clash with an older one.
        std::filesystem::remove(file);
        auto store = PrefStore::open(file, kNoWaiting);
        ASSERT_TRUE(store->persistent());
        store->setInt("money", 55);
        {
            WriteLock other(file);
            // Fails because the other connection holds the lock, so money = 55 stays pending. The
            // other side then commits its own row and takes the lock again, which makes the save
            // in the destructor fail too. What is on disk, 55 or 54, decides which message is
            // right.
            store->commitFrame();
            ASSERT_TRUE(other.exec(c.otherWrites));
            ASSERT_TRUE(other.exec("COMMIT"));
            other.take();
            eng::Log::clear();
            // Must run while the other connection still holds the lock; after this scope the save
            // would succeed and there would be nothing to report.
            store.reset();
        }
        ASSERT_EQ(eng::Log::lines().size(), 1u);
        EXPECT_TRUE(eng::Log::contains(c.says)) << eng::Log::lines()[0];
        EXPECT_FALSE(eng::Log::contains(c.neverSays)) << eng::Log::lines()[0];
    }
}

TEST_F(PrefStorePersistence, ASecondCopyOfTheGameIsToldOnceAndTheFirstIsNot) {
    // The child uses "ready" to say that its store is open, and "done" keeps it alive: it blocks
    // reading until the parent closes the write end.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::close(done[1]);
        eng::Log::setEcho(false);
        auto first = PrefStore::open(file);
        const char shared = first->sharedWithAnotherCopy() ? 's' : 'n';
        if (::write(ready[1], &shared, 1) != 1) ::_exit(2);
        char c;
        // Ends when read returns 0, which needs each write end of the pipe closed. That is why the
        // child closes its own copy of it at the start.
        while (::read(done[0], &c, 1) > 0) {}
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char firstSaw = 0;
    // Blocks until the child has opened its store, which guarantees that the child is the first
    // copy and the store opened below the second.
    ASSERT_EQ(::read(ready[0], &firstSaw, 1), 1);
    EXPECT_EQ(firstSaw, 'n');

    auto second = reopen();
    EXPECT_TRUE(second->sharedWithAnotherCopy());
    EXPECT_EQ(eng::Log::count("another copy"), 1);
    auto sameProcess = reopen();
    EXPECT_TRUE(sameProcess->sharedWithAnotherCopy()) << "a store of this process on the same file";
    EXPECT_EQ(eng::Log::count("another copy"), 2);

    ::close(done[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    // Both stores of this process must be closed as well as the child gone, or the last open would
    // still find company.
    sameProcess.reset();
    second.reset();
    eng::Log::clear();
    EXPECT_FALSE(reopen()->sharedWithAnotherCopy()) << "the other copy has gone";
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST(PrefStoreMemory, KeepsNothingOnDiskAndCommitsAreHarmless) {
    auto store = PrefStore::memory();
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(store->file().empty());
    store->setInt("save", 2);
    store->commitFrame();
    // With no file to write to, a commit still empties the list of pending changes, while the
    // value stays readable from memory.
    EXPECT_EQ(store->pendingChanges(), 0u);
    EXPECT_EQ(store->getInt("save", 1), 2);
}

} // namespace

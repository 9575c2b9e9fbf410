// Cache behaviour, checked on a memory-only store and on a file-backed one alike.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/PrefTestFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using eng::PrefStore;

// Runs the same PrefStore checks twice, once on a store from memory() and once on one opened on a
// database file in a fresh temporary folder. The fixture picks the store from the test parameter,
// and a test then writes and reads through that one store without reopening it. The log is static
// state, so it is emptied before a test and must still be empty afterwards: a line logged along
// the way fails the test even when the values were right.
enum class Backing { Memory, File };

class PrefStoreValues : public ::testing::TestWithParam<Backing> {
protected:
    void SetUp() override {
        eng::Log::setEcho(false);
        eng::Log::clear();
        store = GetParam() == Backing::Memory ? PrefStore::memory() : PrefStore::open(folder.path() / "prefs.db");
        // A fatal failure here makes GoogleTest skip the test body, so no check runs against the
        // wrong kind of store.
        ASSERT_EQ(store->persistent(), GetParam() == Backing::File);
    }
    // The message is built only when the expectation fails, which means there is at least one
    // line, so front() is not called on an empty list.
    void TearDown() override { EXPECT_TRUE(eng::Log::lines().empty()) << eng::Log::lines().front(); }

    // Must stay declared before store: members are destroyed in reverse order, so the store goes
    // first and the folder is removed after it.
    prefs_test::TempFolder folder;
    std::unique_ptr<PrefStore> store;
};

TEST_P(PrefStoreValues, AbsentKeysReadAsTheGivenDefault) {
    EXPECT_EQ(store->getInt("save", 1), 1);
    EXPECT_EQ(store->getInt("save", -7), -7);
    EXPECT_EQ(store->getFloat("sens1", 0.02f), 0.02f);
    EXPECT_EQ(store->getString("Language"), "");
    EXPECT_EQ(store->getString("Language", "English"), "English");
    EXPECT_FALSE(store->hasKey("save"));
}

TEST_P(PrefStoreValues, WritesAreReadBackAtOnce) {
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    store->setInt("money", -2147483647 - 1);
    store->setFloat("sens0", 0.4f);
    store->setString("Language", "Russian");
    EXPECT_EQ(store->getInt("money", 0), -2147483647 - 1);
    EXPECT_EQ(store->getFloat("sens0", 1.0f), 0.4f);
    EXPECT_EQ(store->getString("Language", "English"), "Russian");

    store->setInt("money", 15);
    EXPECT_EQ(store->getInt("money", 0), 15);
    store->setString("Language", "");
    EXPECT_TRUE(store->hasKey("Language"));
    EXPECT_EQ(store->getString("Language", "English"), "");
}

TEST_P(PrefStoreValues, ReadingAnotherKindGivesTheDefault) {
    struct Case {
        const char* kind;
        std::function<void(PrefStore&)> write;
        int asInt;
        float asFloat;
        const char* asText;
    };
    const Case cases[] = {
        {"int", [](PrefStore& s) { s.setInt("k", 5); }, 5, -1.0f, "none"},
        {"float", [](PrefStore& s) { s.setFloat("k", 5.0f); }, -1, 5.0f, "none"},
        {"text", [](PrefStore& s) { s.setString("k", "5"); }, -1, -1.0f, "5"},
    };
    // The cases share the key "k", so each write also has to replace the previous kind: after the
    // float is written, getInt gives -1 and no longer 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.write(*store);
        EXPECT_EQ(store->getInt("k", -1), c.asInt);
        EXPECT_EQ(store->getFloat("k", -1.0f), c.asFloat);
        EXPECT_EQ(store->getString("k", "none"), c.asText);
        EXPECT_TRUE(store->hasKey("k"));
    }
}

TEST_P(PrefStoreValues, KeysAreCaseSensitive) {
    store->setString("Language", "Russian");
    EXPECT_FALSE(store->hasKey("language"));
    EXPECT_FALSE(store->hasKey("LANGUAGE"));
    store->setInt("skin", 1);
    store->setInt("Skin", 2);
    EXPECT_EQ(store->getInt("skin", 0), 1);
    EXPECT_EQ(store->getInt("Skin", 0), 2);
}

TEST_P(PrefStoreValues, DeleteKeyRemovesOnlyThatKey) {
    store->setInt("save", 3);
    store->setInt("money", 40);
    store->deleteKey("save");
    // Deleting an absent key must pass without a log line, or TearDown fails.
    store->deleteKey("never-written");
    EXPECT_FALSE(store->hasKey("save"));
    EXPECT_EQ(store->getInt("save", 1), 1);
    EXPECT_EQ(store->getInt("money", 0), 40);
}

TEST_P(PrefStoreValues, DeleteAllRemovesEveryKeyAndLaterWritesStillWork) {
    store->setInt("save", 3);
    store->setFloat("sens0", 0.7f);
    store->setString("Language", "English");
    // Leaves three keys committed and "money" still pending, so deleteAll has to clear both sorts.
    store->commitFrame();
    store->setInt("money", 9);
    store->deleteAll();
    for (const char* key : {"save", "sens0", "Language", "money"}) EXPECT_FALSE(store->hasKey(key)) << key;
    store->setInt("quality", 2);
    EXPECT_EQ(store->getInt("quality", 0), 2);
}

TEST_P(PrefStoreValues, PendingChangesCountKeysUntilCommit) {
    EXPECT_EQ(store->pendingChanges(), 0u);
    store->setInt("money", 1);
    store->setInt("money", 2);
    store->setInt("score", 3);
    store->setInt("score", 3);
    // Four writes but two keys: repeated writes to one key count once.
    EXPECT_EQ(store->pendingChanges(), 2u);
    store->commitFrame();
    EXPECT_EQ(store->pendingChanges(), 0u);

    // Writing what is already stored is not a change.
    store->setInt("money", 2);
    EXPECT_EQ(store->pendingChanges(), 0u);
    // Same numeric value, different bits: still a change.
    store->setFloat("sens0", 0.0f);
    store->commitFrame();
    store->setFloat("sens0", -0.0f);
    EXPECT_EQ(store->pendingChanges(), 1u);
    // A different kind with the same number is a change too.
    store->setFloat("money", 2.0f);
    // "sens0" is still pending from the write before, so "money" makes two.
    EXPECT_EQ(store->pendingChanges(), 2u);
    EXPECT_EQ(store->getInt("money", -1), -1);
}

INSTANTIATE_TEST_SUITE_P(Backings, PrefStoreValues, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& info) { return info.param == Backing::Memory ? "Memory" : "File"; });

} // namespace

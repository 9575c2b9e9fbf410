// A table that cannot be read costs its language, never the texts: the other table stands in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/localization/LanguageTables.h"
#include "game/localization/TextTableParser.h"

namespace {

// Both good tables hold the same single key with different words, so the text found under it tells
// which table a language ended up with.
constexpr const char* kEnglish = "menu.exit = Exit\n";
constexpr const char* kRussian = "menu.exit = Выход\n";
constexpr const char* kBroken = "menu.exit Exit\n";

class LanguageTablesTest : public ::testing::Test {
protected:
    // The log is static and outlives a test. Clearing it here lets a test count exactly the lines
    // its own load wrote.
    void SetUp() override {
        eng::Log::setEcho(false);
        eng::Log::clear();
    }
};

// A key that is not found becomes "(none)", so a lost text fails as a plain comparison instead of
// a null dereference.
std::string exitIn(const TextTable& t) {
    const std::string* v = t.find("menu.exit");
    return v ? *v : "(none)";
}

TEST_F(LanguageTablesTest, BothReadableEachKeepsItsOwn) {
    LanguageTables t = loadLanguageTables(kEnglish, kRussian);
    EXPECT_EQ(exitIn(*t.english), "Exit");
    EXPECT_EQ(exitIn(*t.russian), "Выход");
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(LanguageTablesTest, ABadRussianTableKeepsTheEnglishOneAndSaysSoOnce) {
    LanguageTables t = loadLanguageTables(kEnglish, kBroken);
    EXPECT_EQ(exitIn(*t.russian), "Exit");
    EXPECT_EQ(exitIn(*t.english), "Exit");
    // Asserted rather than expected, because the next check reads element 0 and must not run on an
    // empty log.
    ASSERT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_EQ(eng::Log::lines()[0],
              "[ Localization ] The Russian table cannot be read (line 1: expected 'key = text'); English texts are shown instead");
}

TEST_F(LanguageTablesTest, ABadEnglishTableKeepsTheRussianOne) {
    LanguageTables t = loadLanguageTables("", kRussian);
    EXPECT_EQ(exitIn(*t.english), "Выход");
    EXPECT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_EQ(eng::Log::count("The English table cannot be read (the table has no entries)"), 1);
}

TEST_F(LanguageTablesTest, TwoBadTablesLeaveEmptyTablesAndOneLine) {
    // The two tables fail for different reasons: the English one lacks its separator, and 0xFF can
    // never occur in UTF-8. Still one line is logged for both, not one each.
    LanguageTables t = loadLanguageTables(kBroken, "\xFF");
    // Tests and helpers dereference both pointers without a check, so even a total failure has to
    // hand out real, empty tables.
    ASSERT_NE(t.english, nullptr);
    ASSERT_NE(t.russian, nullptr);
    EXPECT_TRUE(t.english->Entries().empty());
    EXPECT_EQ(eng::Log::lines().size(), 1u);
}

TEST_F(LanguageTablesTest, TheBuiltInTablesReadAndHoldTheSameKeysInTheSameOrder) {
    TextTable english, russian;
    ASSERT_EQ(parseTextTable(builtInEnglishTable(), english), std::nullopt);
    ASSERT_EQ(parseTextTable(builtInRussianTable(), russian), std::nullopt);
    // The sizes must agree before the loop, which reads both vectors with one index. A new key
    // therefore goes into both tables at the same position.
    ASSERT_EQ(english.entries.size(), russian.entries.size());
    for (std::size_t i = 0; i < english.entries.size(); ++i) {
        EXPECT_EQ(english.entries[i].key, russian.entries[i].key) << "entry " << i;
        EXPECT_FALSE(russian.entries[i].value.empty()) << russian.entries[i].key;
    }
}

// A Russian text without a Cyrillic letter is an English one left behind, unless it is one of
// the few that read the same.
TEST_F(LanguageTablesTest, EveryBuiltInRussianTextIsWrittenInRussian) {
    // Keys whose Russian text rightly holds no Cyrillic letter. The comparison below works both
    // ways: an unlisted key without Cyrillic fails, and so does a listed one that gains a Cyrillic
    // letter, so this set has to follow the table.
    const std::set<std::string> same = {"lang.english", "win.clockBefore"};
    TextTable russian;
    ASSERT_EQ(parseTextTable(builtInRussianTable(), russian), std::nullopt);
    for (const TextTable::Entry& e : russian.entries) {
        // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3 in UTF-8.
        const bool cyrillic = e.value.find_first_of("\xD0\xD1\xD2\xD3") != std::string::npos;
        EXPECT_EQ(cyrillic, !same.count(e.key)) << e.key << " = " << e.value;
    }
}

} // namespace

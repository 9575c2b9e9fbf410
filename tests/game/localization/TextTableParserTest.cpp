// The tables' text form: what is read, and every way a table is refused whole.
#include <gtest/gtest.h>

#include <string>

#include "game/localization/TextTableParser.h"
#include "tests/support/CaseName.h"

namespace {

using testing_support::PrintTo;

// The source packs the accepted forms into one text: a byte order mark, both kinds of line end, a
// comment, a blank line and a last line without a line end. The comment and the blank line add
// nothing, which leaves five entries, the repeated key among them.
TEST(TextTableParser, ReadsEntriesInOrderWithTheirEscapes) {
    TextTable t;
    const std::string source =
        "\xEF\xBB\xBF# a comment\r\n"
        "\n"
        "menu.title = NIGHT OFFICE\r\n"
        "help_text-2 = line one\\nline two \\\\ done\n"
        "ru = Ночь = ночь\n"
        "menu.title = the second one\n"
        "empty = ";
    ASSERT_EQ(parseTextTable(source, t), std::nullopt);
    ASSERT_EQ(t.Entries().size(), 5u);
    EXPECT_EQ(t.entries[0].key, "menu.title");
    EXPECT_EQ(t.entries[0].value, "NIGHT OFFICE");
    // In the table's own text this is a backslash and an n, read as a line break, and two
    // backslashes, read as one.
    EXPECT_EQ(t.entries[1].value, "line one\nline two \\ done");
    // The first " = " divides key from text; a later one belongs to the text.
    EXPECT_EQ(t.entries[2].value, "Ночь = ночь");
    EXPECT_EQ(t.entries[4].value, "");
    // A key given twice answers with its first entry.
    ASSERT_NE(t.find("menu.title"), nullptr);
    EXPECT_EQ(*t.find("menu.title"), "NIGHT OFFICE");
    EXPECT_EQ(t.find("Menu.title"), nullptr);  // keys compare exactly
}

struct Refused {
    const char* name;
    // A std::string and not a pointer, because one case holds a NUL byte that a C string would end
    // at.
    std::string source;
    const char* message;
};

class RefusedTable : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedTable, KeepsTheTableUntouchedAndSaysWhere) {
    TextTable t;
    // An entry put in beforehand shows that a refused text neither clears the caller's table nor
    // adds the lines read before the fault.
    t.entries.push_back({"kept", "as it was"});
    auto error = parseTextTable(GetParam().source, t);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
    ASSERT_EQ(t.entries.size(), 1u);
    EXPECT_EQ(t.entries[0].key, "kept");
}

// NoEquals and TrailingBackslash fail on their second line, which proves the line count. NulByte
// gives its length, 8, since without it the text would end as the valid "a = b". Of the encoding
// cases, C0 AF is an overlong form, D0 lacks its second byte and ED A0 80 is the surrogate U+D800.
// TooLarge is one byte over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTable,
    ::testing::Values(Refused{"NoEquals", "a = 1\nno separator here\n", "line 2: expected 'key = text'"},
                      Refused{"EqualsWithoutSpaces", "a=1\n", "line 1: expected"},
                      Refused{"EmptyKey", " = text\n", "line 1: the key is missing"},
                      Refused{"SpaceInKey", "a b = text\n", "line 1: a key holds only"},
                      Refused{"CyrillicKey", "ключ = text\n", "line 1: a key holds only"},
                      Refused{"UnknownEscape", "a = \\t\n", "line 1: unknown escape '\\t'"},
                      Refused{"TrailingBackslash", "x = y\na = b\\\n", "line 2: a backslash ends the line"},
                      Refused{"NulByte", std::string("a = b\0c\n", 8), "line 1: a control character"},
                      Refused{"LoneCarriageReturn", "a = b\rc\n", "line 1: a control character"},
                      Refused{"NotUtf8", "a = \xC0\xAF\n", "not UTF-8"},
                      Refused{"TruncatedUtf8", "a = \xD0", "not UTF-8"},
                      Refused{"Surrogate", "a = \xED\xA0\x80\n", "not UTF-8"},
                      Refused{"Empty", "", "no entries"},
                      Refused{"OnlyComments", "# nothing\n\n# here\n", "no entries"},
                      Refused{"TooLarge", std::string(kMaxTableBytes + 1, '#'), "larger than 1 MiB"}),
    testing_support::ByName{});

} // namespace

// Every character of both tables has a glyph in the labels' regular and bold fonts, so no
// Russian word is drawn as empty boxes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/render/gl/TextRenderer.h"
#include "game/localization/LanguageTables.h"

namespace {

std::string codes(const std::u32string& chars) {
    std::ostringstream out;
    for (char32_t c : chars) out << "U+" << std::hex << std::uppercase << static_cast<unsigned long>(c) << " ";
    return out.str();
}

TEST(TableGlyphs, TheFontsDrawEveryCharacterOfBothTables) {
    eng::TextRenderer fonts(eng::kRegularFontFile, eng::kBoldFontFile);
    ASSERT_TRUE(fonts.ready()) << "install fonts-dejavu-core";
    for (const auto* table : {builtInTables().english.get(), builtInTables().russian.get()})
        for (const TextTable::Entry& e : table->Entries())
            for (bool bold : {false, true})
                EXPECT_EQ(fonts.missingGlyphs(e.value, bold), U"") << e.key << (bold ? " (bold)" : "") << ": no glyph for "
                                                                   << codes(fonts.missingGlyphs(e.value, bold));
    // The check itself: a character DejaVu lacks is reported.
    EXPECT_EQ(fonts.missingGlyphs("a\xE4\xB8\xAD", false), U"\u4E2D");  // a Chinese character
}

} // namespace

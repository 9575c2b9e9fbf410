# Writes OUT, a C++ source holding the bytes of ENGLISH and RUSSIAN, so the tables are part of
# the game and no file has to be found at run time.
function(no_bytes file var)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${var} "${bytes}" PARENT_SCOPE)
endfunction()
no_bytes(${ENGLISH} english)
no_bytes(${RUSSIAN} russian)
file(WRITE ${OUT}.tmp "// Made by game/localization/EmbedTables.cmake from assets/localization/.
#include \"game/localization/LanguageTables.h\"

namespace {
const unsigned char kEnglish[] = {${english} 0};
const unsigned char kRussian[] = {${russian} 0};
} // namespace

std::string_view builtInEnglishTable() { return {reinterpret_cast<const char*>(kEnglish), sizeof kEnglish - 1}; }
std::string_view builtInRussianTable() { return {reinterpret_cast<const char*>(kRussian), sizeof kRussian - 1}; }
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)

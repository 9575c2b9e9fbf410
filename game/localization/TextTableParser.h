#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/localization/TextTable.h"

// The tables' text form, one entry a line:
//     menu.newGame = New game
// Blank lines and lines starting with '#' are skipped. A key is letters, digits, '.', '_'
// and '-'; the text is the rest of the line after " = ", where "\n" is a line break and
// "\\" a backslash. The file is UTF-8 (a leading byte-order mark is skipped), lines end in
// LF or CRLF.
inline constexpr std::size_t kMaxTableBytes = 1 << 20;

// Fills `out` with the whole table, or leaves it untouched and says what is wrong and where
// ("line 12: ..."): a table is taken whole or not at all.
std::optional<std::string> parseTextTable(std::string_view source, TextTable& out);

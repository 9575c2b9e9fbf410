#pragma once
#include <memory>
#include <string_view>

#include "game/localization/TextTable.h"

// The English and the Russian table, each always there: one that cannot be read is replaced
// by the other language's table (and said so in one log line), so a bad table costs the
// player its language, never the texts.
struct LanguageTables {
    std::shared_ptr<const TextTable> english;
    std::shared_ptr<const TextTable> russian;
};

LanguageTables loadLanguageTables(std::string_view englishSource, std::string_view russianSource);

// The tables built into the game, read once a run.
const LanguageTables& builtInTables();

// The text of the tables as built into the game.
std::string_view builtInEnglishTable();
std::string_view builtInRussianTable();

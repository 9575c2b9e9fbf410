/*
 * Parses both language sources and fills the gap when one fails, so callers get two non-null
 * tables. Each failure is logged with the parser's own message.
 */
#include "game/localization/LanguageTables.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/localization/TextTableParser.h"

namespace {

std::shared_ptr<const TextTable> read(std::string_view source, std::string& error) {
    auto table = std::make_shared<TextTable>();
    // A failed parse yields null, which the caller reads as a missing table; the reason travels in
    // error.
    if (auto problem = parseTextTable(source, *table)) {
        error = *problem;
        return nullptr;
    }
    return table;
}

} // namespace

LanguageTables loadLanguageTables(std::string_view englishSource, std::string_view russianSource) {
    std::string englishError, russianError;
    LanguageTables t{read(englishSource, englishError), read(russianSource, russianError)};
    if (!t.english && !t.russian) {
        eng::Log::line("[ Localization ] Neither table can be read (English: " + englishError + "; Russian: " + russianError +
                       "); labels stay empty");
        // With both sources unreadable, the two languages share one empty table, so lookups miss
        // instead of meeting a null pointer.
        t.english = t.russian = std::make_shared<TextTable>();
    } else if (!t.english) {
        eng::Log::line("[ Localization ] The English table cannot be read (" + englishError + "); Russian texts are shown instead");
        t.english = t.russian;
    } else if (!t.russian) {
        eng::Log::line("[ Localization ] The Russian table cannot be read (" + russianError + "); English texts are shown instead");
        t.russian = t.english;
    }
    return t;
}

const LanguageTables& builtInTables() {
    // A function-local static is built on the first call, so parsing and its log lines happen
    // once.
    static const LanguageTables tables = loadLanguageTables(builtInEnglishTable(), builtInRussianTable());
    return tables;
}

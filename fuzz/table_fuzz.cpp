// Any bytes as a language table: reading never crashes, and a table it takes reads back the
// same when written out again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/localization/TextTableParser.h"

namespace {

void require(bool holds) {
    // Unlike assert, the trap stays in builds that define NDEBUG.
    if (!holds) __builtin_trap();
}

// Writes one "key = value" line per entry. Newlines are escaped to keep a value on its line, and
// backslashes are doubled so that a literal backslash followed by n does not read back as a
// newline.
std::string written(const TextTable& t) {
    std::string out;
    for (const TextTable::Entry& e : t.entries) {
        out += e.key + " = ";
        for (char c : e.value) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
        out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    TextTable table;
    // A true result means the source was refused, and a refused source must leave no entries
    // behind.
    if (parseTextTable(source, table)) {
        require(table.entries.empty());
        return 0;
    }
    require(!table.entries.empty());
    for (const TextTable::Entry& e : table.entries) {
        require(!e.key.empty() && e.key.front() != '#');
        require(table.find(e.key) != nullptr);
    }
    TextTable again;
    require(!parseTextTable(written(table), again));
    // Comparing the sizes first keeps the index below within both tables.
    require(again.entries.size() == table.entries.size());
    for (std::size_t i = 0; i < table.entries.size(); ++i)
        require(again.entries[i].key == table.entries[i].key && again.entries[i].value == table.entries[i].value);
    return 0;
}

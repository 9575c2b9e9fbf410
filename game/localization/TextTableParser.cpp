/*
 * Turns "key = text" lines into a TextTable. The whole source is checked for size and encoding
 * first, then cut into lines, each split into key and text and unescaped. The first problem ends
 * the parse and comes back as a message; no value means success.
 */
#include "game/localization/TextTableParser.h"

#include <utility>

namespace {

bool keyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain char may be signed, which would make bytes from 0x80 up compare as negative.
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t more = 0;
        unsigned cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            // Leads 0xC0 and 0xC1 could only start overlong forms, so the range begins at 0xC2.
            more = 1;
            cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            cp = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            cp = b & 0x07u;
        } else {
            return false;
        }
        // The lead and its continuation bytes must all fit: one byte left with more at 1 is a
        // cut-off sequence.
        if (s.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0u) != 0x80u) return false;
            // Each continuation byte adds six bits: D1 87 gives 0x11, then 0x440 | 0x07 = 0x447,
            // the letter "ч".
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += more + 1;
    }
    return true;
}

std::optional<std::string> unescape(std::string_view raw, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out.push_back(raw[i]);
            continue;
        }
        if (i + 1 == raw.size()) return "a backslash ends the line";
        // Stepping past the escaped character keeps an escaped backslash followed by n as those
        // two characters, not a line break.
        const char next = raw[++i];
        if (next == 'n')
            out.push_back('\n');
        else if (next == '\\')
            out.push_back('\\');
        else
            return std::string("unknown escape '\\") + (keyChar(next) ? std::string(1, next) : std::string("?")) + "'";
    }
    return std::nullopt;
}

std::optional<std::string> parseLine(std::string_view line, TextTable::Entry& entry) {
    // The first separator splits the line, so "a = b = c" gives key "a" and text "b = c", and "a =
    // " gives an empty text.
    const std::size_t eq = line.find(" = ");
    if (eq == std::string_view::npos) return "expected 'key = text'";
    std::string_view key = line.substr(0, eq);
    if (key.empty()) return "the key is missing";
    for (char c : key)
        if (!keyChar(c)) return "a key holds only letters, digits, '.', '_' and '-'";
    entry.key = std::string(key);
    return unescape(line.substr(eq + 3), entry.value);
}

} // namespace

std::optional<std::string> parseTextTable(std::string_view source, TextTable& out) {
    if (source.size() > kMaxTableBytes) return "the table is larger than 1 MiB";
    // Left in place, the byte order mark would join the first key and fail the key check.
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
    if (!validUtf8(source)) return "the table is not UTF-8 text";
    // Entries gather in a local table, so out stays untouched when any line fails.
    TextTable table;
    std::size_t lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        // The last line may lack a newline; then the rest of the source is consumed and the loop
        // ends.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        // Accepts CRLF line ends; a carriage return anywhere else in an entry is refused below.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Skipped lines have already been counted, so error messages match the line numbers of the
        // source.
        if (line.empty() || line.front() == '#') continue;
        if (line.find('\0') != std::string_view::npos || line.find('\r') != std::string_view::npos)
            return "line " + std::to_string(lineNumber) + ": a control character in the line";
        TextTable::Entry entry;
        if (auto error = parseLine(line, entry)) return "line " + std::to_string(lineNumber) + ": " + *error;
        table.entries.push_back(std::move(entry));
    }
    if (table.entries.empty()) return "the table has no entries";
    out = std::move(table);
    return std::nullopt;
}

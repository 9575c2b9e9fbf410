#pragma once
#include <string>
#include <string_view>
#include <vector>

// One language's texts: ordered key and text entries. A key that occurs twice is answered
// by its first entry.
class TextTable {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    std::vector<Entry> entries;

    const std::vector<Entry>& Entries() const { return entries; }
    // The first entry's text for the key (compared exactly), or null.
    const std::string* find(std::string_view key) const;
};

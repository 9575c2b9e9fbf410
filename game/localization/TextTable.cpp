/*
 * Searches linearly; the returned pointer lasts only while entries stays unchanged.
 */
#include "game/localization/TextTable.h"

const std::string* TextTable::find(std::string_view key) const {
    for (const Entry& e : entries)
        if (e.key == key) return &e.value;
    return nullptr;
}

/*
 * Checks that prefKey joins a prefix and an index as plain decimal digits, with no separator or
 * padding: "skinBuyG" and 12 must give "skinBuyG12".
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* prefix;
    int index;
    const char* key;
};

TEST(PrefKey, AppendsPlainDecimalIndexWithoutSeparator) {
    const KeyCase cases[] = {
        {"skinBuyG", 0, "skinBuyG0"},
        {"skinBuyG", 9, "skinBuyG9"},
        {"skinBuyG", 12, "skinBuyG12"},
        {"skinBuyG", 100, "skinBuyG100"},
        {"skinBuy", 12, "skinBuy12"},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(eng::prefKey(c.prefix, c.index), c.key) << c.prefix << " " << c.index;
}

} // namespace

#pragma once
// The seed every world fixture starts its generator on: NIGHTOFFICE_TEST_SEED, default 1,
// so the whole suite can be run on other seeds to prove no test leans on one seed's draws.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testing_support {

inline std::uint64_t testSeed() {
    const char* s = std::getenv("NIGHTOFFICE_TEST_SEED");
    std::uint64_t v = 1;
    if (!s || !*s) return v;
    auto r = std::from_chars(s, s + std::strlen(s), v);
    if (r.ec == std::errc() && r.ptr == s + std::strlen(s)) return v;
    static bool told = false;
    if (!told) std::fprintf(stderr, "NIGHTOFFICE_TEST_SEED '%s' is not a seed; using 1\n", s);
    told = true;
    return 1;
}

} // namespace testing_support

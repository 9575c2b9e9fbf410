/*
 * Keeps recent log lines in memory for the query methods and echoes them to stderr; muting stops
 * the echo, not the storing.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> s;
    return s;
}
bool& echo() {
    static bool e = true;
    return e;
}
constexpr std::size_t kMaxKept = 4096;
} // namespace

void Log::line(std::string_view text) {
    auto& s = store();
    // At 4096 kept lines the oldest 2048 go in one erase, so the store stays bounded without
    // shifting on each call.
    if (s.size() >= kMaxKept) s.erase(s.begin(), s.begin() + kMaxKept / 2);
    s.emplace_back(text);
    if (echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

const std::vector<std::string>& Log::lines() { return store(); }
void Log::clear() { store().clear(); }
void Log::setEcho(bool e) { echo() = e; }

bool Log::contains(std::string_view fragment) { return count(fragment) > 0; }

int Log::count(std::string_view fragment) {
    int n = 0;
    for (const auto& l : store())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace eng

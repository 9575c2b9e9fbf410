#include "engine/prefs/MoveAside.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kCompanions{"-wal", "-shm", "-journal"};
constexpr int kMaxSuffix = 10000;

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

bool taken(const fs::path& p) {
    std::error_code ec;
    // Anything there, even a dangling link or an unreadable entry, makes the name taken.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// 0 on success, else errno. EEXIST when the target appeared in the meantime.
int renameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot refuse to replace; fall back to checking first.
#endif
    if (taken(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string stampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
    const std::string base = ".corrupt-" + stampNow();
    for (int n = 0; n < kMaxSuffix; ++n) {
        const fs::path target = withSuffix(file, n == 0 ? base : base + "-" + std::to_string(n));
        bool free = !taken(target);
        for (std::string_view c : kCompanions) free = free && !taken(withSuffix(target, c));
        if (!free) continue;

        // A log left without its store still moves, under the name the store would have had.
        const int err = taken(file) ? renameNoReplace(file, target) : 0;
        if (err == EEXIST) continue;
        if (err != 0) {
            error = "cannot rename it: " + std::string(std::strerror(err));
            return std::nullopt;
        }
        for (std::string_view c : kCompanions) {
            const fs::path companion = withSuffix(file, c);
            if (!taken(companion)) continue;
            const int cerr = renameNoReplace(companion, withSuffix(target, c));
            if (cerr != 0) {
                error = "moved it to " + target.string() + " but could not move " + companion.string() +
                        ": " + std::strerror(cerr);
                return std::nullopt;
            }
        }
        return target;
    }
    error = "no free name to move it to";
    return std::nullopt;
}

} // namespace eng

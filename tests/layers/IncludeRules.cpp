/*
 * Finds #include lines that cross the layering by reading the source text, with no preprocessor
 * run. checkLayers makes the root absolute, walks the layer folders named in kLayers and hands
 * their source files to checkFile together with the layer they lie in. checkFile picks out the
 * include lines, classify turns an included name into a Kind, and ruleBroken says whether the
 * file's layer may see that kind. Broken rules are appended to one LayerReport passed along by
 * reference, which checkLayers sorts at the end.
 */
#include "tests/layers/IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <string_view>
#include <tuple>

namespace layers {
namespace fs = std::filesystem;

namespace {

// The first four are the layers a scanned file can lie in. Standard and Library occur only as what
// an include leads to, since kLayers gives neither to a file.
enum class Kind { Engine, Game, Scenes, App, Standard, Library };

// A whitelist, not a list of libraries: anything not named here and not ours is a library.
const std::set<std::string, std::less<>>& standardHeaders() {
    // std::less<> compares mixed string types, so classify can look up a string_view without
    // building a std::string.
    static const std::set<std::string, std::less<>> names{
        "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "charconv", "chrono", "compare",
        "complex", "concepts", "condition_variable", "coroutine", "deque", "exception", "execution", "expected",
        "filesystem", "format", "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip",
        "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map", "memory",
        "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream", "print", "queue",
        "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set", "shared_mutex",
        "source_location", "span", "spanstream", "sstream", "stack", "stacktrace", "stdexcept", "stop_token",
        "streambuf", "string", "string_view", "syncstream", "system_error", "thread", "tuple", "type_traits",
        "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility", "valarray", "variant", "vector",
        "version",
        // the C library, both spellings
        "cassert", "cctype", "cerrno", "cfenv", "cfloat", "cinttypes", "climits", "clocale", "cmath", "csetjmp",
        "csignal", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime", "cuchar", "cwchar",
        "cwctype", "assert.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "limits.h", "locale.h",
        "math.h", "setjmp.h", "signal.h", "stdarg.h", "stddef.h", "stdint.h", "stdio.h", "stdlib.h", "string.h",
        "time.h", "uchar.h", "wchar.h", "wctype.h"};
    return names;
}

constexpr std::array<std::pair<std::string_view, Kind>, 4> kLayers{
    {{"engine", Kind::Engine}, {"game", Kind::Game}, {"scenes", Kind::Scenes}, {"app", Kind::App}}};

// The layer a path relative to the root lies in, by its first folder.
bool layerOf(const fs::path& relative, Kind& kind) {
    // An empty path has no first element to read, and lexically_relative returns one when it finds
    // no relation. On false kind keeps its old value, so it may be used only after true.
    if (relative.empty()) return false;
    const std::string first = relative.begin()->string();
    for (const auto& [name, k] : kLayers)
        if (first == name) {
            kind = k;
            return true;
        }
    return false;
}

// The order of the lookups decides. A standard name counts only in angle brackets; after that the
// first folder of the name is enough, whether or not the file exists. "../../game/office/D.h"
// fails there, as its first part is "..", but from engine/core it resolves to game/office/D.h and
// is Game if that file exists. What is left, such as <unistd.h>, is a Library.
Kind classify(const fs::path& root, const fs::path& includingDir, std::string_view name, bool quoted) {
    Kind kind = Kind::Library;
    if (!quoted && standardHeaders().count(name)) return Kind::Standard;
    if (layerOf(fs::path(name).lexically_normal(), kind)) return kind;
    // A quoted name may also be found next to the including file.
    if (quoted) {
        fs::path beside = (includingDir / name).lexically_normal();
        // The disk is asked here, so a bare "D.h" belongs to a layer only if it really lies beside
        // the including file.
        if (fs::exists(beside) && layerOf(beside.lexically_relative(root), kind)) return kind;
    }
    return Kind::Library;
}

// Empty when the include is allowed.
std::string ruleBroken(Kind from, Kind to) {
    // Standard passes from every layer. App falls to the default and may include any kind.
    switch (from) {
    case Kind::Engine:
        if (to == Kind::Game || to == Kind::Scenes || to == Kind::App)
            return "the engine knows nothing of the game, its scenes or the app";
        return {};
    case Kind::Game:
        if (to == Kind::Library) return "game code sees only the engine and the standard library";
        if (to == Kind::Scenes || to == Kind::App) return "game code does not reach up into scenes or the app";
        return {};
    case Kind::Scenes:
        if (to == Kind::Library) return "scenes see only the game, the engine and the standard library";
        if (to == Kind::App) return "scenes do not reach up into the app";
        return {};
    default:
        return {};
    }
}

bool isSource(const fs::path& p) {
    static const std::set<std::string, std::less<>> exts{".h", ".hpp", ".hh", ".inl", ".cpp", ".cc", ".cxx"};
    return exts.count(p.extension().string()) > 0;
}

void checkFile(const fs::path& root, const fs::path& file, Kind from, LayerReport& report) {
    // Only white space may stand before the #, so a line commented out with // does not match.
    // Group 1 keeps the opening mark, which tells quoted names from bracketed ones; group 2 is the
    // name.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(file);
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        std::smatch m;
        if (!std::regex_search(text, m, include)) continue;
        const bool quoted = m[1] == "\"";
        const std::string name = m[2];
        std::string rule = ruleBroken(from, classify(root, file.parent_path(), name, quoted));
        if (rule.empty()) continue;
        const std::string written = quoted ? "\"" + name + "\"" : "<" + name + ">";
        report.violations.push_back({file.lexically_relative(root).generic_string(), lineNo, written, rule});
    }
    ++report.filesScanned;
}

} // namespace

LayerReport checkLayers(const fs::path& rootIn) {
    const fs::path root = fs::absolute(rootIn).lexically_normal();
    LayerReport report;
    for (const auto& [name, kind] : kLayers) {
        const fs::path dir = root / name;
        // A missing folder is skipped, so a wrong root gives no files and no violations. The
        // caller has to look at filesScanned to notice.
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) checkFile(root, f, kind, report);
    }
    // The scan went in kLayers order, engine first, while by path app comes first. A line gives at
    // most one violation, so file and line settle the order fully.
    std::sort(report.violations.begin(), report.violations.end(),
              [](const Violation& a, const Violation& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return report;
}

std::string describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": #include " + v.include + " -- " + v.rule;
}

} // namespace layers

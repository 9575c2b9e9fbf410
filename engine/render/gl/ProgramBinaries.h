#pragma once
// Linked programs kept on disk between runs, so that a later start loads what the driver
// built instead of compiling again: a software driver builds its compiler's tables (6 MB
// that stay for the run) and several milliseconds of work for the first program compiled.
#include <cstdint>
#include <filesystem>

namespace eng {

class ProgramBinaries {
public:
    // Empty: nothing is kept (tests and benchmarks that do not ask).
    static void setFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();
    // Names a program by its sources and the driver that builds it (a context is current).
    static std::uint64_t key(const char* vertex, const char* fragment);
    // True when `program` is now linked from the kept file; false (nothing kept, or a file
    // the driver refuses, which is then removed) leaves it to be compiled.
    static bool load(std::uint64_t key, unsigned program);
    static void save(std::uint64_t key, unsigned program);
};

} // namespace eng

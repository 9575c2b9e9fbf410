#pragma once
// Which layer may include what: app -> scenes -> game -> engine -> libraries, checked on the
// sources themselves so a forbidden include fails a test even where the compiler would
// still find the header.
#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Violation {
    std::string file;  // relative to the scanned root
    int line = 0;
    std::string include;  // as written, with its brackets or quotes
    std::string rule;
};

struct LayerReport {
    int filesScanned = 0;
    std::vector<Violation> violations;  // by file, then line
};

// Scans every source and header under root's engine/, game/, scenes/ and app/.
LayerReport checkLayers(const std::filesystem::path& root);

// "file:line: #include <x> -- rule", as a compiler would point at it.
std::string describe(const Violation& v);

} // namespace layers

/*
 * Runs checkLayers on the project's own sources and on a small tree written for the purpose. The
 * first test expects no violations in the real tree. The second writes the kPlants lines into a
 * temporary folder, scans it and compares the reported places with the planted ones, which shows
 * what the checker finds and what it leaves alone. PlantedTree provides that folder and removes it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "tests/layers/IncludeRules.h"

namespace fs = std::filesystem;

namespace {

std::string listed(const layers::LayerReport& report) {
    std::string out;
    for (const auto& v : report.violations) out += layers::describe(v) + "\n";
    return out;
}

TEST(Layers, TheTreeKeepsItsLayers) {
    const layers::LayerReport report = layers::checkLayers(NO_SOURCE_DIR);
    // An empty scan would pass on anything; the engine alone has well over a hundred files.
    ASSERT_GT(report.filesScanned, 100) << "scanned " << NO_SOURCE_DIR;
    EXPECT_TRUE(report.violations.empty()) << listed(report);
}

// One line to write: the file it goes to, relative to the temporary root, its exact text, and
// whether it must be reported. Its line number is not stored; it follows from how many earlier
// entries name the same file.
struct Plant {
    const char* file;
    const char* line;
    bool forbidden;
};

// Every rule, each side of it; the file's lines are written in this order.
const Plant kPlants[] = {
    {"engine/core/A.h", "#include <vector>", false},
    {"engine/core/A.h", "#include <SDL.h>", false},
    {"engine/core/A.h", "#include \"engine/core/B.h\"", false},
    {"engine/core/A.h", "#include \"game/office/D.h\"", true},
    {"engine/core/A.h", "#include \"scenes/S.h\"", true},
    {"engine/core/A.h", "#include \"app/Session.h\"", true},
    {"engine/core/A.h", "#include \"../../game/office/D.h\"", true},
    {"game/office/C.cpp", "#include <cmath>", false},
    {"game/office/C.cpp", "#include <stdint.h>", false},
    {"game/office/C.cpp", "#include \"engine/core/B.h\"", false},
    {"game/office/C.cpp", "#include \"game/office/D.h\"", false},
    {"game/office/C.cpp", "#include \"D.h\"", false},
    {"game/office/C.cpp", "// #include <SDL.h> as it was once", false},
    {"game/office/C.cpp", "#include <SDL.h>", true},
    {"game/office/C.cpp", "#include <GLES3/gl3.h>", true},
    {"game/office/C.cpp", "  #  include   <EGL/egl.h>", true},
    {"game/office/C.cpp", "#include <btBulletDynamicsCommon.h>", true},
    {"game/office/C.cpp", "#include <LinearMath/btVector3.h>", true},
    {"game/office/C.cpp", "#include <DetourCrowd.h>", true},
    {"game/office/C.cpp", "#include <sqlite3.h>", true},
    {"game/office/C.cpp", "#include \"sqlite3.h\"", true},
    {"game/office/C.cpp", "#include <gtest/gtest.h>", true},
    {"game/office/C.cpp", "#include <unistd.h>", true},
    {"game/office/C.cpp", "#include <espeak-ng/speak_lib.h>", true},
    {"game/office/C.cpp", "#include \"scenes/S.h\"", true},
    {"game/office/C.cpp", "#include \"app/Session.h\"", true},
    {"game/office/D.h", "#include <SDL_ttf.h>", true},
    {"scenes/S.cpp", "#include \"game/office/D.h\"", false},
    {"scenes/S.cpp", "#include \"scenes/S.h\"", false},
    {"scenes/S.cpp", "#include <Recast.h>", true},
    {"scenes/S.cpp", "#include \"app/Session.h\"", true},
    {"app/main.cpp", "#include <SDL.h>", false},
    {"app/main.cpp", "#include \"scenes/S.h\"", false},
    {"game/notes.txt", "#include <SDL.h>", false},
};

class PlantedTree : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's tree.
    fs::path root = fs::temp_directory_path() / ("layers-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    void touch(const fs::path& relative) {
        fs::create_directories((root / relative).parent_path());
        // Append mode creates a missing file but keeps the lines already planted in an existing
        // one.
        std::ofstream(root / relative, std::ios::app);
    }
};

TEST_F(PlantedTree, EveryForbiddenIncludeIsReportedAtItsLine) {
    for (const char* f : {"engine/core/B.h", "scenes/S.h", "app/Session.h"}) touch(f);
    std::map<std::string, int> lines;
    std::set<std::string> planted;
    for (const Plant& p : kPlants) {
        touch(p.file);
        std::ofstream(root / p.file, std::ios::app) << p.line << "\n";
        // Counts from 1, as checkFile does. <SDL.h> is the seventh entry for game/office/C.cpp, so
        // its key begins "game/office/C.cpp:7".
        const int line = ++lines[p.file];
        if (p.forbidden) planted.insert(std::string(p.file) + ":" + std::to_string(line) + " " + p.line);
    }

    const layers::LayerReport report = layers::checkLayers(root);
    std::set<std::string> reported;
    for (const auto& v : report.violations) {
        EXPECT_FALSE(v.rule.empty());
        const Plant* plant = nullptr;
        int line = 0;
        // Finds the entry behind a violation by counting that file's entries again; line rises
        // only where the file matches, as && stops before it otherwise. A report with no entry
        // gets "?" and so equals no planted key.
        for (const Plant& p : kPlants)
            if (v.file == p.file && ++line == v.line) plant = &p;
        reported.insert(v.file + ":" + std::to_string(v.line) + " " + (plant ? plant->line : "?"));
    }
    // Comparing whole sets catches a missed include as well as one reported without cause.
    EXPECT_EQ(reported, planted) << listed(report);
}

} // namespace

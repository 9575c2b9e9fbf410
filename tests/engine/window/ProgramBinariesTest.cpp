// Linked programs kept between runs: a second build loads the kept file, and a file the
// driver cannot take (damaged, cut short, another program's) is compiled afresh and replaced.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/gl/ProgramBinaries.h"
#include "engine/render/gl/ShaderProgram.h"
#include "tests/engine/window/WindowFixture.h"

namespace {

constexpr const char* kVertex = "#version 300 es\nin vec2 aPos;\nvoid main() { gl_Position = vec4(aPos, 0.0, 1.0); }\n";
constexpr const char* kFragment =
    "#version 300 es\nprecision mediump float;\nuniform vec4 uColor;\nout vec4 o;\nvoid main() { o = uColor; }\n";
// Differs from kFragment in its text and uniform name, so it needs a kept file of its own.
constexpr const char* kOtherFragment =
    "#version 300 es\nprecision mediump float;\nuniform vec4 uTint;\nout vec4 o;\nvoid main() { o = uTint * 0.5; }\n";

class WindowProgramBinaries : public testsupport::WindowTest {
protected:
    void SetUp() override {
        testsupport::WindowTest::SetUp();
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("nightoffice-programs-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        eng::ProgramBinaries::setFolder(folder);
    }
    void TearDown() override {
        // The folder setting is static and would outlive this test, so it is reset before the
        // folder is deleted.
        eng::ProgramBinaries::setFolder({});
        std::filesystem::remove_all(folder);
        testsupport::WindowTest::TearDown();
    }
    // Gives an empty list while the folder does not exist yet. A plain file at that path would
    // make directory_iterator throw.
    std::vector<std::filesystem::path> kept() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(folder))
            for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
        return files;
    }
    // Builds kFragment's program and says whether it came from the kept file.
    bool buildLoads() {
        eng::ShaderProgram p;
        std::string error;
        // Asked before build(), which writes the file when there is none to load; afterwards the
        // answer would tell nothing about the state the test set up.
        const bool loadable = eng::ProgramBinaries::load(eng::ProgramBinaries::key(kVertex, kFragment), probe());
        EXPECT_TRUE(p.build(kVertex, kFragment, error)) << error;
        // Finding the uniform shows that the program really linked, whether loaded or compiled.
        EXPECT_GE(p.uniform("uColor"), 0);
        p.release();
        return loadable;
    }
    unsigned probe();
    std::filesystem::path folder;
};

unsigned WindowProgramBinaries::probe() {
    // A throwaway program for load() to link into; the context frees it with the window.
    using Create = unsigned (*)();
    // Looked up once, at the first call, which therefore needs a current GL context.
    static auto create = reinterpret_cast<Create>(SDL_GL_GetProcAddress("glCreateProgram"));
    return create();
}

TEST_F(WindowProgramBinaries, SecondBuildLoadsTheKeptProgram) {
    EXPECT_FALSE(buildLoads());
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_TRUE(buildLoads());
    // Another program is kept apart.
    eng::ShaderProgram other;
    std::string error;
    ASSERT_TRUE(other.build(kVertex, kOtherFragment, error)) << error;
    EXPECT_GE(other.uniform("uTint"), 0);
    other.release();
    // The vertex shader is the same, so the fragment source alone must be enough to change the
    // key.
    EXPECT_EQ(kept().size(), 2u);
}

// Each case keeps a good file, spoils its bytes and writes it back. The next build must refuse it
// yet still give a working program, and the one after must load the replacement.
TEST_F(WindowProgramBinaries, FileTheDriverCannotTakeIsCompiledAfreshAndReplaced) {
    const struct {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"a byte flipped in the program", [](std::string& b) { b[b.size() - 7] ^= 0x5a; }},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"only its header", [](std::string& b) { b.resize(16); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a byte added", [](std::string& b) { b.push_back('x'); }},
        {"the driver's bytes damaged under a check that matches them",
         [](std::string& b) {
             // Past our header (32 bytes): what the driver itself must refuse.
             for (std::size_t i = 40; i < b.size(); i += 3) b[i] = static_cast<char>(~b[i]);
             // A 64-bit FNV-1a hash over everything after the header, stored in header bytes 24 to
             // 31. It has to match the check ProgramBinaries makes; otherwise the file would be
             // turned down before the driver sees it, and the case would repeat the first one.
             std::uint64_t h = 14695981039346656037ull;
             for (std::size_t i = 32; i < b.size(); ++i) h = (h ^ static_cast<unsigned char>(b[i])) * 1099511628211ull;
             b.replace(24, 8, reinterpret_cast<const char*>(&h), 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from nothing, so the file found below is the one this case has just made.
        std::filesystem::remove_all(folder);
        buildLoads();
        ASSERT_EQ(kept().size(), 1u);
        const auto file = kept()[0];
        std::string bytes;
        {
            // The inner scope closes the reader before the same file is overwritten.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.spoil(bytes);
        // The temporary stream is flushed and closed at the end of this statement, so the next
        // build reads the whole spoiled file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(buildLoads());
        EXPECT_TRUE(buildLoads());  // written again whole
    }
}

TEST_F(WindowProgramBinaries, FolderThatCannotBeWrittenCompilesEachTimeAndSaysSoOnce) {
    // With a plain file at this path the folder cannot be created, so nothing can be kept.
    std::ofstream(folder) << "a file where the folder should be";
    // Empties the log so that the count below covers these two builds alone.
    eng::Log::clear();
    EXPECT_FALSE(buildLoads());
    EXPECT_FALSE(buildLoads());
    EXPECT_EQ(eng::Log::count("Cannot keep compiled shaders"), 1);
    std::filesystem::remove(folder);
}

} // namespace

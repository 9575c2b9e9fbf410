// Writing a screenshot file: whole or not at all, and never through a symlink onto another file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/gl/PngWriter.h"

namespace fs = std::filesystem;

namespace {

// Writes a tiny image into a private folder through PngWriter and inspects what is on disk
// afterwards: the bytes, the permissions, whether links survived and how many entries the folder
// holds. The entry count is what exposes a leftover temporary file, so a test must account for
// each file, link or folder it creates itself. The folder is rebuilt before each test and removed
// after it.
class PngWriterFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests running in parallel processes out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("nightoffice-png-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted run may have left a folder of the same name, which would upset the entry
        // count.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // A file that cannot be opened reads as an empty string, not as an error.
    static std::string contents(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    bool write(const fs::path& p, std::string& error) { return eng::PngWriter::write(p, 2, 2, pixels, true, error); }
    // Only the files the test made: no temporary file is left behind.
    std::size_t files() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
    // Four bytes for each of the 2x2 pixels, matching the size that write passes on.
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(2 * 2 * 4, 200);
};

TEST_F(PngWriterFile, WritesTheEncodedImageReadableByOthers) {
    std::string error;
    ASSERT_TRUE(write(dir / "shot.png", error)) << error;
    auto expected = eng::PngWriter::encode(2, 2, pixels, true);
    EXPECT_EQ(contents(dir / "shot.png"), std::string(expected.begin(), expected.end()));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "shot.png").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries. 0644 lets the owner write and
    // everybody read.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(files(), 1u);
}

TEST_F(PngWriterFile, ReplacesAnOldScreenshot) {
    { std::ofstream(dir / "shot.png") << "an older, longer file than the new image is"; }
    std::string error;
    ASSERT_TRUE(write(dir / "shot.png", error)) << error;
    // The PNG signature holds these letters after a first non-text byte, so the comparison starts
    // at index 1.
    EXPECT_EQ(contents(dir / "shot.png").substr(1, 3), "PNG");
    EXPECT_EQ(files(), 1u);
}

TEST_F(PngWriterFile, ASymlinkAtThePathIsReplacedNotFollowed) {
    const std::string precious = "progress that must not become a picture";
    { std::ofstream(dir / "precious.db") << precious; }
    fs::create_symlink(dir / "precious.db", dir / "shot.png");
    std::string error;
    ASSERT_TRUE(write(dir / "shot.png", error)) << error;
    // Had the link been followed, the image would have overwritten this file.
    EXPECT_EQ(contents(dir / "precious.db"), precious);
    EXPECT_FALSE(fs::is_symlink(dir / "shot.png"));
    EXPECT_EQ(contents(dir / "shot.png").substr(1, 3), "PNG");
    // A dangling link is replaced the same way, creating nothing where it pointed.
    fs::create_symlink(dir / "elsewhere.png", dir / "dangling.png");
    ASSERT_TRUE(write(dir / "dangling.png", error)) << error;
    // Following the dangling link would have created its target. exists looks through links while
    // is_symlink looks at the entry itself, so the two checks cover both ends.
    EXPECT_FALSE(fs::exists(dir / "elsewhere.png"));
    EXPECT_FALSE(fs::is_symlink(dir / "dangling.png"));
}

TEST_F(PngWriterFile, AFailureSaysSoAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        fs::path target;
        const char* errorHas;
    };
    fs::create_directories(dir / "folder.png");
    const Case cases[] = {
        {"a folder at the path", dir / "folder.png", "cannot write"},
        {"a missing folder", dir / "none" / "shot.png", "cannot write in"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(write(c.target, error)) << c.name;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.png"));
    // The one entry is folder.png, made above. The missing folder "none" was not created on the
    // way to failing, and no temporary file stayed.
    EXPECT_EQ(files(), 1u);
    std::string error;
    // Calls the writer directly because the fixture's helper always passes a 2x2 image.
    EXPECT_FALSE(eng::PngWriter::write(dir / "empty.png", 0, 0, {}, true, error));
    EXPECT_FALSE(fs::exists(dir / "empty.png"));
}

} // namespace

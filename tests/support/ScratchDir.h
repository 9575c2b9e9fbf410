#pragma once
// An empty folder of its own under the test's temporary directory, for a game's data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

inline std::string scratchDir(const std::string& name) {
    const auto dir = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

} // namespace testing_support

#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/window/WindowFixture.h"
#include "tests/engine/window/XvfbDisplay.h"

namespace testsupport {

namespace {
std::string problem = "not started";

class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        display_ = std::make_unique<XvfbDisplay>();
        problem = display_->ok() ? "" : display_->reason();
    }
    void TearDown() override { display_.reset(); }

private:
    std::unique_ptr<XvfbDisplay> display_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);
} // namespace

const std::string& xvfbProblem() { return problem; }

} // namespace testsupport

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/engine/window/WindowFixture.h"
#include "tests/engine/window/XvfbDisplay.h"

namespace testsupport {

namespace {
std::string problem = "not started";

// Mesa's drivers keep a little memory until exit and are unloaded before the leak check,
// which leaves their frames without names. Kept loaded, the suppressions below match them.
void keepGraphicsDriversLoaded() {
    for (const char* lib : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
}

class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        keepGraphicsDriversLoaded();
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; keep one asked for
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

// Under the leak checker: only the graphics stack's own allocations (Mesa, LLVM, X11, and the
// D-Bus connection SDL keeps) are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n";
}

// Mesa's shader disk cache touches thread-local storage of the driver's own modules in a way
// the leak checker's tracking of it misreads, and its tracer then crashes at exit. Not tracking
// it only leaves the driver's thread-local memory unscanned, which the list above excuses.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

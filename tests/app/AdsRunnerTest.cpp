// The runner's advert option: headless adverts finish at once by default, the overlay waits
// for a script to tap its close button, and the failures grant nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct AdsResult {
    // Stays -1 when the game could not be started or did not exit normally, so neither expected
    // code, 0 or 2, can match by accident.
    int code = -1;
    std::string out;
};

// Runs the game once in a folder of its own, emptied before and removed after, so money stored by
// one advert mode cannot reach the next.
AdsResult runScript(const std::string& options, const std::string& script) {
    const fs::path dir = fs::temp_directory_path() / ("nightoffice-ads-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "run.script";
    { std::ofstream(file) << script; }
    // The script's stream has closed by now, so its text is on disk. The options go in unquoted,
    // which lets the shell split "--ads overlay" into two arguments.
    const std::string cmd = std::string(NO_BINARY) + " --headless --data-dir " + dir.string() + " " + options +
                            " --script " + file.string() + " 2>&1";
    AdsResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dir);
    return r;
}

// The shared opening: it loads scene 0, opens the shop and asks for the advert. A case's own lines
// then start right after the tap.
constexpr const char* kAsk = "pref set qrv4 int 1\nload 0\nwait 0.1\ntap openShop\ntap ShowRewardAdsmoney\n";

TEST(AdsRunner, EachAdvertModeAsAScriptSeesIt) {
    struct Case {
        std::string options;
        std::string script;
        std::string logHas;
    };
    // The overlay row checks both sides of the close button: still 0 after two seconds of waiting,
    // 300 once closeAdvert is tapped.
    const Case cases[] = {
        {"", "expect text momeyText 300\nexpect pref money 300\n", "Video shown"},
        {"--ads instant", "expect text momeyText 300\n", "Video shown"},
        {"--ads overlay",
         "expect active houseAdvert true\nwait 2\nexpect text momeyText 0\ntap closeAdvert\nexpect text momeyText 300\n"
         "expect pref money 300\n",
         "Video shown"},
        {"--ads fail-load", "expect text momeyText 0\nexpect pref money absent\n", "Video failed"},
        {"--ads fail-show", "expect text momeyText 0\n", "Video show failed"},
        {"--ads expire", "expect text momeyText 0\n", "Video expired"},
    };
    for (const Case& c : cases) {
        AdsResult r = runScript(c.options, std::string(kAsk) + c.script);
        // The exit code covers the script's own expect lines; the log is searched separately
        // below.
        EXPECT_EQ(r.code, 0) << c.options << "\n" << r.out;
        EXPECT_NE(r.out.find(c.logHas), std::string::npos) << c.options << "\n" << r.out;
    }
}

// The script is valid, so exit 2 can only come from the advert option.
TEST(AdsRunner, ABadModeStopsTheRunWithOneMessage) {
    AdsResult r = runScript("--ads never", "wait 1\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--ads needs instant, overlay, fail-load, fail-show or expire"), std::string::npos) << r.out;
}

} // namespace

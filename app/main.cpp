/*
 * Starts the game and drives it in one of three ways: by a script, for a fixed number of headless
 * frames, or through the window loop. Everything that can be refused, such as options, scene,
 * script and screenshot, is checked before the session starts. Bad input exits with 2, a failed
 * start or missing window support with 1.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSource.h"
#include "app/Session.h"
#include "app/WindowDevice.h"
#include "engine/platform/Device.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options opt;
    if (auto err = app::parseOptions(args, opt)) {
        std::cerr << "nightoffice: " << *err << "\n" << app::usage();
        return 2;
    }
    if (opt.help) {
        std::cout << app::usage();
        return 0;
    }

    std::unique_ptr<eng::Device> device;
    // Headless runs leave the device null, and the session is built without one.
    if (!opt.headless) {
        device = app::makeDevice();
        if (!device) {
            std::cerr << "nightoffice: this build has no window support; run it with --headless\n";
            return 1;
        }
    }
    app::Session session(opt, std::move(device));
    // The scene list belongs to the session's world, so the number can be checked only once the
    // session exists.
    if (!session.world().scenes().byIndex(opt.scene)) {
        std::cerr << "nightoffice: --scene " << opt.scene << ": this build has no scene " << opt.scene << "\n"
                  << app::usage();
        return 2;
    }

    // The whole script is checked before the first frame.
    app::Script script;
    if (!opt.script.empty()) {
        std::string text;
        if (auto err = app::readScript(opt.script, std::cin, text)) {
            std::cerr << "nightoffice: " << *err << "\n";
            return 2;
        }
        std::istringstream in(text);
        if (auto err = app::parseScript(in, opt.script, opt.headless, session.world().scenes(), script)) {
            std::cerr << *err << "\n";
            return 2;
        }
    }
    if (!opt.screenshot.empty() && opt.headless) {
        std::cerr << "nightoffice: --screenshot needs the window; it cannot run with --headless\n";
        return 2;
    }

    std::string error;
    if (!session.start(error)) {
        std::cerr << "nightoffice: " << error << "\n";
        return 1;
    }

    const double fixedDt = 1.0 / opt.fps;
    int rc = 0;
    // A script takes precedence over the plain headless run, and its result becomes the exit
    // status.
    if (!opt.script.empty()) {
        app::ScriptRunner runner(session, std::cout, std::cerr);
        rc = runner.run(script);
    } else if (opt.headless) {
        double total = opt.seconds.value_or(0.0);
        // Adding 0.5 rounds to the nearest frame: 0.29 s at 100 fps comes to 28.999... in floating
        // point and would otherwise lose a frame. Without a given length, no frames run.
        long long frames = static_cast<long long>(total * opt.fps + 0.5);
        for (long long i = 0; i < frames; ++i)
            if (!session.frame(fixedDt)) break;
    } else {
        rc = app::runWindowLoop(session);
    }

    // Taken after the last frame, so it shows the final state, and skipped when the run failed,
    // which keeps that run's exit status.
    if (rc == 0 && !opt.screenshot.empty() && session.device()) {
        if (!session.device()->screenshot(session.world(), opt.screenshot, error)) {
            std::cerr << "nightoffice: screenshot failed: " << error << "\n";
            rc = 1;
        }
    }
    return rc;
}

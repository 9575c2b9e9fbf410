// Peak memory of the window: the game itself started on the menu, and in the office (a second
// night), each in its own process on a private Xvfb with Mesa's software renderer, three
// seconds of frames at 1280x720, and a bare window of the device (clear and swap) to divide
// them by. peak_MB is the process's high-water resident set (ru_maxrss of the child). The
// game loads the shader programs an earlier run kept in the per-user cache folder, as a
// player's second start does; the bare device window compiles its own.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchFrames.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlDevice.h"

namespace {

constexpr double kSeconds = 3.0;

// Runs `child` in a fresh process and returns its peak resident set in MB (negative: failed).
template <class Child>
double peakOfChild(Child&& child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(child());
    if (pid < 0) return -1.0;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

// In a child: becomes the game in a 1280x720 window on `data`'s store running `script`,
// without a sound card (only returns when it cannot start).
int execGame(const std::string& data, const std::string& script) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(NO_BINARY, NO_BINARY, "--window", "1280x720", "--data-dir", data.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    return 127;
}

// The game's own executable, with a fresh store that a script puts on `night`.
void BM_GamePeak(benchmark::State& state, int scene, int night) {
    if (!bench::display().ok()) {
        state.SkipWithError(("needs Xvfb: " + bench::display().reason()).c_str());
        return;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nightoffice-memory-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            std::ofstream script(dir / "run.script");
            script << "pref set save int " << night << "\npref set qrv4 int 1\npref set quality int 2\n";
            if (scene != 0) script << "load " << scene << "\n";
            script << "wait " << kSeconds << "\n";
        }
        const std::string data = (dir / "store").string(), script = (dir / "run.script").string();
        const double mb = peakOfChild([&] { return execGame(data, script); });
        if (mb < 0) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.counters["peak_MB"] = mb;
    }
    std::filesystem::remove_all(dir);
}

// The device's window with nothing in it: what SDL, GL and the driver cost by themselves.
void BM_BareWindowPeak(benchmark::State& state) {
    for (auto _ : state) {
        const double mb = peakOfChild([&state] {
            eng::World world;
            eng::SdlDevice device;
            if (!bench::openWindow(state, world, device, 1280, 720, 2)) return 1;
            for (int i = 0; i < static_cast<int>(kSeconds * 60); ++i) {
                device.pollEvents(world);
                world.step(1.0 / 60);
                device.present(world);
            }
            return 0;
        });
        if (mb < 0) {
            state.SkipWithError("the bare window did not open");
            break;
        }
        state.counters["peak_MB"] = mb;
    }
}

BENCHMARK(BM_BareWindowPeak)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GamePeak, menu, 0, 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GamePeak, office_night2, 2, 2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------- start to the first frame
// The same private Xvfb: the game started on the menu against a bare SDL window with a GL ES
// 3.0 context that clears and presents once, each timed from fork to its first presented
// frame, which each reports with a line on its standard output (the game through a script
// whose first line runs after its first frame; its teardown and the sound device's close are
// not counted). Each child must still exit cleanly for its run to count.

double g_bareStartMs = 0.0;

// Runs `child` in a fresh process with its standard output on a pipe and returns the wall
// time until it writes a line holding `marker`, in ms (negative: it failed or never did).
template <class Child>
double msToMarker(Child&& child, const std::string& marker) {
    std::fflush(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1.0;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        _exit(child());
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1.0;
    }
    double ms = -1.0;
    std::string seen;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
        if (ms >= 0) continue;  // drained so the child never blocks on a full pipe
        seen.append(buf, static_cast<std::size_t>(n));
        if (seen.find(marker) != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return ms;
}

int bareWindowOnce() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    const bool ok = context && clearColor && clear;
    if (ok) {
        clearColor(0, 0, 0, 1);
        clear(0x4000);  // GL_COLOR_BUFFER_BIT
        SDL_GL_SwapWindow(window);
        std::fputs("presented\n", stdout);
        std::fflush(stdout);
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return ok ? 0 : 1;
}

void BM_BareWindowStart(benchmark::State& state) {
    if (!bench::display().ok()) {
        state.SkipWithError(("needs Xvfb: " + bench::display().reason()).c_str());
        return;
    }
    std::vector<double> runs;
    for (auto _ : state) {
        const double ms = msToMarker(bareWindowOnce, "presented\n");
        if (ms < 0) {
            state.SkipWithError("the bare window did not open");
            return;
        }
        state.SetIterationTime(ms / 1e3);
        runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    g_bareStartMs = runs[runs.size() / 2];
    state.counters["median_ms"] = g_bareStartMs;
}

void BM_GameWindowStart(benchmark::State& state) {
    if (!bench::display().ok()) {
        state.SkipWithError(("needs Xvfb: " + bench::display().reason()).c_str());
        return;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nightoffice-start-" + std::to_string(getpid()));
    std::vector<double> runs;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "run.script") << "print scene\n";
        const std::string data = (dir / "store").string(), script = (dir / "run.script").string();
        const double ms = msToMarker([&] { return execGame(data, script); }, "scene = 0\n");
        if (ms < 0) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.SetIterationTime(ms / 1e3);
        runs.push_back(ms);
    }
    std::filesystem::remove_all(dir);
    if (runs.empty()) return;
    std::sort(runs.begin(), runs.end());
    state.counters["median_ms"] = runs[runs.size() / 2];
    if (g_bareStartMs > 0) state.counters["ratio_to_bare"] = runs[runs.size() / 2] / g_bareStartMs;
}

BENCHMARK(BM_BareWindowStart)->Iterations(9)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GameWindowStart)->Iterations(9)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();

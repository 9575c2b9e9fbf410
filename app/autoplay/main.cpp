/*
 * Command line for the automatic players. Options are read in one pass into a story plan, a soak
 * plan and an arcade plan, and then one mode runs: soak if asked for, else arcade runs, else a
 * grid of story nights by seeds. Values shared between modes are copied across only after the
 * pass, so the order of options doesn't matter. Story and arcade runs get a temporary data folder
 * when none is named, removed again at the end. Usage errors exit with 2.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay/ArcadeRun.h"
#include "app/autoplay/Soak.h"
#include "app/autoplay/StoryNight.h"
#include "app/autoplay/Tally.h"

namespace {

const char* kUsage =
    "usage: nightoffice-autoplay [--nights A-B] [--seeds N] [--first-seed S] [--reaction SECONDS]\n"
    "                            [--late CHANCE] [--idle] [--fps F] [--data-dir DIR] [--each]\n"
    "       nightoffice-autoplay --soak NIGHTS --data-dir DIR [--first-seed S] [--tapper-every K]\n"
    "                            [--arcade-every K]\n"
    "       nightoffice-autoplay --arcade RUNS [--fight SECONDS] [--first-seed S] [--fps F] [--data-dir DIR]\n"
    "                            [--each]\n";

// Accepts a string only if strtod used it up: "12" passes, "12x" stops at the x and fails. The
// empty string needs its own test, since there the end pointer already sits on the terminator.
bool number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

// Takes its samples by value because sorting reorders them. With no samples it gives 0, so an
// arcade summary in which no run ended shows 0.0 for both medians.
double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Arcade runs one after another on one store: its record carries from run to run.
int playArcadeRuns(int runs, autoplay::ArcadePlan plan, bool each) {
    std::vector<double> survived, scores;
    int ended = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const unsigned long long first = plan.seed;
    for (int k = 0; k < runs; ++k) {
        // The plan is this function's own copy, so its seed can be overwritten; with a first seed
        // of 5, three runs use 5, 6 and 7.
        plan.seed = first + static_cast<unsigned long long>(k);
        const autoplay::ArcadeResult r = autoplay::playArcade(plan);
        // Only runs that ended feed the medians; a run cut short would pass off its cut-off time
        // as a survival time.
        if (r.ended) {
            ++ended;
            survived.push_back(r.seconds);
            scores.push_back(r.score);
        }
        if (each) {
            std::printf("arcade seed %llu: %s %.1f s score %d record %d money %d\n", plan.seed,
                        r.ended ? "fell" : (r.started ? "unfinished" : "not started"), r.seconds, r.score, r.record,
                        r.money);
            std::fflush(stdout);
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("arcade: runs %d, ended %d, median survival %.1f s of game time, median score %.1f\n", runs, ended,
                median(survived), median(scores));
    std::printf("cost: %d runs in %.1f s, %.2f runs per second headless\n", runs, secs, secs > 0 ? runs / secs : 0.0);
    // The exit status is 0 only if every run ended, so a script can notice one that didn't start
    // or finish.
    return ended == runs ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    autoplay::NightPlan plan;
    autoplay::SoakPlan soak;
    int firstNight = 1, lastNight = 6, seeds = 200;
    unsigned long long firstSeed = 1;
    bool each = false, soaking = false;
    int arcadeRuns = 0;
    autoplay::ArcadePlan arcade;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        double v = 0;
        // Reads the argument after the current option, checks it against the limits and steps i
        // past it, so the loop's own increment lands on the next option. It must be called at most
        // once per option, and on a bad value it ends the program instead of returning.
        auto value = [&](double lo, double hi) {
            if (!hasValue || !number(args[i + 1], v) || v < lo || v > hi) {
                std::cerr << "nightoffice-autoplay: " << a << " needs a number from " << lo << " to " << hi << "\n"
                          << kUsage;
                std::exit(2);
            }
            ++i;
            return v;
        };
        if (a == "--nights" && hasValue) {
            const std::string r = args[++i];
            const auto dash = r.find('-');
            double lo = 0, hi = 0;
            // Without a dash, find gives npos and substr(0, npos) is the whole string, so "4" puts
            // 4 in lo and hi is set equal to it below. "2-5" splits into 2 and 5.
            if (!number(r.substr(0, dash), lo) || (dash != std::string::npos && !number(r.substr(dash + 1), hi))) {
                std::cerr << "nightoffice-autoplay: --nights takes N or A-B\n" << kUsage;
                return 2;
            }
            if (dash == std::string::npos) hi = lo;
            firstNight = static_cast<int>(lo);
            lastNight = static_cast<int>(hi);
            if (firstNight < 1 || lastNight < firstNight || lastNight > 20) {
                std::cerr << "nightoffice-autoplay: --nights from 1 to 20\n" << kUsage;
                return 2;
            }
        } else if (a == "--seeds") {
            seeds = static_cast<int>(value(1, 1e6));
        } else if (a == "--first-seed") {
            firstSeed = static_cast<unsigned long long>(value(0, 1e15));
        } else if (a == "--reaction") {
            plan.skill.reaction = value(0, 10);
        } else if (a == "--late") {
            plan.skill.lateChance = value(0, 1);
        } else if (a == "--fps") {
            plan.fps = value(1, 1000);
        } else if (a == "--idle") {
            plan.skill.acts = false;
        } else if (a == "--each") {
            each = true;
        } else if (a == "--data-dir" && hasValue) {
            // Set in both plans, because --soak may come later on the line and the mode isn't
            // known yet.
            plan.dataDir = soak.dataDir = args[++i];
        } else if (a == "--soak") {
            soak.nights = static_cast<int>(value(1, 1e6));
            soaking = true;
        } else if (a == "--arcade") {
            arcadeRuns = static_cast<int>(value(1, 1e6));
        } else if (a == "--fight") {
            arcade.fightSeconds = value(0, 1e6);
        } else if (a == "--arcade-every") {
            soak.arcadeEvery = static_cast<int>(value(0, 1000));
        } else if (a == "--tapper-every") {
            soak.tapperEvery = static_cast<int>(value(1, 1000));
        } else if (a == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "nightoffice-autoplay: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    // Soak is tested first, so it wins if --arcade was given too. It has no temporary folder to
    // fall back on and must be told where its store is.
    if (soaking) {
        if (soak.dataDir.empty()) {
            std::cerr << "nightoffice-autoplay: --soak needs --data-dir\n" << kUsage;
            return 2;
        }
        soak.firstSeed = firstSeed;
        soak.skill = plan.skill;
        return autoplay::runSoak(soak, std::cout);
    }
    std::filesystem::path scratch;
    if (plan.dataDir.empty()) {
        // The process id in the name keeps runs going on at the same time out of each other's
        // store.
        scratch = std::filesystem::temp_directory_path() / ("nightoffice-autoplay-" + std::to_string(::getpid()));
        plan.dataDir = scratch.string();
    }
    if (arcadeRuns > 0) {
        arcade.seed = firstSeed;
        arcade.fps = plan.fps;
        arcade.dataDir = plan.dataDir;
        const int rc = playArcadeRuns(arcadeRuns, arcade, each);
        // scratch is set only when the folder was made up here; a folder given with --data-dir
        // stays, with its store.
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
        return rc;
    }

    autoplay::Tally tally;
    long long taps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int night = firstNight; night <= lastNight; ++night) {
        // Every night is played with the same seeds, so rows of the tally differ by night and not
        // by the seeds drawn. The defaults give 6 nights of 200 seeds, 1200 in all.
        for (int k = 0; k < seeds; ++k) {
            plan.night = night;
            plan.seed = firstSeed + static_cast<unsigned long long>(k);
            const autoplay::NightRun run = autoplay::playStoryNight(plan);
            taps += run.taps;
            tally.add(run.result);
            if (each) {
                std::printf("night %d seed %llu: %s %s %.1f s power %d\n", night, plan.seed,
                            run.result.won ? "won" : (run.result.ended ? "lost" : "unfinished"), run.result.cause.c_str(),
                            run.result.seconds, run.result.powerAt6);
                std::fflush(stdout);
            }
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    tally.print(std::cout);
    // Key 0 of the tally is the total over all nights.
    const int played = tally.played(0);
    std::printf("cost: %d nights in %.1f s, %.2f nights per second headless, %lld taps\n", played, secs,
                secs > 0 ? played / secs : 0.0, taps);
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
    return 0;
}

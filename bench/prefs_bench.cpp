// Preference store: the end-of-frame write-out (fsync-bound under full sync) and cache reads.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A temporary folder that lives as long as this object. Copying is deleted because two owners
// would both remove the same folder.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // writable buffer. On failure path_ stays empty, which the benchmarks test before they
        // open a store.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without a filesystem exception, which
        // must not leave a destructor.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Roughly what a shop save writes: every owned flag of both skin sets plus balance and selection.
std::vector<std::string> shopKeys(int count) {
    std::vector<std::string> keys;
    // Each index adds two keys, so a count of 60 stops after index 29. An odd count overshoots by
    // one: 5 makes 6 keys, and the resize below drops the last.
    for (int i = 0; keys.size() < static_cast<std::size_t>(count); ++i) {
        keys.push_back(eng::prefKey("skinBuy", i));
        keys.push_back(eng::prefKey("skinBuyG", i));
    }
    keys.resize(static_cast<std::size_t>(count));
    return keys;
}

void BM_CommitFrame60ChangedKeys(benchmark::State& state) {
    eng::Log::setEcho(false);
    // Declared before the store so that it is destroyed after it: the folder is removed only once
    // the store handle is gone.
    BenchFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    auto store = eng::PrefStore::open(folder.path() / "prefs.db");
    // A store that is not on disk would give a time without the disk write this benchmark is
    // about.
    if (!store->persistent()) {
        state.SkipWithError("store is not on disk");
        return;
    }
    const auto keys = shopKeys(60);
    int round = 0;
    for (auto _ : state) {
        // A new value each round makes all 60 keys differ from what the last commit left.
        ++round;
        for (const std::string& key : keys) store->setInt(key, round);
        store->commitFrame();
    }
    // Checked once, after the loop, so the test adds nothing to the timed work.
    if (store->pendingChanges() != 0) state.SkipWithError("commit failed");
    // Items are keys, not frames: ten iterations count as 600.
    state.SetItemsProcessed(state.iterations() * 60);
}
// Waiting for the disk uses little CPU time, so the wall clock is what counts.
BENCHMARK(BM_CommitFrame60ChangedKeys)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_CommitFrameNothingChanged(benchmark::State& state) {
    eng::Log::setEcho(false);
    BenchFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    auto store = eng::PrefStore::open(folder.path() / "prefs.db");
    store->setInt(pref::kSave, 1);
    // Writes the one change out before timing, leaving the loop's commits with nothing new.
    store->flush();
    for (auto _ : state) store->commitFrame();
}
BENCHMARK(BM_CommitFrameNothingChanged);

void BM_GetIntFromCache(benchmark::State& state) {
    auto store = eng::PrefStore::memory();
    const auto keys = shopKeys(60);
    for (const std::string& key : keys) store->setInt(key, 1);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getInt(keys[i], 0));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_GetIntFromCache);

void BM_GetIntAbsentKey(benchmark::State& state) {
    auto store = eng::PrefStore::memory();
    // Nothing was ever set in this store, so each read ends in the default of 0.
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(pref::kDeathCount, 0));
}
BENCHMARK(BM_GetIntAbsentKey);

void BM_GetStringFromCache(benchmark::State& state) {
    auto store = eng::PrefStore::memory();
    store->setString(pref::kLanguage, "Russian");
    for (auto _ : state) benchmark::DoNotOptimize(store->getString(pref::kLanguage));
}
BENCHMARK(BM_GetStringFromCache);

void BM_SetIntUnchanged(benchmark::State& state) {
    auto store = eng::PrefStore::memory();
    store->setInt(pref::kMoney, 100);
    store->commitFrame();
    // Sets the value the store already holds, so no pass changes anything.
    for (auto _ : state) store->setInt(pref::kMoney, 100);
}
BENCHMARK(BM_SetIntUnchanged);

} // namespace

BENCHMARK_MAIN();

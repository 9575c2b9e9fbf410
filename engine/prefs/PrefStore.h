#pragma once
#include "engine/prefs/PrefValue.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class CopyLock;
class PrefDatabase;

// The game's persistent key-value store. Reads come from a cache loaded at open; writes go to
// the cache at once and reach the disk in one transaction per frame. Main thread only.
class PrefStore {
public:
    // How long a write waits for another copy of the game that is writing the same file.
    struct Waits {
        std::chrono::milliseconds open{2000};
        std::chrono::milliseconds frame{250};  // a frame that cannot commit tries again next frame
        std::chrono::milliseconds flush{5000};
    };

    // Opens or creates the store file. A file that fails its checks is renamed aside (never
    // deleted) with one log line and a fresh store takes its place; if that fails too, one log
    // line and a memory-only store. A file that is busy, read-only or unreadable is left
    // untouched: the store plays on what it could read, keeps changes in memory and tries the
    // file again now and then.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Waits waits);
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file) { return open(file, Waits{}); }
    static std::unique_ptr<PrefStore> memory();

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();  // commits pending changes

    // Reads return `def` when the key is absent or holds another kind.
    int getInt(std::string_view key, int def) const;
    float getFloat(std::string_view key, float def) const;
    bool hasKey(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    void commitFrame();  // all changes since the last commit in one transaction
    void flush();        // the same, for callers that want it on disk now

    bool persistent() const;
    // Another copy of the game had this store open when it was opened. Both keep their changes.
    bool sharedWithAnotherCopy() const;
    // The file asked for; empty for memory(). A store that fell back to memory keeps the name.
    const std::filesystem::path& file() const;
    std::size_t pendingChanges() const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Cache = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    explicit PrefStore(std::filesystem::path file);
    const PrefValue* find(std::string_view key) const;
    void set(std::string_view key, PrefValue value);
    void markDirty(std::string_view key);
    bool commit(std::chrono::milliseconds wait);
    void retryFile(bool now);
    void adopt(std::vector<PrefRow>& rows);
    std::size_t unsavedOnDisk();

    std::filesystem::path file_;
    Waits waits_;
    std::unique_ptr<CopyLock> copyLock_;
    std::unique_ptr<PrefDatabase> db_;  // null: memory-only
    bool retrying_ = false;             // the file was there but not usable: try it again later
    int retryCountdown_ = 0;
    Cache cache_;
    KeySet dirty_;                      // keys whose cache entry (or absence) is not on disk yet
    bool clearedAll_ = false;           // deleteAll since the last commit
    bool failing_ = false;              // the last commit failed; say so once, not every frame
};

// Per-skin keys: the prefix immediately followed by the index in plain decimal digits.
std::string prefKey(std::string_view prefix, int index);

} // namespace eng

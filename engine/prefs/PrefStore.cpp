#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/MoveAside.h"
#include "engine/prefs/PrefDatabase.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

// SQLite's check reports span several lines; the log wants one line per event.
void logLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    Log::line(text);
}

} // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {}

PrefStore::~PrefStore() {
    flush();
    if (pendingChanges() != 0)
        logLine("prefs: " + std::to_string(pendingChanges()) + " changes to " + file_.string() +
                  " were lost at shutdown");
}

std::unique_ptr<PrefStore> PrefStore::memory() { return std::unique_ptr<PrefStore>(new PrefStore({})); }

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file) {
    std::unique_ptr<PrefStore> store(new PrefStore(file));
    const std::string name = file.string();
    PrefDatabase::Opened opened = PrefDatabase::open(file);

    if (opened.status == PrefDatabase::Status::Damaged) {
        std::string error;
        const auto moved = moveAside(file, error);
        if (!moved) {
            logLine("prefs: " + name + " is damaged (" + opened.reason + ") and could not be moved aside (" +
                      error + "); running on defaults, nothing will be saved");
            return store;
        }
        const std::string reason = std::move(opened.reason);
        opened = PrefDatabase::open(file);
        if (opened.status != PrefDatabase::Status::Ready) {
            logLine("prefs: " + name + " was damaged (" + reason + "); moved it to " + moved->string() +
                      ", but no fresh store could be made there (" + opened.reason +
                      "); running on defaults, nothing will be saved");
            return store;
        }
        logLine("prefs: " + name + " was damaged (" + reason + "); moved it to " + moved->string() +
                  " and started a fresh store");
    } else if (opened.status == PrefDatabase::Status::Unavailable) {
        logLine("prefs: cannot use " + name + " (" + opened.reason +
                  "); left it untouched, running on defaults, nothing will be saved");
        return store;
    }

    if (opened.skippedRows != 0)
        logLine("prefs: " + name + ": ignored " + std::to_string(opened.skippedRows) +
                  " unreadable entries; their keys read as defaults");
    store->db_ = std::move(opened.db);
    store->cache_.reserve(opened.rows.size());
    for (PrefDatabase::Row& row : opened.rows) store->cache_.emplace(std::move(row.key), std::move(row.value));
    return store;
}

const PrefValue* PrefStore::find(std::string_view key) const {
    const auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

int PrefStore::getInt(std::string_view key, int def) const {
    const PrefValue* v = find(key);
    const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
    return i != nullptr ? *i : def;
}

float PrefStore::getFloat(std::string_view key, float def) const {
    const PrefValue* v = find(key);
    const auto* f = v != nullptr ? std::get_if<float>(v) : nullptr;
    return f != nullptr ? *f : def;
}

bool PrefStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

std::string PrefStore::getString(std::string_view key, std::string_view def) const {
    const PrefValue* v = find(key);
    const auto* s = v != nullptr ? std::get_if<std::string>(v) : nullptr;
    return s != nullptr ? *s : std::string(def);
}

void PrefStore::markDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefStore::set(std::string_view key, PrefValue value) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), std::move(value));
    } else {
        // The shop rewrites every key on each save; unchanged values cost nothing.
        if (samePrefValue(it->second, value)) return;
        it->second = std::move(value);
    }
    markDirty(key);
}

void PrefStore::setInt(std::string_view key, int value) { set(key, static_cast<std::int32_t>(value)); }
void PrefStore::setFloat(std::string_view key, float value) { set(key, value); }
void PrefStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PrefStore::deleteKey(std::string_view key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    markDirty(key);
}

void PrefStore::deleteAll() {
    // One DELETE of the whole table replaces every per-key change made so far; it also
    // clears entries we could not read at open.
    cache_.clear();
    dirty_.clear();
    clearedAll_ = true;
}

void PrefStore::commitFrame() {
    if (dirty_.empty() && !clearedAll_) return;
    if (db_) {
        std::vector<PrefDatabase::Change> changes;
        changes.reserve(dirty_.size());
        for (const std::string& key : dirty_) changes.push_back({key, find(key)});
        std::string error;
        if (!db_->write(clearedAll_, changes, error)) {
            if (!failing_)
                logLine("prefs: could not save " + file_.string() + " (" + error + "); keeping " +
                          std::to_string(pendingChanges()) + " changes in memory and retrying");
            failing_ = true;
            return;
        }
        if (failing_) logLine("prefs: saving " + file_.string() + " works again");
        failing_ = false;
    }
    dirty_.clear();
    clearedAll_ = false;
}

void PrefStore::flush() { commitFrame(); }

bool PrefStore::persistent() const { return db_ != nullptr; }

const std::filesystem::path& PrefStore::file() const { return file_; }

std::size_t PrefStore::pendingChanges() const { return dirty_.size() + (clearedAll_ ? 1 : 0); }

std::string prefKey(std::string_view prefix, int index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

} // namespace eng

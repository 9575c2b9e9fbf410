/*
 * Serves reads from an in-memory map and saves edits to a SQLite file in batches. Setters change
 * cache_ and note the key in dirty_; commit() turns those keys into one PrefDatabase::write() and
 * forgets them only once it succeeds. The pair db_ and retrying_ decides what a commit does: with
 * db_ set it writes, with only retrying_ set it holds the changes until retryFile() gets the file
 * open, and with neither it just forgets that they were pending. open() picks the starting state,
 * and adopt() merges rows from disk under edits still waiting.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/CopyLock.h"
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

// A store we could not use is tried again after this many frames with unsaved changes.
constexpr int kRetryFrames = 300;

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {}

PrefStore::~PrefStore() {
    // Members outlive this body, so db_, cache_ and dirty_ can still be compared below when the
    // commit fails.
    if (pendingChanges() == 0 || commit(waits_.flush)) return;
    // Say only what is true: a save reported failed may still have reached the disk.
    if (const std::size_t lost = unsavedOnDisk(); lost != 0)
        logLine("prefs: " + std::to_string(lost) + " changes to " + file_.string() +
                " could not be saved and were lost at shutdown");
    else
        logLine("prefs: " + file_.string() + " holds every change made; the last save was not needed");
}

// The constructor is private, so make_unique could not call it. db_ stays null and retrying_
// false, which makes the store memory-only.
std::unique_ptr<PrefStore> PrefStore::memory() { return std::unique_ptr<PrefStore>(new PrefStore({})); }

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, Waits waits) {
    std::unique_ptr<PrefStore> store(new PrefStore(file));
    store->waits_ = waits;
    const std::string name = file.string();
    PrefDatabase::Opened opened = PrefDatabase::open(file, waits.open);
    store->copyLock_ = std::make_unique<CopyLock>(file);
    if (store->copyLock_->othersHeldIt())
        logLine("prefs: another copy of the game has " + name +
                " open too; both save their changes, the later change to a value wins");

    if (opened.status == PrefDatabase::Status::Damaged) {
        std::string error;
        const auto moved = moveAside(file, error);
        if (!moved) {
            logLine("prefs: " + name + " is damaged (" + opened.reason + ") and could not be moved aside (" +
                      error + "); running on defaults, nothing will be saved");
            // With db_ null and retrying_ false, commit() clears the pending set and reports
            // success, so it does not grow for the rest of the run.
            return store;
        }
        // Saved first because the second open replaces opened, and the messages below need the
        // reason for the damage as well as the new one.
        const std::string reason = std::move(opened.reason);
        opened = PrefDatabase::open(file, waits.open);
        if (opened.status != PrefDatabase::Status::Ready) {
            logLine("prefs: " + name + " was damaged (" + reason + "); moved it to " + moved->string() +
                      ", but no fresh store could be made there (" + opened.reason +
                      "); running on defaults, nothing will be saved");
            return store;
        }
        logLine("prefs: " + name + " was damaged (" + reason + "); moved it to " + moved->string() +
                  " and started a fresh store");
    } else if (opened.status == PrefDatabase::Status::Unavailable) {
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // examined, or is no regular file, is not retried.
        std::error_code ec;
        // Busy, read-only or unreadable: the file is fine, so it is worth trying again.
        store->retrying_ = std::filesystem::is_regular_file(file, ec);
        const std::string later = store->retrying_ ? ", keeping changes in memory and trying it again"
                                                   : ", nothing will be saved";
        if (opened.readable)
            logLine("prefs: cannot write to " + name + " (" + opened.reason + "); left it untouched, playing on the " +
                    std::to_string(opened.rows.size()) + " values it holds" +
                    (opened.skippedRows != 0 ? " (ignored " + std::to_string(opened.skippedRows) + " unreadable)" : "") +
                    later);
        else
            logLine("prefs: cannot use " + name + " (" + opened.reason + "); left it untouched, running on defaults" +
                    later);
        store->adopt(opened.rows);
        store->retryCountdown_ = kRetryFrames;
        return store;
    }

    if (opened.madeFolder)
        logLine("prefs: the folder of " + name + " was missing; made it and started a fresh store");
    if (opened.skippedRows != 0)
        logLine("prefs: " + name + ": ignored " + std::to_string(opened.skippedRows) +
                  " unreadable entries; their keys read as defaults");
    store->db_ = std::move(opened.db);
    store->adopt(opened.rows);
    return store;
}

void PrefStore::adopt(std::vector<PrefRow>& rows) {
    // What is on disk, under the changes not saved yet (a delete-all wipes the disk's part).
    Cache fresh;
    // An upper bound: a key both on disk and dirty is counted twice.
    fresh.reserve(rows.size() + dirty_.size());
    if (!clearedAll_)
        for (PrefRow& row : rows) fresh.insert_or_assign(std::move(row.key), std::move(row.value));
    // find() still reads the old cache_, so the swap has to wait until this loop ends. The erase
    // comes first because emplace would keep an existing entry, and it alone handles deleted keys.
    // With a=1 and b=2 on disk, a set to 5 and b deleted, the result is just a=5.
    for (const std::string& key : dirty_) {
        fresh.erase(key);
        if (const PrefValue* v = find(key)) fresh.emplace(key, *v);
    }
    cache_ = std::move(fresh);
}

void PrefStore::retryFile(bool now) {
    // The countdown moves only on commits that have something to save. From 300, 299 calls return
    // here and the 300th tries the file; now skips the count.
    if (!now && --retryCountdown_ > 0) return;
    retryCountdown_ = kRetryFrames;
    PrefDatabase::Opened opened = PrefDatabase::open(file_, now ? waits_.flush : waits_.frame);
    if (opened.status != PrefDatabase::Status::Ready) return;
    // dirty_ and clearedAll_ stay set, so the commit() that called this goes on to write them
    // through the new db_.
    adopt(opened.rows);
    db_ = std::move(opened.db);
    retrying_ = false;
    logLine("prefs: " + file_.string() + " can be used again; saving the " + std::to_string(pendingChanges()) +
            " changes kept in memory");
}

// Counts pending changes the disk does not show, by reading the file again. If it cannot be read,
// all pending changes count as unsaved.
std::size_t PrefStore::unsavedOnDisk() {
    std::vector<PrefRow> rows;
    std::string error;
    if (!db_ || !db_->load(rows, error)) return pendingChanges();
    Cache disk;
    for (PrefRow& row : rows) disk.insert_or_assign(std::move(row.key), std::move(row.value));
    std::size_t differ = 0;
    for (const std::string& key : dirty_) {
        const PrefValue* mine = find(key);
        const auto it = disk.find(key);
        const PrefValue* theirs = it == disk.end() ? nullptr : &it->second;
        // Null means absent on that side: a deleted key counts only while the disk still has it.
        // The first test also ensures both pointers are set before they are dereferenced.
        if ((mine == nullptr) != (theirs == nullptr) || (mine != nullptr && !samePrefValue(*mine, *theirs))) ++differ;
    }
    // A delete-all adds one at most, as in pendingChanges(). Keys in the cache after a clear are
    // all dirty, so the loop above has already compared them.
    if (clearedAll_)
        for (const auto& [key, value] : disk)
            if (!hasKey(key)) {
                ++differ;
                break;
            }
    return differ;
}

// The pointer goes into cache_, so it lasts only until that entry is erased or adopt() replaces
// the map.
const PrefValue* PrefStore::find(std::string_view key) const {
    const auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

int PrefStore::getInt(std::string_view key, int def) const {
    const PrefValue* v = find(key);
    // Kinds are not converted: a key holding the float 3.0 gives def here.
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

// Only a real change marks the key. Going from 1 to 2 and back to 1 leaves it dirty, and the next
// commit writes 1 once.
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

// The key stays in dirty_ without a cache entry, which commit() passes on as a null value, meaning
// delete.
void PrefStore::deleteKey(std::string_view key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cache_.erase(it);
    markDirty(key);
}

// Sets made afterwards enter dirty_ again and are applied after the delete-all, so they survive
// it.
void PrefStore::deleteAll() {
    // One DELETE of the whole table replaces every per-key change made so far; it also
    // clears entries we could not read at open.
    cache_.clear();
    dirty_.clear();
    clearedAll_ = true;
}

void PrefStore::commitFrame() { commit(waits_.frame); }

void PrefStore::flush() { commit(waits_.flush); }

bool PrefStore::commit(std::chrono::milliseconds wait) {
    if (dirty_.empty() && !clearedAll_) return true;
    // With the default waits, a frame's 250 ms goes through the countdown, while the 5000 ms of
    // flush() or the destructor tries at once.
    if (!db_ && retrying_) retryFile(wait >= waits_.flush);
    if (!db_) {
        if (retrying_) return false;
        dirty_.clear();
        clearedAll_ = false;
        return true;
    }
    std::vector<PrefDatabase::Change> changes;
    changes.reserve(dirty_.size());
    // Each change borrows its key from dirty_ and its value from cache_, so neither may be altered
    // until write() returns.
    for (const std::string& key : dirty_) changes.push_back({key, find(key)});
    std::string error;
    if (!db_->write(clearedAll_, changes, wait, error)) {
        if (!failing_)
            logLine("prefs: could not save " + file_.string() + " (" + error + "); keeping " +
                      std::to_string(pendingChanges()) + " changes in memory and retrying");
        failing_ = true;
        return false;
    }
    if (failing_) logLine("prefs: saving " + file_.string() + " works again; the changes kept in memory are saved");
    failing_ = false;
    // Cleared only after success; a failed write leaves the whole batch for the next commit.
    dirty_.clear();
    clearedAll_ = false;
    return true;
}

bool PrefStore::persistent() const { return db_ != nullptr; }

bool PrefStore::sharedWithAnotherCopy() const { return copyLock_ && copyLock_->othersHeldIt(); }

const std::filesystem::path& PrefStore::file() const { return file_; }

// Three sets, then deleteAll(), then two sets give 3: two keys plus the delete-all.
std::size_t PrefStore::pendingChanges() const { return dirty_.size() + (clearedAll_ ? 1 : 0); }

// Nothing separates the parts, so prefix a1 with index 2 and prefix a with index 12 both give a12.
std::string prefKey(std::string_view prefix, int index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

} // namespace eng

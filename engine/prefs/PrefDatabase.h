#pragma once
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteStatement.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace eng {

// The SQLite file behind PrefStore: opening with all checks, loading, and writing a batch.
class PrefDatabase {
public:
    enum class Status {
        Ready,        // checked and loaded
        Damaged,      // the file itself is bad: move it aside
        Unavailable,  // the file may be fine but we cannot use it now: leave it alone
    };

    using Row = PrefRow;

    struct Opened {
        Status status = Status::Unavailable;
        std::string reason;                  // why, when not Ready
        std::unique_ptr<PrefDatabase> db;    // set when Ready
        std::vector<Row> rows;
        std::size_t skippedRows = 0;         // rows of a kind or shape we do not understand
        bool readable = false;               // Unavailable, but `rows` hold what the file holds
        bool madeFolder = false;             // its folder was missing and has been made
    };

    struct Change {
        std::string_view key;
        const PrefValue* value = nullptr;    // null: delete the key
    };

    // Waits up to `busyWait` for a copy of the game that holds the file; a store that cannot
    // be written is still read, read-only, when it can be.
    static Opened open(const std::filesystem::path& file, std::chrono::milliseconds busyWait);

    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;
    ~PrefDatabase();

    // One transaction: optional delete-all first, then the changes, waiting up to `busyWait`
    // for another writer. On failure nothing is written, the reason goes to `error` and false
    // comes back.
    bool write(bool deleteAll, const std::vector<Change>& changes, std::chrono::milliseconds busyWait,
               std::string& error);
    // Every readable row as it is on disk now.
    bool load(std::vector<Row>& rows, std::string& error);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    explicit PrefDatabase(Handle handle);
    enum class Access {
        Write,
        Read,
        Frozen,  // read as the file stands, ignoring any log or other writer
    };
    static Opened openWith(const std::filesystem::path& file, Access access, std::chrono::milliseconds busyWait);
    int prepareWriters();
    int bindValue(const PrefValue& value);
    std::string lastError(int rc) const;

    Handle db_;
    SqliteStatement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

} // namespace eng

#pragma once
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteStatement.h"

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

    struct Row {
        std::string key;
        PrefValue value;
    };

    struct Opened {
        Status status = Status::Unavailable;
        std::string reason;                  // why, when not Ready
        std::unique_ptr<PrefDatabase> db;    // set when Ready
        std::vector<Row> rows;
        std::size_t skippedRows = 0;         // rows of a kind or shape we do not understand
    };

    struct Change {
        std::string_view key;
        const PrefValue* value = nullptr;    // null: delete the key
    };

    static Opened open(const std::filesystem::path& file);

    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;
    ~PrefDatabase();

    // One transaction: optional delete-all first, then the changes. On failure nothing is
    // written, the reason goes to `error` and false comes back.
    bool write(bool deleteAll, const std::vector<Change>& changes, std::string& error);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    explicit PrefDatabase(Handle handle);
    int prepareWriters();
    int bindValue(const PrefValue& value);
    std::string lastError(int rc) const;

    Handle db_;
    SqliteStatement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

} // namespace eng

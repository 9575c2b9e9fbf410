#include "engine/prefs/PrefDatabase.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <bit>
#include <limits>
#include <system_error>

#include <unistd.h>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Stored kind codes. They are part of the file format: never renumber.
constexpr std::int64_t kKindInt = 1;
constexpr std::int64_t kKindFloat = 2;
constexpr std::int64_t kKindText = 3;

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " ival INTEGER, rval REAL, tval TEXT) WITHOUT ROWID";

// The game's longest text is a language name; anything near this size was not written by it
// and would only eat memory.
constexpr std::size_t kMaxTextBytes = 1 << 20;

struct Column {
    std::string_view name;
    std::string_view type;
    bool primaryKey;
};
constexpr std::array<Column, 5> kColumns{{
    {"key", "TEXT", true},
    {"kind", "INTEGER", false},
    {"ival", "INTEGER", false},
    {"rval", "REAL", false},
    {"tval", "TEXT", false},
}};

// Corruption means the bytes are bad; anything else (locks, I/O, memory) is no fault of the file.
PrefDatabase::Status statusFor(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return PrefDatabase::Status::Damaged;
    return PrefDatabase::Status::Unavailable;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

bool readRow(const SqliteStatement& row, PrefDatabase::Row& out) {
    if (!row.isText(0)) return false;
    out.key = std::string(row.columnText(0));
    const std::int64_t kind = row.columnInt(1);
    if (kind == kKindInt && row.isInteger(2)) {
        const std::int64_t v = row.columnInt(2);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return false;
        out.value = static_cast<std::int32_t>(v);
        return true;
    }
    if (kind == kKindFloat && row.isInteger(2)) {
        const std::int64_t bits = row.columnInt(2);
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return false;
        out.value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        return true;
    }
    if (kind == kKindText && row.isText(4) && row.columnText(4).size() <= kMaxTextBytes) {
        out.value = std::string(row.columnText(4));
        return true;
    }
    return false;
}

// A path as the path part of a file: URI.
std::string uriPath(std::string_view path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            out += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void PrefDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PrefDatabase::PrefDatabase(Handle handle) : db_(std::move(handle)) {}

PrefDatabase::~PrefDatabase() = default;

PrefDatabase::Opened PrefDatabase::open(const fs::path& file, std::chrono::milliseconds busyWait) {
    Opened out;
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    const bool exists = fs::exists(st);
    const bool hasLog = fs::exists(fs::symlink_status(fs::path(file.string() + "-wal"), ec));
    if (exists && !fs::is_regular_file(st)) {
        out.reason = "it is not a regular file";
        return out;
    }
    if (!exists && hasLog) {
        // SQLite would start a new store and delete the log, and with it the last changes.
        out.status = Status::Damaged;
        out.reason = "its write-ahead log is there but the store itself is missing";
        return out;
    }
    if (exists && fs::file_size(file, ec) == 0 && !ec && hasLog) {
        out.status = Status::Damaged;
        out.reason = "it is empty but has a write-ahead log beside it";
        return out;
    }
    if (exists && ::access(file.c_str(), R_OK) != 0) {
        // A permission problem says nothing about the bytes: never move a store we cannot read.
        out.reason = std::string("cannot read it: ") + std::strerror(errno);
        return out;
    }
    if (!exists && file.has_parent_path()) {
        out.madeFolder = fs::create_directories(file.parent_path(), ec);
        if (ec) {
            out.reason = "cannot create its folder: " + ec.message();
            return out;
        }
    }

    Opened rw = openWith(file, Access::Write, busyWait);
    rw.madeFolder = out.madeFolder;
    if (rw.status != Status::Unavailable || !exists) return rw;
    // Busy for longer than we waited, or read-only: play on what it holds, if we can read it.
    Opened ro = openWith(file, Access::Read, busyWait);
    // Without its shared-memory file, a store in a folder we cannot write can still be read
    // as it stands; a log beside it would have come with that file.
    if (ro.status == Status::Unavailable) ro = openWith(file, Access::Frozen, busyWait);
    if (ro.status == Status::Damaged) return ro;
    if (ro.status == Status::Ready) {
        rw.rows = std::move(ro.rows);
        rw.skippedRows = ro.skippedRows;
        rw.readable = true;
    }
    return rw;
}

PrefDatabase::Opened PrefDatabase::openWith(const fs::path& file, Access access, std::chrono::milliseconds busyWait) {
    Opened out;
    const bool writable = access == Access::Write;
    sqlite3* raw = nullptr;
    int flags = (writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_EXRESCODE;
    std::string name = file.string();
    if (access == Access::Frozen) {
        flags |= SQLITE_OPEN_URI;
        name = "file:" + uriPath(name) + "?immutable=1";
    }
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) {
        // The file was readable a moment ago, so this is no proof of damage.
        out.reason = describe(db.get(), rc);
        return out;
    }
    // Until the file has passed its checks, closing must not checkpoint: that would write a
    // log into a damaged file, or delete the log, before we could move both aside.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another copy of the game may be setting the store up or finishing a write.
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyWait.count()));
    if (writable && sqlite3_db_readonly(db.get(), "main") == 1) {
        out.reason = "it can only be opened read-only";
        return out;
    }

    auto refuse = [&](Status status, std::string reason) {
        if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        out.rows.clear();
        out.status = status;
        out.reason = std::move(reason);
        return std::move(out);
    };
    auto damaged = [&](std::string reason) { return refuse(Status::Damaged, std::move(reason)); };
    auto fail = [&](int code, std::string_view what) {
        return refuse(statusFor(code), std::string(what) + ": " + describe(db.get(), code));
    };

    // Checking and creating happen under the write lock, so a copy starting at the same
    // moment either sees our finished table or makes its own before we look.
    SqliteStatement query;
    if ((rc = query.prepare(db.get(), writable ? "BEGIN IMMEDIATE" : "BEGIN")) != SQLITE_OK ||
        (rc = query.run()) != SQLITE_DONE)
        return fail(rc, "locking it");

    // The first real read is where a file that is not a database at all shows up.
    bool empty = true;
    bool onlyOurTable = true;
    if ((rc = query.prepare(db.get(), "SELECT type, name FROM sqlite_schema")) != SQLITE_OK)
        return fail(rc, "reading its schema");
    while ((rc = query.step()) == SQLITE_ROW) {
        empty = false;
        if (query.columnText(0) != "table" || query.columnText(1) != "prefs") onlyOurTable = false;
    }
    if (rc != SQLITE_DONE) return fail(rc, "reading its schema");

    if ((rc = query.prepare(db.get(), "PRAGMA quick_check")) != SQLITE_OK) return fail(rc, "checking it");
    rc = query.step();
    if (rc != SQLITE_ROW) return fail(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc, "checking it");
    if (query.columnText(0) != "ok") {
        return damaged("integrity check failed: " + std::string(query.columnText(0)));
    }
    query.reset();

    if (empty) {
        if (writable && ((rc = query.prepare(db.get(), kCreateTable)) != SQLITE_OK || (rc = query.run()) != SQLITE_DONE))
            return fail(rc, "creating its table");
    } else {
        bool matches = onlyOurTable;
        std::size_t n = 0;
        if ((rc = query.prepare(db.get(), "PRAGMA table_info(prefs)")) != SQLITE_OK)
            return fail(rc, "reading its schema");
        while ((rc = query.step()) == SQLITE_ROW) {
            if (n >= kColumns.size() || query.columnText(1) != kColumns[n].name ||
                query.columnText(2) != kColumns[n].type || (query.columnInt(5) != 0) != kColumns[n].primaryKey)
                matches = false;
            ++n;
        }
        if (rc != SQLITE_DONE) return fail(rc, "reading its schema");
        if (!matches || n != kColumns.size())
            return damaged("it is not a preference store (unexpected tables or columns)");
    }

    if (!empty || writable) {
        if ((rc = query.prepare(db.get(), "SELECT key, kind, ival, rval, tval FROM prefs")) != SQLITE_OK)
            return fail(rc, "loading");
        while ((rc = query.step()) == SQLITE_ROW) {
            Row row;
            if (readRow(query, row))
                out.rows.push_back(std::move(row));
            else
                ++out.skippedRows;
        }
        if (rc != SQLITE_DONE) return fail(rc, "loading");
    }
    if ((rc = query.prepare(db.get(), "COMMIT")) != SQLITE_OK || (rc = query.run()) != SQLITE_DONE)
        return fail(rc, writable ? "setting it up" : "reading it");
    if (!writable) {
        out.status = Status::Ready;
        return out;
    }

    // Journal settings cannot change inside a transaction; WAL is a no-op once set.
    if ((rc = query.prepare(db.get(), "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        ((rc = query.step()) != SQLITE_ROW))
        return fail(rc, "switching to write-ahead logging");
    query.reset();
    if ((rc = query.prepare(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (rc = query.run()) != SQLITE_DONE)
        return fail(rc, "setting full sync");
    query = SqliteStatement();
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::unique_ptr<PrefDatabase> store(new PrefDatabase(std::move(db)));
    if ((rc = store->prepareWriters()) != SQLITE_OK) {
        out.rows.clear();
        out.status = Status::Unavailable;
        out.reason = "preparing writes: " + store->lastError(rc);
        return out;
    }
    out.status = Status::Ready;
    out.db = std::move(store);
    return out;
}

bool PrefDatabase::load(std::vector<Row>& rows, std::string& error) {
    rows.clear();
    SqliteStatement query;
    int rc = query.prepare(db_.get(), "SELECT key, kind, ival, rval, tval FROM prefs");
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = query.step()) != SQLITE_ROW) break;
        Row row;
        if (readRow(query, row)) rows.push_back(std::move(row));
    }
    if (rc == SQLITE_DONE) return true;
    error = lastError(rc);
    rows.clear();
    return false;
}

int PrefDatabase::prepareWriters() {
    sqlite3* db = db_.get();
    int rc = SQLITE_OK;
    if ((rc = begin_.prepare(db, "BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
    if ((rc = commit_.prepare(db, "COMMIT")) != SQLITE_OK) return rc;
    if ((rc = rollback_.prepare(db, "ROLLBACK")) != SQLITE_OK) return rc;
    if ((rc = upsert_.prepare(db, "INSERT INTO prefs(key, kind, ival, rval, tval) VALUES(?1, ?2, ?3, ?4, ?5)"
                                  " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind,"
                                  " ival = excluded.ival, rval = excluded.rval, tval = excluded.tval")) !=
        SQLITE_OK)
        return rc;
    if ((rc = erase_.prepare(db, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK) return rc;
    return eraseAll_.prepare(db, "DELETE FROM prefs");
}

int PrefDatabase::bindValue(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        upsert_.bindInt(2, kKindInt);
        return upsert_.bindInt(3, *i);
    }
    if (const auto* f = std::get_if<float>(&value)) {
        // SQLite folds -0.0 into 0 and NaN into NULL, so the bit pattern is what we read back;
        // the real column is there for people looking at the file.
        upsert_.bindInt(2, kKindFloat);
        upsert_.bindInt(3, std::bit_cast<std::uint32_t>(*f));
        return *f == *f ? upsert_.bindReal(4, *f) : SQLITE_OK;
    }
    upsert_.bindInt(2, kKindText);
    return upsert_.bindText(5, std::get<std::string>(value));
}

std::string PrefDatabase::lastError(int rc) const { return describe(db_.get(), rc); }

bool PrefDatabase::write(bool deleteAll, const std::vector<Change>& changes, std::chrono::milliseconds busyWait,
                         std::string& error) {
    sqlite3_busy_timeout(db_.get(), static_cast<int>(busyWait.count()));
    int rc = begin_.run();
    if (rc != SQLITE_DONE) {
        error = lastError(rc);
        return false;
    }
    auto fail = [&](int code) {
        error = lastError(code);
        if (sqlite3_get_autocommit(db_.get()) == 0) rollback_.run();
        return false;
    };
    if (deleteAll && (rc = eraseAll_.run()) != SQLITE_DONE) return fail(rc);
    for (const Change& change : changes) {
        SqliteStatement& statement = change.value != nullptr ? upsert_ : erase_;
        statement.bindText(1, change.key);
        if (change.value != nullptr) bindValue(*change.value);
        rc = statement.step();
        statement.reset();
        if (rc != SQLITE_DONE) return fail(rc);
    }
    if ((rc = commit_.run()) != SQLITE_DONE) return fail(rc);
    return true;
}

} // namespace eng

/*
 * Owns one sqlite3_stmt pointer and hands SQLite's result codes back to the caller. After
 * prepare(), a caller binds slots, counted from 1, then either calls run() or loops over step()
 * and reads columns, counted from 0. run() keeps the bindings, while reset() clears them.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace eng {

// The source is left null, and finalizing null does nothing, so the statement is finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &stmt_, nullptr);
}

int SqliteStatement::bindInt(int slot, std::int64_t value) {
    return sqlite3_bind_int64(stmt_, slot, value);
}

int SqliteStatement::bindReal(int slot, double value) { return sqlite3_bind_double(stmt_, slot, value); }

int SqliteStatement::bindText(int slot, std::string_view text) {
    // The text outlives the step that uses it, so SQLite need not copy it.
    return sqlite3_bind_text64(stmt_, slot, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::bindNull(int slot) { return sqlite3_bind_null(stmt_, slot); }

int SqliteStatement::step() { return sqlite3_step(stmt_); }

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

bool SqliteStatement::isInteger(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::isText(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_TEXT; }

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

// The view points into SQLite's memory and ends with the next step, reset or finalize, so copy
// what must last. The text is fetched before its size because fetching may convert the value.
std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(bytes)};
}

int SqliteStatement::run() {
    int rc = step();
    while (rc == SQLITE_ROW) rc = step();
    // SQLite refuses new bindings until a stepped statement is reset; rc already holds the
    // outcome.
    sqlite3_reset(stmt_);
    return rc;
}

} // namespace eng

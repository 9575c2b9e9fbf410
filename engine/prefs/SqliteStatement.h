#pragma once
#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A prepared statement that finalizes itself. Every call returns the SQLite result code.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    ~SqliteStatement();

    int prepare(sqlite3* db, std::string_view sql);
    int bindInt(int slot, std::int64_t value);
    int bindReal(int slot, double value);
    int bindText(int slot, std::string_view text);
    int bindNull(int slot);
    int step();                       // SQLITE_ROW, SQLITE_DONE or an error
    void reset();                     // ready to run again, bindings cleared

    // Column access for the current row.
    bool isNull(int column) const;
    bool isInteger(int column) const;
    bool isText(int column) const;
    std::int64_t columnInt(int column) const;
    std::string_view columnText(int column) const;

    // Runs to the end and returns SQLITE_DONE or the first error.
    int run();

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace eng

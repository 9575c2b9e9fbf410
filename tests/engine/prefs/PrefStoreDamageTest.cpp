// Damaged or unusable store files: moved aside untouched, the game carries on with defaults.
#include "engine/core/Log.h"
#include "engine/prefs/MoveAside.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/prefs/PrefTestFiles.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <random>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using eng::PrefStore;
using prefs_test::filesContaining;
using prefs_test::readBytes;
using prefs_test::writeBytes;
namespace fs = std::filesystem;

// The same size and seed give the same bytes on each run, so a failing case can be repeated. Each
// byte is the low eight bits of one generator draw.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(rng());
    return out;
}

// Differs from 1, the default the tests pass when reading "save", and from 4, the value the child
// process writes later. One read therefore tells stored, default and new values apart.
constexpr int kStoredSave = 3;

// A healthy store file holding "save" = 3 and enough rows to span many pages, fully checkpointed.
const std::string& healthyStore() {
    // Built on the first call and shared by later cases. Callers get a const reference, so a case
    // that wants damage has to work on a copy.
    static const std::string bytes = [] {
        prefs_test::TempFolder scratch;
        const fs::path file = scratch.path() / "prefs.db";
        {
            // Nothing here commits explicitly. The destructor at the end of this scope writes the
            // 301 pending changes, so the bytes may be read only after the scope has closed.
            auto store = PrefStore::open(file);
            store->setInt("save", kStoredSave);
            for (int i = 0; i < 300; ++i) store->setString(eng::prefKey("row", i), std::string(100, 'a' + i % 26));
        }
        return readBytes(file);
    }();
    return bytes;
}

// A database made by `sql` alone, as another program would leave it.
std::string sqliteBytes(const char* sql) {
    prefs_test::TempFolder scratch;
    const fs::path file = scratch.path() / "other.db";
    // A failing statement marks the test as failed but does not stop it, so the bytes are still
    // read and returned.
    EXPECT_TRUE(prefs_test::runSql(file, sql));
    return readBytes(file);
}

// Moved-aside main files (not their -wal/-shm companions).
std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const fs::path& p : filesContaining(folder, "prefs.db.corrupt-")) {
        const std::string name = p.filename().string();
        // A companion carries its ending behind the new name, so it matches the same search text
        // as the main file and has to be dropped by that ending.
        if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) continue;
        out.push_back(p);
    }
    return out;
}

class PrefStoreDamage : public ::testing::Test {
protected:
    void SetUp() override {
        // Log lines are kept behind static calls and outlive a single test. Without the clear,
        // lines from an earlier test in the same process would spoil exact line counts.
        eng::Log::setEcho(false);
        eng::Log::clear();
    }
    // Must stay declared before file, whose initializer reads this folder's path; members are
    // initialized in declaration order.
    prefs_test::TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
};

TEST_F(PrefStoreDamage, CompanionFilesMoveWithTheStore) {
    struct Case {
        const char* what;
        std::string db;
    };
    const Case cases[] = {
        {"garbage store", randomBytes(5000, 2)},
        {"empty store", ""},  // SQLite itself would delete the log beside an empty file
    };
    const std::string wal = randomBytes(3000, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so the count of one moved file below cannot include the
        // previous case's leftovers.
        prefs_test::TempFolder round;
        const fs::path path = round.path() / "prefs.db";
        writeBytes(path, c.db);
        writeBytes(fs::path(path.string() + "-wal"), wal);

        auto store = PrefStore::open(path);
        const auto moved = movedAside(round.path());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readBytes(moved[0]), c.db);
        EXPECT_EQ(readBytes(fs::path(moved[0].string() + "-wal")), wal);
        // Checks that the replacement store really works. The value 2 is not the default 1, so
        // reading 2 after the reset and reopen shows that it came from disk.
        store->setInt("save", 2);
        store.reset();
        EXPECT_EQ(PrefStore::open(path)->getInt("save", 1), 2);
    }
}

TEST_F(PrefStoreDamage, ASecondDamageDoesNotOverwriteTheFirstMovedFile) {
    const std::string first = randomBytes(6000, 4);
    const std::string second = randomBytes(7000, 5);
    writeBytes(file, first);
    // Opening does the moving. The reset closes the replacement store at once, so the next
    // writeBytes damages a file that this test no longer holds open.
    PrefStore::open(file).reset();
    writeBytes(file, second);
    PrefStore::open(file).reset();

    const auto moved = movedAside(folder.path());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{readBytes(moved[0]), readBytes(moved[1])};
    // The order in which the folder lists its files is not relied on. Sorting by size puts the
    // 6000 byte file first and the 7000 byte file second.
    std::sort(contents.begin(), contents.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    EXPECT_EQ(contents[0], first);
    EXPECT_EQ(contents[1], second);
    EXPECT_EQ(eng::Log::lines().size(), 2u);
}

TEST_F(PrefStoreDamage, MovingAsideSkipsNamesThatAreTakenEvenByACompanion) {
    // Occupy the names for this second and the next, so the clock ticking over cannot help.
    std::vector<fs::path> occupied;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t : {now, now + 1}) {
        // The stamp is built in UTC and in the format moveAside uses. If the two drifted apart,
        // the occupied names would no longer collide and the expected "-3" ending would not
        // appear.
        std::tm utc{};
        gmtime_r(&t, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        const std::string base = file.string() + ".corrupt-" + stamp;
        occupied.push_back(base);
        occupied.push_back(base + "-1-wal");  // only the companion name is taken
        occupied.push_back(base + "-2");
    }
    // Each occupied file holds its own name as content, so the loop at the end notices if one was
    // overwritten, removed or swapped with another.
    for (const fs::path& p : occupied) writeBytes(p, p.filename().string());
    writeBytes(file, "damaged");
    writeBytes(fs::path(file.string() + "-wal"), "log");

    std::string error;
    const auto moved = eng::moveAside(file, error);
    ASSERT_TRUE(moved) << error;
    // The bare stamp is taken, "-1" is blocked by its "-wal" companion and "-2" is taken, so "-3"
    // is the first name free for both the store and its log.
    EXPECT_TRUE(moved->string().ends_with("-3")) << moved->string();
    EXPECT_EQ(readBytes(*moved), "damaged");
    EXPECT_EQ(readBytes(fs::path(moved->string() + "-wal")), "log");
    EXPECT_FALSE(fs::exists(file));
    for (const fs::path& p : occupied) EXPECT_EQ(readBytes(p), p.filename().string()) << p;
}


// --- The table of hostile stores. Every case starts, logs one line, keeps the original bytes
// (moved aside or left where they were) and plays on defaults or on what it could read.

enum class Kept { InPlace, Aside };

// One row of the table: how to lay out the folder, and what a start on it must show. The recipe is
// a plain function pointer, so a lambda used for it cannot capture anything and works from the
// folder argument alone.
struct StoreCase {
    const char* name;
    fs::path (*make)(const fs::path& folder);  // lays the folder out; returns the store to open
    Kept kept;
    int save;             // what "save" reads at start: 1 is the default
    bool persistent;      // changes made now reach the disk
    const char* says;     // a fragment the log line holds
};
using testing_support::PrintTo;

fs::path storeWith(const fs::path& folder, const std::string& bytes) {
    writeBytes(folder / "prefs.db", bytes);
    return folder / "prefs.db";
}

// The change goes through SQL, so the file stays a well-formed database. What the store then
// reacts to is the content, not broken pages.
fs::path healthyWithSql(const fs::path& folder, const char* sql) {
    const fs::path file = storeWith(folder, healthyStore());
    EXPECT_TRUE(prefs_test::runSql(file, sql));
    return file;
}

// Keeps bytes 0 to 8191, zeroes 8192 to 12287 and resumes at 12288, which blanks the third 4096
// byte page without changing the length. The input must hold at least 12288 bytes, or the last
// substr throws; the 300 rows of 100 characters in healthyStore see to that.
std::string withZeroedPage(const std::string& bytes) {
    return bytes.substr(0, 4096 * 2) + std::string(4096, '\0') + bytes.substr(4096 * 3);
}

const StoreCase kStoreCases[] = {
    {"random bytes", [](const fs::path& f) { return storeWith(f, randomBytes(10000, 1)); }, Kept::Aside, 1, true,
     "damaged"},
    {"text file", [](const fs::path& f) { return storeWith(f, "save=3\nmoney=100\n"); }, Kept::Aside, 1, true,
     "damaged"},
    {"truncated store",
     [](const fs::path& f) { return storeWith(f, healthyStore().substr(0, healthyStore().size() / 2 + 123)); },
     Kept::Aside, 1, true, "damaged"},
    {"store cut inside its header", [](const fs::path& f) { return storeWith(f, healthyStore().substr(0, 60)); },
     Kept::Aside, 1, true, "damaged"},
    {"store with a zeroed page", [](const fs::path& f) { return storeWith(f, withZeroedPage(healthyStore())); },
     Kept::Aside, 1, true, "damaged"},
    {"other program's database",
     [](const fs::path& f) {
         return storeWith(f, sqliteBytes("CREATE TABLE scores(name TEXT, points INTEGER);"
                                         "INSERT INTO scores VALUES('a', 1);"));
     },
     Kept::Aside, 1, true, "not a preference store"},
    {"wrong schema: our table name, other columns",
     [](const fs::path& f) {
         // The table name matches, but the columns do not: the store's own rows use key, kind,
         // ival and tval. A check of the name alone would let this one through.
         return storeWith(f, sqliteBytes("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                                         "INSERT INTO prefs VALUES('save', 3);"));
     },
     Kept::Aside, 1, true, "not a preference store"},
    {"wrong schema: our table plus a stranger",
     [](const fs::path& f) { return healthyWithSql(f, "CREATE TABLE extra(x);"); }, Kept::Aside, 1, true,
     "not a preference store"},
    {"wrong types in some rows",
     [](const fs::path& f) {
         // Three rows that cannot be used: an unknown kind 99, an integer of 5000000000 where 32
         // bits end at 2147483647, and an integer kind with text but no ival. The space after the
         // number in "ignored 3 " keeps a count such as 30 from matching.
         return healthyWithSql(f, "INSERT INTO prefs(key, kind, ival) VALUES('alien', 99, 1);"
                                  "INSERT INTO prefs(key, kind, ival) VALUES('huge', 1, 5000000000);"
                                  "INSERT INTO prefs(key, kind, tval) VALUES('noInt', 1, 'x');");
     },
     Kept::InPlace, kStoredSave, true, "ignored 3 "},
    {"a directory in place of the file",
     [](const fs::path& f) {
         // The file inside gives the before and after comparison something to check, since
         // directories themselves are not recorded by regularFiles.
         fs::create_directory(f / "prefs.db");
         writeBytes(f / "prefs.db" / "inside", "kept");
         return f / "prefs.db";
     },
     Kept::InPlace, 1, false, "not a regular file"},
    {"a FIFO in place of the file",
     [](const fs::path& f) {
         // A plain blocking open of a FIFO for reading waits until a writer appears, so the start
         // would hang here unless the file type is looked at first.
         EXPECT_EQ(::mkfifo((f / "prefs.db").c_str(), 0644), 0);
         return f / "prefs.db";
     },
     Kept::InPlace, 1, false, "not a regular file"},
    {"a symlink to a damaged file elsewhere",
     [](const fs::path& f) {
         // The target's name does not begin with "prefs.db", so the test demands that it stays
         // where it is with its bytes unchanged, while an aside name must appear. The link has to
         // move, not the file behind it.
         writeBytes(f / "elsewhere.db", randomBytes(5000, 6));
         fs::create_symlink(f / "elsewhere.db", f / "prefs.db");
         return f / "prefs.db";
     },
     Kept::Aside, 1, true, "damaged"},
    {"folder path runs through a file",
     [](const fs::path& f) {
         writeBytes(f / "plain-file", "not a folder");
         return f / "plain-file" / "prefs.db";
     },
     Kept::InPlace, 1, false, "cannot create its folder"},
    {"read-only file",
     [](const fs::path& f) {
         const fs::path file = storeWith(f, healthyStore());
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return file;
     },
     Kept::InPlace, kStoredSave, false, "cannot write to"},
    {"read-only folder",
     [](const fs::path& f) {
         const fs::path file = storeWith(f, healthyStore());
         // The mode of the file itself is left alone. SQLite also creates companion files next to
         // a database, so a folder that refuses new entries is enough to prevent saving.
         fs::permissions(f, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         return file;
     },
     Kept::InPlace, kStoredSave, false, "cannot write to"},
    {"write-ahead log without its main file",
     [](const fs::path& f) {
         // The returned path does not exist; the log beside it is the one file laid out, and it
         // must end up aside under a "-wal" name.
         writeBytes(f / "prefs.db-wal", randomBytes(3000, 3));
         return f / "prefs.db";
     },
     Kept::Aside, 1, true, "write-ahead log"},
    {"unreadable healthy file",
     [](const fs::path& f) {
         const fs::path file = storeWith(f, healthyStore());
         fs::permissions(file, fs::perms::none);
         return file;
     },
     Kept::InPlace, 1, false, "cannot read it"},
    {"missing folder", [](const fs::path& f) { return f / "user" / "data" / "prefs.db"; }, Kept::InPlace, 1, true,
     "was missing"},
    {"huge value",
     [](const fs::path& f) {
         // The hex text of 1500000 zero bytes is 3000000 characters long. That one row is skipped,
         // while "save" still reads 3 from the same file.
         return healthyWithSql(f, "INSERT INTO prefs(key, kind, tval) VALUES('huge', 3, hex(zeroblob(1500000)));");
     },
     Kept::InPlace, kStoredSave, true, "ignored 1 "},
    {"many rows",
     [](const fs::path& f) {
         // Makes the keys junk1 to junk100000, each of unknown kind 99. The test allows a single
         // log line, so the ignored rows have to be counted together and not reported one by one.
         return healthyWithSql(f, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                                  " INSERT INTO prefs(key, kind, ival) SELECT 'junk' || i, 99, i FROM n;");
     },
     Kept::InPlace, kStoredSave, true, "ignored 100000 "},
};

// Every regular file under `folder` (links not followed), by path, with its bytes.
std::map<fs::path, std::string> regularFiles(const fs::path& folder) {
    std::map<fs::path, std::string> out;
    // is_regular_file looks through a link to its target, so the separate is_symlink test is what
    // keeps links out. Names ending in ".lock" are left out of the comparison too.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() && !entry.path().string().ends_with(".lock"))
            out.emplace(entry.path(), readBytes(entry.path()));
    return out;
}

// Rows in a healthy store file, -1 when it is not one.
int rowCount(const fs::path& file) {
    std::error_code ec;
    // The type is checked first so that SQLite is never handed a directory or a FIFO. The
    // error_code overload returns false for a missing path and does not throw.
    if (!fs::is_regular_file(file, ec)) return -1;
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "SELECT count(*) FROM prefs",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                // Zero tells sqlite3_exec to carry on; another value would abort the query. If the
                // query fails, this callback does not run and rows stays -1.
                return 0;
            },
            &rows, nullptr);
    // Closing is needed after a failed open as well, because SQLite usually hands back a handle
    // even then; closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

void handOver(const fs::path& folder, uid_t uid) {
    ::lchown(folder.c_str(), uid, uid);
    // lchown changes a link itself and not the file it points to. The iterator does not list the
    // starting folder, which is why that one is handed over separately first.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) ::lchown(entry.path().c_str(), uid, uid);
}

// The starting values are ones a good start cannot produce: no case expects -1 for save, so a
// child that reports nothing cannot pass for a healthy one.
struct Started {
    int save = -1;
    bool persistent = false;
    std::vector<std::string> lines;
};

// Opens the store in a child process that has no more rights than a player: permission bits
// do not bind root, and they are half of the cases. The child then changes "save" and exits.
Started startUnprivileged(const fs::path& file) {
    // Must equal the uid the test gives to handOver, otherwise the child would not own the files
    // and the permission cases would check something else.
    constexpr uid_t kNobody = 65534;
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group has to go first, because after setuid the process has lost the right to change
        // it. A test run that is not root skips this and keeps its own user.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        eng::Log::setEcho(false);
        eng::Log::clear();
        auto store = PrefStore::open(file);
        std::ostringstream report;
        // The report starts with a line such as "3 1", the value of "save" and the persistent
        // flag, followed by the log lines. It is sent before the change below, so lines logged by
        // the final save are not counted.
        report << store->getInt("save", 1) << ' ' << store->persistent() << '\n';
        for (const std::string& line : eng::Log::lines()) report << line << '\n';
        const std::string text = report.str();
        if (::write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
        store->setInt("save", 4);
        // _exit runs no destructors, so without this reset the new value 4 would never be
        // committed.
        store.reset();
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buf[4096];
    // Reads to end of file before waiting for the child. In the other order, a report larger than
    // the pipe's buffer would leave the child stuck writing and the parent stuck waiting. End of
    // file comes only because the parent has closed its own write end.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    Started out;
    std::istringstream in(text);
    in >> out.save >> out.persistent;
    // Drops the newline left behind by the two extractions. Otherwise getline would return an
    // empty first line and the count of one log line would fail.
    in.ignore();
    for (std::string line; std::getline(in, line);) out.lines.push_back(line);
    return out;
}

class StoreCases : public ::testing::TestWithParam<StoreCase> {
protected:
    void SetUp() override { eng::Log::setEcho(false); }
};

TEST_P(StoreCases, StartsWithOneLineKeepsTheBytesAndPlaysOn) {
    const StoreCase& c = GetParam();
    prefs_test::TempFolder folder;
    const fs::path file = c.make(folder.path());
    const auto before = regularFiles(folder.path());
    // Opening it here must not leave files behind that the case is about the lack of.
    const int rowsBefore = c.kept == Kept::InPlace && c.persistent ? rowCount(file) : -1;
    // symlink_status reports a link as a link, so replacing it with a regular file would show as a
    // change of type.
    const fs::file_type typeBefore = fs::symlink_status(file).type();
    if (::geteuid() == 0) handOver(folder.path(), 65534);

    const Started started = startUnprivileged(file);
    // Undoes the read-only folder case once the child has finished; without write permission on
    // the folder its entries could not be removed.
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);

    ASSERT_EQ(started.lines.size(), 1u) << (started.lines.empty() ? "no line" : started.lines[1]);
    const std::string& line = started.lines[0];
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
    EXPECT_EQ(started.save, c.save);
    EXPECT_EQ(started.persistent, c.persistent);

    const auto after = regularFiles(folder.path());
    // In the case whose path runs through a plain file, the parent is not a directory and cannot
    // be listed, so an empty list stands in.
    const auto aside = fs::is_directory(file.parent_path()) ? filesContaining(file.parent_path(), "prefs.db.corrupt-")
                                                            : std::vector<fs::path>{};
    for (const auto& [path, bytes] : before) {
        SCOPED_TRACE(path.string());
        if (c.kept == Kept::InPlace || !path.filename().string().starts_with("prefs.db")) {
            ASSERT_TRUE(after.count(path));
            // A store we play on takes the new change; what it held, even unread, stays.
            if (path == file && c.persistent) {
                // The child overwrites "save" and adds no row in these stores, so the count may
                // grow but not shrink. For the many rows case it must stay at 100301 or more:
                // 100000 junk rows, 300 text rows and "save".
                EXPECT_GE(rowCount(file), rowsBefore);
            } else {
                EXPECT_TRUE(after.at(path) == bytes) << "changed in place";
            }
            continue;
        }
        // "prefs.db-wal" gives "-wal", so its copy must carry that ending. For "prefs.db" itself
        // the suffix is empty and fits any name, which leaves the comparison of bytes to find the
        // copy.
        const std::string suffix = path.filename().string().substr(std::string("prefs.db").size());
        int copies = 0;
        for (const fs::path& moved : aside)
            if (moved.string().ends_with(suffix) && after.count(moved) && after.at(moved) == bytes) ++copies;
        EXPECT_EQ(copies, 1) << "the original bytes must sit aside once";
    }
    if (c.kept == Kept::InPlace) {
        EXPECT_TRUE(aside.empty());
        // When nothing was there before, as with a missing folder, the start may create the store,
        // so there is no earlier type to hold it to.
        if (typeBefore != fs::file_type::not_found) {
            EXPECT_EQ(fs::symlink_status(file).type(), typeBefore);
        }
    } else {
        ASSERT_FALSE(aside.empty());
        // The log line names the moved store without a companion ending. The first entry found may
        // be a "-wal" file, and for a lone log there is no main file at all, so the ending is cut
        // before searching the line.
        std::string name = aside[0].string();
        for (std::string_view companion : {"-wal", "-shm", "-journal"})
            if (name.ends_with(companion)) name.resize(name.size() - companion.size());
        EXPECT_NE(line.find(name), std::string::npos) << line;
    }
    if (c.persistent) {
        EXPECT_EQ(PrefStore::open(file)->getInt("save", 1), 4) << "the change made after start is lost";
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, StoreCases, ::testing::ValuesIn(kStoreCases), testing_support::ByName{});

} // namespace

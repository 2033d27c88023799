/*
 * Keeps remembered sign-ins and best scores in an SQLite file, and ranks leaderboard entries in
 * memory. Reads and writes go through attempt(), which opens the file when needed, runs the
 * operation and closes the connection after a failure, so that the next call starts by connecting
 * anew. A file SQLite finds damaged is renamed and the operation is run on a fresh one. Failures
 * do not throw: callers get false or an empty result, and the lines for the log gather until
 * takeReports().
 */
#include "sdk/ServicesDatabase.h"

#include <algorithm>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// Run at each connection, hence IF NOT EXISTS. The keys allow one row per player, and one best
// score per player and leaderboard.
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS players("
                               " name TEXT PRIMARY KEY,"
                               " remembered INTEGER NOT NULL DEFAULT 0);"
                               "CREATE TABLE IF NOT EXISTS best_scores("
                               " player TEXT NOT NULL,"
                               " leaderboard TEXT NOT NULL,"
                               " score INTEGER NOT NULL,"
                               " date TEXT NOT NULL,"
                               " PRIMARY KEY(player, leaderboard));";

constexpr const char* SelectRemembered = "SELECT remembered FROM players WHERE name = ?1";

constexpr const char* UpsertRemembered = "INSERT INTO players(name, remembered) VALUES(?1, ?2)"
                                         " ON CONFLICT(name) DO UPDATE SET remembered = excluded.remembered";

// A score that is not higher changes no row but still runs to its end, so it counts as success:
// with 120 stored, 100 leaves both score and date as they were.
constexpr const char* UpsertBestScore =
    "INSERT INTO best_scores(player, leaderboard, score, date) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(player, leaderboard) DO UPDATE SET score = excluded.score, date = excluded.date"
    " WHERE excluded.score > best_scores.score";

constexpr const char* SelectBestScores = "SELECT player, score, date FROM best_scores WHERE leaderboard = ?1";

/// What an SQLite database keeps beside its file while it writes; a damaged file's go with it.
constexpr const char* CompanionSuffixes[] = {"-journal", "-wal", "-shm"};

/// A prepared statement, finalised when it goes out of scope. A failed prepare leaves it invalid, and
/// every step of an invalid statement reports failure.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalise the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const std::string& text) {
        // Parameters count from 1, columns from 0. SQLITE_TRANSIENT has SQLite copy the text, so
        // the string may go before the statement runs.
        if (stmt_) sqlite3_bind_text(stmt_, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, std::int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    /// True while there is a row to read; once false, ok() tells the end from a failure.
    bool nextRow() {
        const int stepped = stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
        ok_ = stepped == SQLITE_ROW || stepped == SQLITE_DONE;
        return stepped == SQLITE_ROW;
    }
    /// True when the rows so far were read without a failure.
    bool ok() const { return ok_; }
    /// True when a statement without rows ran to its end.
    bool run() { return !nextRow() && ok_; }

    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    // Copied at once, since SQLite's pointer lasts only until the next step; NULL becomes an empty
    // text.
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(stmt_, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

} // namespace

// The scores are swapped between the sides, so higher ones come first; on equal scores the earlier
// date leads, then the name. Dates as YYYY-MM-DD sort as text in order of time.
bool ranksBefore(const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return std::tie(b.score, a.date, a.player) < std::tie(a.score, b.date, b.player);
}

// Expects a board sorted by ranksBefore with one entry per player, and leaves it so. Returns
// whether the board changed: an equal score does not replace the older entry, which keeps its
// date.
bool keepBest(std::vector<LeaderboardEntry>& board, const LeaderboardEntry& entry) {
    const auto same = std::find_if(board.begin(), board.end(),
                                   [&entry](const LeaderboardEntry& e) { return e.player == entry.player; });
    if (same != board.end() && same->score >= entry.score) return false;
    if (same != board.end()) board.erase(same);
    board.insert(std::upper_bound(board.begin(), board.end(), entry, ranksBefore), entry);
    return true;
}

ServicesDatabase::ServicesDatabase(std::string path) : path_(std::move(path)) {}

ServicesDatabase::~ServicesDatabase() { sqlite3_close(db_); }

void ServicesDatabase::setPatience(int milliseconds) {
    // Remembered as well as applied, because connect() sets it on each new connection.
    patienceMs_ = milliseconds;
    if (db_) sqlite3_busy_timeout(db_, patienceMs_);
}

std::optional<ServicesSnapshot> ServicesDatabase::read(const std::string& player, const std::string& leaderboard) {
    ServicesSnapshot snapshot;
    const bool read = attempt([&] {
        Statement remembered(db_, SelectRemembered);
        remembered.bind(1, player);
        // A player without a row counts as not remembered; ok() below tells that from a failed
        // read.
        snapshot.remembered = remembered.nextRow() && remembered.integer(0) != 0;
        if (!remembered.ok()) return false;
        Statement scores(db_, SelectBestScores);
        scores.bind(1, leaderboard);
        // attempt() may run this a second time on a fresh file, so rows from a failed first run
        // must go.
        snapshot.bestScores.clear();
        while (scores.nextRow())
            snapshot.bestScores.push_back({scores.text(0), scores.integer(1), scores.text(2)});
        // The query asks for no order, and keepBest needs a sorted board.
        std::sort(snapshot.bestScores.begin(), snapshot.bestScores.end(), ranksBefore);
        return scores.ok();
    });
    if (!read) return std::nullopt;
    return snapshot;
}

bool ServicesDatabase::setRemembered(const std::string& player, bool remembered) {
    return attempt([&] {
        Statement update(db_, UpsertRemembered);
        update.bind(1, player).bind(2, std::int64_t(remembered ? 1 : 0));
        return update.run();
    });
}

bool ServicesDatabase::submitScore(const std::string& leaderboard, const LeaderboardEntry& entry) {
    return attempt([&] {
        Statement update(db_, UpsertBestScore);
        update.bind(1, entry.player).bind(2, leaderboard).bind(3, entry.score).bind(4, entry.date);
        return update.run();
    });
}

std::vector<std::string> ServicesDatabase::takeReports() { return std::exchange(reports_, {}); }

std::string ServicesDatabase::unreadablePath(const std::string& path) {
    const std::string first = path + UnreadableSuffix;
    std::string candidate = first;
    std::error_code error;
    // A name that cannot be checked counts as taken. If the first name and the one ending in .2
    // exist, the result ends in .3.
    for (int number = 2; std::filesystem::exists(candidate, error) || error; ++number)
        candidate = first + "." + std::to_string(number);
    return candidate;
}

// Runs the operation once, and a second time only if the first failure showed a damaged file and a
// fresh one could be opened. The operation must therefore bear being repeated from the start.
template <typename Operation> bool ServicesDatabase::attempt(const Operation& operation) {
    if (open() && operation()) {
        // After a success the same failure is news again and gets reported.
        lastFailure_.clear();
        return true;
    }
    // Without a connection, open() has already dealt with its own failure.
    if (db_) fail();
    // A file found damaged only now is kept aside like one found at opening, and the work goes to the
    // fresh one.
    if (!damaged_ || !keepDamagedFile() || !connect()) return false;
    if (operation()) return true;
    fail();
    return false;
}

bool ServicesDatabase::open() {
    if (db_) return true;
    if (connect()) return true;
    return damaged_ && keepDamagedFile() && connect();
}

bool ServicesDatabase::connect() {
    damaged_ = false;
    const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened == SQLITE_OK) {
        sqlite3_busy_timeout(db_, patienceMs_);
        // Opening alone does not read the file; running the schema does, so a file that is no
        // database shows up here.
        if (sqlite3_exec(db_, Schema, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    }
    fail();
    return false;
}

void ServicesDatabase::fail() {
    // The low byte is the primary code: the extended code 267 becomes 11, SQLITE_CORRUPT. SQLite
    // leaves no connection at all when it lacks the memory for one.
    const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_NOMEM;
    damaged_ = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    // Copied before closing, as the message belongs to the connection.
    const std::string failure = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    // Damage is reported by keepDamagedFile, which knows whether the file could be kept.
    if (!damaged_) reportFailure("Game services: cannot use " + path_ + " for now, trying again: " + failure);
}

void ServicesDatabase::reportFailure(std::string line) {
    // Tries come again and again while the failure lasts; the log needs it once.
    if (line == lastFailure_) return;
    reports_.push_back(line);
    lastFailure_ = std::move(line);
}

bool ServicesDatabase::keepDamagedFile() {
    // Cleared first, so one finding of damage moves the file once. The connection is closed by
    // now, since fail() sets the flag and closes.
    damaged_ = false;
    const std::string kept = unreadablePath(path_);
    std::error_code error;
    std::filesystem::rename(path_, kept, error);
    if (error) {
        reportFailure("Game services: " + path_ + " is damaged, and it cannot be kept at " + kept);
        return false;
    }
    // Left behind, an old journal could be applied to the fresh database of the same name.
    for (const char* suffix : CompanionSuffixes)
        if (std::filesystem::exists(path_ + suffix, error))
            std::filesystem::rename(path_ + suffix, kept + suffix, error);
    reports_.push_back("Game services: " + path_ + " is damaged; kept at " + kept + ", a fresh one started");
    return true;
}

} // namespace engine

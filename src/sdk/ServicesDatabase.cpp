/*
 * Stores players and best scores in SQLite through short-lived prepared statements, one per
 * operation. The connection is opened together with its schema, so a usable handle has both
 * tables. Failures surface as false or an empty list rather than exceptions, because a statement
 * that could not be prepared refuses every step.
 */
#include "sdk/ServicesDatabase.h"

#include "platform/Log.h"

#include <sqlite3.h>

namespace engine {
namespace {

// IF NOT EXISTS lets this run at every opening without touching stored rows. The two primary keys
// are also the conflict targets the upserts below rely on.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS players("
    " name TEXT PRIMARY KEY,"
    " remembered INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS best_scores("
    " player TEXT NOT NULL,"
    " leaderboard TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " date TEXT NOT NULL,"
    " PRIMARY KEY(player, leaderboard));";

constexpr const char* SelectRemembered = "SELECT remembered FROM players WHERE name = ?1";

constexpr const char* UpsertRemembered =
    "INSERT INTO players(name, remembered) VALUES(?1, ?2)"
    " ON CONFLICT(name) DO UPDATE SET remembered = excluded.remembered";

// With 500 stored, a report of 400 or another 500 leaves both score and date alone, while 600
// replaces both. So the date is the day the best was first reached.
constexpr const char* UpsertBestScore =
    "INSERT INTO best_scores(player, leaderboard, score, date) VALUES(?1, ?2, ?3, date('now', 'localtime'))"
    " ON CONFLICT(player, leaderboard) DO UPDATE SET score = excluded.score, date = excluded.date"
    " WHERE excluded.score > best_scores.score";

// Equal scores are ordered by the earlier date and then by name, which keeps the order of ties
// stable.
constexpr const char* SelectBestScores =
    "SELECT player, score, date FROM best_scores WHERE leaderboard = ?1"
    " ORDER BY score DESC, date ASC, player ASC";

/// A prepared statement, finalised when it goes out of scope. A failed prepare leaves it invalid, and
/// every step of an invalid statement reports failure.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // With no database the statement stays null, which the binds and steps check for.
        if (db) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive this call.
        if (stmt_) sqlite3_bind_text(stmt_, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, std::int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    /// True while there is a row to read.
    bool nextRow() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    /// True when a statement without rows ran to its end.
    bool run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }

    // Columns may be read only after nextRow() has returned true, and until the next step.
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) const {
        // SQLite gives a null pointer for a NULL column, which cannot be used to build a
        // std::string.
        const unsigned char* value = sqlite3_column_text(stmt_, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

sqlite3* openWithSchema(const std::string& path) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened == SQLITE_OK && sqlite3_exec(db, Schema, nullptr, nullptr, nullptr) == SQLITE_OK) {
        // When another connection holds a lock, SQLite retries for up to 1000 ms before a
        // statement fails as busy.
        sqlite3_busy_timeout(db, 1000);
        return db;
    }
    // The message belongs to the handle, so it is read before closing. A failed open usually still
    // yields a handle that must be closed, and closing null does nothing.
    Log::error("Game services: cannot use " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    return nullptr;
}

} // namespace

ServicesDatabase::ServicesDatabase(const std::string& path) : db_(openWithSchema(path)) {
    // The fallback gets the same schema, so the other methods work unchanged. If it fails too, db_
    // stays null and they report failure or return nothing.
    if (!db_) db_ = openWithSchema(":memory:");
}

ServicesDatabase::~ServicesDatabase() { sqlite3_close(db_); }

bool ServicesDatabase::isRemembered(const std::string& player) const {
    Statement query(db_, SelectRemembered);
    query.bind(1, player);
    // A player without a row counts as not remembered.
    return query.nextRow() && query.integer(0) != 0;
}

bool ServicesDatabase::setRemembered(const std::string& player, bool remembered) {
    Statement update(db_, UpsertRemembered);
    update.bind(1, player).bind(2, std::int64_t(remembered ? 1 : 0));
    return update.run();
}

bool ServicesDatabase::submitScore(const std::string& player, const std::string& leaderboard, std::int64_t score) {
    Statement update(db_, UpsertBestScore);
    update.bind(1, player).bind(2, leaderboard).bind(3, score);
    // An upsert whose WHERE rejects a lower score still runs to its end, so this is true for it as
    // well.
    return update.run();
}

std::vector<LeaderboardEntry> ServicesDatabase::bestScores(const std::string& leaderboard) const {
    Statement query(db_, SelectBestScores);
    query.bind(1, leaderboard);
    std::vector<LeaderboardEntry> entries;
    while (query.nextRow()) entries.push_back({query.text(0), query.integer(1), query.text(2)});
    return entries;
}

} // namespace engine

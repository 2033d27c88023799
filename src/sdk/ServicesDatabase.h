#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

/// One player's best score on a leaderboard.
struct LeaderboardEntry {
    /// The player's name.
    std::string player;
    /// The best score reported.
    std::int64_t score = 0;
    /// The local date it was reported, as YYYY-MM-DD.
    std::string date;
};

/// Leaderboard order: highest score first, then the earlier date, then by name.
bool ranksBefore(const LeaderboardEntry& a, const LeaderboardEntry& b);
/// Keeps entry in board, in leaderboard order, if it beats that player's best there; true when it did.
bool keepBest(std::vector<LeaderboardEntry>& board, const LeaderboardEntry& entry);

/// What the store holds for one player on one leaderboard.
struct ServicesSnapshot {
    /// True when the player signed in and has not signed out since.
    bool remembered = false;
    /// Every player's best on the leaderboard, in leaderboard order.
    std::vector<LeaderboardEntry> bestScores;
};

/// The game-services store: each player's best score per leaderboard and whether a player may be signed
/// in silently, in an SQLite file created with its tables when missing. It is opened on first use and
/// again after a failure, so an operation that failed may be tried again. A file that is not a
/// database, or one that SQLite finds damaged at any call, is kept aside (see unreadablePath) and a
/// fresh one started for that call and the later ones. Every call
/// may wait up to the patience set for a lock another connection holds: use it off the main thread.
class ServicesDatabase {
public:
    /// What is added to the file's path to name the copy kept of a damaged one.
    static constexpr const char* UnreadableSuffix = ".unreadable";

    /// A store in the file at path, not opened yet.
    explicit ServicesDatabase(std::string path);
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase&) = delete;
    ServicesDatabase& operator=(const ServicesDatabase&) = delete;

    /// How long a call waits for another connection's lock before it fails, in milliseconds.
    void setPatience(int milliseconds);

    /// What the store holds for player on leaderboard; nothing when it cannot be read now.
    std::optional<ServicesSnapshot> read(const std::string& player, const std::string& leaderboard);
    /// Records whether the player may be signed in silently; false when it cannot be written now.
    bool setRemembered(const std::string& player, bool remembered);
    /// Keeps the score if it beats the player's best on that leaderboard; false when it cannot be
    /// written now.
    bool submitScore(const std::string& leaderboard, const LeaderboardEntry& entry);

    /// What the store has to tell the log since it was last asked: a failure once until it works again,
    /// and every damaged file kept aside.
    std::vector<std::string> takeReports();

    /// Where a damaged file at path is kept: the first free of path.unreadable, path.unreadable.2, ...
    static std::string unreadablePath(const std::string& path);

private:
    template <typename Operation> bool attempt(const Operation& operation);
    bool open();
    bool connect();
    void fail();
    void reportFailure(std::string line);
    bool keepDamagedFile();

    std::string path_;
    sqlite3* db_ = nullptr;
    int patienceMs_ = 0;
    bool damaged_ = false;
    std::string lastFailure_;
    std::vector<std::string> reports_;
};

} // namespace engine

#pragma once
#include <cstdint>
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

/// The game-services store: each player's best score per leaderboard and whether a player may be signed
/// in silently. An SQLite file, created with its tables when missing; if it cannot be opened, the error
/// is logged and the store lives in memory for this session.
class ServicesDatabase {
public:
    /// Opens or creates the database file at path.
    explicit ServicesDatabase(const std::string& path);
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase&) = delete;
    ServicesDatabase& operator=(const ServicesDatabase&) = delete;

    /// True when the player signed in and has not signed out since.
    bool isRemembered(const std::string& player) const;
    /// Records whether the player may be signed in silently.
    bool setRemembered(const std::string& player, bool remembered);
    /// Keeps the score if it beats the player's best on that leaderboard; false on a storage failure.
    bool submitScore(const std::string& player, const std::string& leaderboard, std::int64_t score);
    /// Every player's best on that leaderboard, highest first.
    std::vector<LeaderboardEntry> bestScores(const std::string& leaderboard) const;

private:
    sqlite3* db_ = nullptr;
};

} // namespace engine

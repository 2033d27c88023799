/*
 * Checks LocalGameServices on a real data directory: signing in, reporting scores and showing the
 * leaderboard, with an SQLite database carrying the sign-in and the best score from one instance
 * to the next. The fixture's restart() destroys the service and builds another on the same
 * directory, so what the new one knows must come from the disk. Sign-in requests are answered
 * through callbacks that a later update runs, which is why tests hold results in optionals and
 * look at them before and after updating. The last tests lock the database from a second
 * connection or overwrite its file, and expect the service to carry on and store its data once it
 * can.
 */
#include "sdk/LocalGameServices.h"

#include "SdkTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sqlite3.h>

namespace engine {
namespace {

constexpr const char* Board = "duskvale_best_distance";
constexpr const char* Player = "Reaper";

// Checks the shape alone: ten characters, dashes at indexes 4 and 7, digits elsewhere, so
// "0000-99-99" passes. The cast is needed because std::isdigit is undefined for negative char
// values.
bool isIsoDate(const std::string& date) {
    if (date.size() != 10) return false;
    for (size_t i = 0; i < date.size(); ++i)
        if ((i == 4 || i == 7) ? date[i] != '-' : !std::isdigit(static_cast<unsigned char>(date[i]))) return false;
    return true;
}

/// Game services on a data directory that outlives restarts of the app.
struct ServicesFixture : ::testing::Test {
    /// Builds the SDK afresh from the same data directory and sets it up the way the hub does.
    LocalGameServices& restart() {
        // The old instance has to go first. Assigning the new one directly would construct it
        // while the old one still had the same database in use. References returned by an earlier
        // restart() dangle from here on.
        services.reset();
        services = std::make_unique<LocalGameServices>(dataDir.path(), Board, Player);
        services->initialise(GameServicesConfiguration{});
        services->setDebugLogging(true);
        services->activate();
        return *services;
    }

    /// Signs in by accepting the dialog.
    void signInInteractively() {
        // With the answer given in advance no dialog opens, and one update completes the sign-in.
        // A failed ASSERT below leaves only this helper, not the test that called it.
        services->presetSignInAnswer(true);
        services->authenticate(nullptr, false);
        services->update(test::Frame);
        ASSERT_TRUE(services->isAuthenticated());
    }

    // The optional tells "not answered yet" (empty) from "refused" (false). The callback refers to
    // the local result, so this suits requests that a single update settles; the test that waits
    // over several frames calls authenticate itself.
    std::optional<bool> request(bool silent) {
        std::optional<bool> result;
        services->authenticate([&result](bool success) { result = success; }, silent);
        EXPECT_FALSE(result) << "callbacks never run inside the request";
        services->update(test::Frame);
        return result;
    }

    std::string databasePath() const { return dataDir.path() + "/" + LocalGameServices::DatabaseFileName; }

    /// The entries of the leaderboard screen, opened and closed again.
    std::vector<LeaderboardEntry> leaderboard() {
        // Needs a signed-in player, since the screen does not open without one. The entries are
        // copied while the screen is still open.
        services->showLeaderboard();
        EXPECT_TRUE(services->leaderboardShowing());
        std::vector<LeaderboardEntry> entries = services->leaderboardEntries();
        services->closeLeaderboard();
        return entries;
    }

    // Declared before services, and so destroyed after it: the service is gone before its
    // directory object is.
    test::TempDataDir dataDir;
    std::unique_ptr<LocalGameServices> services;
};

struct SignInCase {
    const char* name;
    friend void PrintTo(const SignInCase& c, std::ostream* out) { *out << c.name; }
    // Empty when the case has no earlier session; the test checks before calling it.
    std::function<void(ServicesFixture&)> earlierSession;
    bool silent;
    // An answer handed over before the request, so that no dialog opens.
    std::optional<bool> presetAnswer;
    // Has a value just when a dialog is expected to open; the test compares has_value() with the
    // pending dialog and with the blocking of input.
    std::optional<bool> dialogAnswer;
    bool expected;
};

const SignInCase SignInCases[] = {
    {"InteractiveAccepted", nullptr, false, std::nullopt, true, true},
    {"InteractiveDeclined", nullptr, false, std::nullopt, false, false},
    {"PresetAccept", nullptr, false, true, std::nullopt, true},
    {"PresetDecline", nullptr, false, false, std::nullopt, false},
    {"SilentNeverSignedIn", nullptr, true, std::nullopt, std::nullopt, false},
    {"SilentAfterSignIn", [](ServicesFixture& f) { f.signInInteractively(); }, true, std::nullopt, std::nullopt, true},
    {"SilentAfterSignOut",
     [](ServicesFixture& f) {
         f.signInInteractively();
         f.services->signOut();
     },
     true, std::nullopt, std::nullopt, false},
};

struct SignInTest : ServicesFixture, ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTest, ReportsTheOutcomeOnTheNextUpdateAndRemembersItAcrossRestarts) {
    const SignInCase& c = GetParam();
    // This first instance hosts the earlier session and the second restart ends it, so a silent
    // sign-in can succeed only through what was stored.
    restart();
    if (c.earlierSession) c.earlierSession(*this);
    restart();
    EXPECT_FALSE(services->isAuthenticated()) << "a fresh start signs nobody in";

    if (c.presetAnswer) services->presetSignInAnswer(*c.presetAnswer);
    std::optional<bool> result;
    services->authenticate([&result](bool success) { result = success; }, c.silent);
    EXPECT_EQ(services->pendingSignInDialog(), c.dialogAnswer.has_value());
    EXPECT_EQ(services->blocksInput(), c.dialogAnswer.has_value());
    // Without a dialog this update delivers the outcome. With one it must deliver nothing, and
    // neither may answerSignIn itself; the update after the answer does.
    services->update(test::Frame);
    if (c.dialogAnswer) {
        EXPECT_FALSE(result) << "the dialog waits for its answer";
        services->answerSignIn(*c.dialogAnswer);
        EXPECT_FALSE(result);
        services->update(test::Frame);
    }
    // An empty optional equals neither true nor false, so this also fails if the callback never
    // ran.
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(services->isAuthenticated(), c.expected);
    EXPECT_FALSE(services->pendingSignInDialog());
}

INSTANTIATE_TEST_SUITE_P(Cases, SignInTest, ::testing::ValuesIn(SignInCases), test::CaseName());

TEST_F(ServicesFixture, ASilentSignInThatSucceedsClosesTheDialogOpenedMeanwhile) {
    restart();
    signInInteractively();
    restart();
    std::optional<bool> silent, interactive;
    // Both requests are pending together: the silent one is still unanswered when the interactive
    // one opens its dialog. The next update settles the two with success, although nobody answered
    // the dialog.
    services->authenticate([&](bool success) { silent = success; }, true);
    services->authenticate([&](bool success) { interactive = success; }, false);
    EXPECT_TRUE(services->pendingSignInDialog());
    services->update(test::Frame);
    EXPECT_EQ(silent, true);
    EXPECT_EQ(interactive, true);
    EXPECT_FALSE(services->pendingSignInDialog());
}

struct PendingAnswerCase {
    const char* name;
    friend void PrintTo(const PendingAnswerCase& c, std::ostream* out) { *out << c.name; }
    // Whether a sign-in is completed, and so remembered, before the request is made.
    bool signedInBefore;
    /// Asks for a sign-in whose answer is still on its way at the sign-out.
    std::function<void(LocalGameServices&, const LocalGameServices::SignInCallback&)> ask;
};

// In all four cases a success is on its way but undelivered when ask returns, as no update runs in
// between.
const PendingAnswerCase PendingAnswerCases[] = {
    {"InteractiveWhileSignedIn", true, [](LocalGameServices& s, const auto& cb) { s.authenticate(cb, false); }},
    {"SilentWhileSignedIn", true, [](LocalGameServices& s, const auto& cb) { s.authenticate(cb, true); }},
    {"PresetAccept", false,
     [](LocalGameServices& s, const auto& cb) {
         s.presetSignInAnswer(true);
         s.authenticate(cb, false);
     }},
    {"DialogAccepted", false,
     [](LocalGameServices& s, const auto& cb) {
         s.authenticate(cb, false);
         s.answerSignIn(true);
     }},
};

struct PendingAnswerTest : ServicesFixture, ::testing::WithParamInterface<PendingAnswerCase> {};

TEST_P(PendingAnswerTest, ASignOutWinsOverIt) {
    const PendingAnswerCase& c = GetParam();
    restart();
    if (c.signedInBefore) signInInteractively();
    std::optional<bool> result;
    c.ask(*services, [&result](bool success) { result = success; });
    // Comes between the request and its delivery, so the pending success must turn into a failure.
    // It must also clear the remembered sign-in, which the silent request after the restart
    // checks.
    services->signOut();
    services->update(test::Frame);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(services->isAuthenticated());
    restart();
    EXPECT_EQ(request(true), false) << "the next start does not sign in silently";
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingAnswerTest, ::testing::ValuesIn(PendingAnswerCases), test::CaseName());

TEST_F(ServicesFixture, AnAnswerGivenInAdvanceIsForTheNextDialogOnly) {
    restart();
    std::optional<bool> first, second;
    services->authenticate([&](bool success) { first = success; }, false);
    // Given while a dialog is open, this answer is held for the following request. The first
    // request still takes the false from answerSignIn, the second takes this true without a
    // dialog, and the third has to ask again.
    services->presetSignInAnswer(true);
    ASSERT_TRUE(services->pendingSignInDialog()) << "the dialog already open waits for its own answer";
    services->answerSignIn(false);
    services->update(test::Frame);
    EXPECT_EQ(first, false);

    services->authenticate([&](bool success) { second = success; }, false);
    EXPECT_FALSE(services->pendingSignInDialog());
    services->update(test::Frame);
    EXPECT_EQ(second, true);
    services->signOut();
    services->authenticate(nullptr, false);
    EXPECT_TRUE(services->pendingSignInDialog()) << "the answer was used up";
}

TEST_F(ServicesFixture, TheBestScoreAndItsDateSurviveARestart) {
    restart();
    signInInteractively();
    int successes = 0;
    for (const std::int64_t score : {120, 90})
        services->reportScore(score, Board, [&](bool success) { successes += success; });
    services->update(test::Frame);
    // The callback adds its bool, so 2 means that both 120 and 90 were accepted, while the
    // leaderboard below still shows 120.
    EXPECT_EQ(successes, 2) << "a lower score is accepted but does not replace the best";

    restart();
    EXPECT_EQ(request(true), true);
    services->showLeaderboard();
    ASSERT_TRUE(services->leaderboardShowing());
    EXPECT_TRUE(services->blocksInput());
    ASSERT_EQ(services->leaderboardEntries().size(), 1u);
    // Refers into the service's own list, so it is read before the next report changes that list;
    // the 150 is looked up afresh.
    const LeaderboardEntry& best = services->leaderboardEntries()[0];
    EXPECT_EQ(best.player, Player);
    EXPECT_EQ(best.score, 120);
    EXPECT_TRUE(isIsoDate(best.date)) << best.date;

    services->reportScore(150, Board, nullptr);
    EXPECT_EQ(services->leaderboardEntries()[0].score, 150) << "the open screen follows new bests";
    services->closeLeaderboard();
    EXPECT_FALSE(services->blocksInput());
}

TEST_F(ServicesFixture, ScoresFailWhenSignedOutOrForAnotherLeaderboard) {
    restart();
    std::vector<bool> results;
    const auto record = [&results](bool success) { results.push_back(success); };
    // Fails for want of a signed-in player, while the second report fails because it names a board
    // other than the one the service was built with. Neither score may be kept: the leaderboard is
    // empty after the sign-in.
    services->reportScore(10, Board, record);
    signInInteractively();
    services->reportScore(20, "another_board", record);
    services->update(test::Frame);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    services->showLeaderboard();
    EXPECT_TRUE(services->leaderboardEntries().empty());
    services->closeLeaderboard();
    services->signOut();
    services->showLeaderboard();
    EXPECT_FALSE(services->leaderboardShowing()) << "the screen needs a signed-in player";
}

TEST_F(ServicesFixture, NothingWorksBeforeInitialiseAndActivate) {
    // Built by hand because restart() would initialise and activate it. Even with an accepting
    // answer preset, the request is answered with false after one update and is not left hanging.
    services = std::make_unique<LocalGameServices>(dataDir.path(), Board, Player);
    services->presetSignInAnswer(true);
    EXPECT_EQ(request(false), false);
    EXPECT_FALSE(services->isAuthenticated());
}

/// Another connection to the services database holding it with an exclusive lock, as another process
/// would, until released.
class DatabaseHolder {
public:
    explicit DatabaseHolder(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // Lets BEGIN EXCLUSIVE wait up to 5000 milliseconds for a write the service may still be
        // making, where it would otherwise fail at once with SQLITE_BUSY.
        sqlite3_busy_timeout(db_, 5000);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // Closing rolls back a transaction that is still open, so the lock goes even when a test ends
    // without calling release().
    ~DatabaseHolder() { sqlite3_close(db_); }
    // A copy would close the same connection a second time.
    DatabaseHolder(const DatabaseHolder&) = delete;
    DatabaseHolder& operator=(const DatabaseHolder&) = delete;

    // Nothing was written in the transaction, so the commit just gives up the lock.
    void release() { EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(ServicesFixture, WhatIsSignedAndScoredWhileAnotherProcessHoldsTheDatabaseIsStoredOnceItLetsGo) {
    restart();
    // Taken after the service has started and before anything is signed or scored, so both have to
    // be kept in memory while the lock lasts.
    DatabaseHolder holder(databasePath());
    signInInteractively();
    std::optional<bool> reported;
    services->reportScore(300, Board, [&](bool success) { reported = success; });
    services->update(test::Frame);
    EXPECT_EQ(reported, true) << "the score waits to be written, it is not refused";
    ASSERT_EQ(leaderboard().size(), 1u);
    // Must come before the restart, so that the waiting writes can reach the file the next
    // instance reads.
    holder.release();

    restart();
    EXPECT_EQ(request(true), true) << "the sign-in was remembered";
    const std::vector<LeaderboardEntry> entries = leaderboard();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].score, 300);
}

TEST_F(ServicesFixture, AStartWhileAnotherProcessHoldsTheDatabaseTakesUpWhatIsStoredOnceItLetsGo) {
    restart();
    signInInteractively();
    services->reportScore(120, Board, nullptr);
    services->update(test::Frame);
    // Makes sure the sign-in and the score are in the file before the lock is taken; otherwise the
    // holder could get in ahead of them.
    services->waitUntilStored();
    DatabaseHolder holder(databasePath());
    restart();
    std::optional<bool> silent;
    services->authenticate([&silent](bool success) { silent = success; }, true);
    for (int frame = 0; frame < 10; ++frame)
        services->update(test::Frame);
    // Tests that the optional is empty, not that the answer was false: ten updates pass without
    // the callback running.
    EXPECT_FALSE(silent) << "a silent sign-in waits to know whether it is remembered";

    holder.release();
    // Lets the service finish its delayed work on the database, so that the single update after it
    // can deliver the answer.
    services->waitUntilStored();
    services->update(test::Frame);
    EXPECT_EQ(silent, true);
    const std::vector<LeaderboardEntry> entries = leaderboard();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].score, 120);
}

// Gives an empty string when the file does not exist, as in the first round of the damage test,
// where no service has yet created a database.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the service opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// A database whose pages after the first are overwritten: it opens, but its tables are lost.
std::string withTablesOverwritten(std::string database) {
    EXPECT_GT(database.size(), 4096u);
    // The first 4096 bytes stay as they were. EXPECT_GT does not stop the function, so the min
    // keeps the start within a shorter string.
    std::fill(database.begin() + std::min<std::ptrdiff_t>(4096, std::ptrdiff_t(database.size())), database.end(),
              '\x5a');
    return database;
}

TEST_F(ServicesFixture, ADamagedDatabaseIsKeptAsideAndAFreshOneRemembersFromThenOn) {
    const std::function<std::string(const std::string&)> damages[] = {
        [](const std::string&) { return std::string(3000, '\x5a'); },
        [](const std::string&) { return std::string("not a database at all, and short"); },
        withTablesOverwritten,
    };
    std::vector<std::string> kept;
    // The order matters: the first two damages ignore the old contents, but the third needs the
    // sound database that the second round's service leaves behind.
    for (int round = 0; round < 3; ++round) {
        // The service must have let go of the file before it is read and overwritten.
        services.reset();
        kept.push_back(damages[round](fileText(databasePath())));
        writeFile(databasePath(), kept.back());
        restart();
        std::string keptAt = databasePath() + ".unreadable";
        // The names run ".unreadable", ".unreadable.2" and ".unreadable.3" for rounds 0, 1 and 2.
        if (round > 0) keptAt.append(".").append(std::to_string(round + 1));
        // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure message, where
        // EXPECT_EQ would print both.
        EXPECT_TRUE(fileText(keptAt) == kept.back()) << "round " << round << " keeps the damaged file";
        signInInteractively();
        // The scores are 70, 71 and 72, so the entry read after the restart can be told from those
        // of the rounds before.
        services->reportScore(70 + round, Board, nullptr);
        services->update(test::Frame);

        restart();
        EXPECT_EQ(request(true), true) << "round " << round;
        const std::vector<LeaderboardEntry> entries = leaderboard();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].score, 70 + round);
    }
    EXPECT_TRUE(fileText(databasePath() + ".unreadable") == kept[0]) << "an earlier damaged file is never replaced";
}

} // namespace
} // namespace engine

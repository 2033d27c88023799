#pragma once
#include "platform/sdk/GameServices.h"
#include "sdk/CallbackQueue.h"
#include "sdk/ServicesStore.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The local game-services SDK: the device's one player account, a sign-in dialog drawn by the app,
/// and the leaderboard kept in "services.db" in the data directory, so scores and the remembered
/// sign-in survive a restart.
///
/// Timing: every completion (sign-in success or failure, score report) happens in the update() after
/// the request, with its state change and its callback together, in the order requested. A silent
/// sign-in is decided in that update. An interactive one first opens the dialog, unless the player is
/// already signed in (success) or an answer was preset; it completes in the update after the answer.
/// Requests made while the dialog is open wait for the same answer; a sign-in that succeeds otherwise
/// meanwhile (a silent one) closes the dialog as a success. Sign-out and the leaderboard
/// screen take effect at once. A sign-out wins over every answer given before it and not yet
/// completed: those requests fail. A dialog open at the sign-out stays open; its answer, given after,
/// counts. Nothing works until the SDK is initialised and activated.
///
/// Every answer comes from the state held here, which the database's own thread only persists (see
/// ServicesStore): a call never waits for SQLite, and what a script sees depends only on its calls and
/// updates. The stored state is read before the constructor returns when the file can be read at once;
/// when another process holds it, it is taken up by the first update after it has been read, and a
/// silent sign-in waits for it (a sign-out or a sign-in meanwhile answers it sooner).
class LocalGameServices final : public GameServices {
public:
    /// The database file's name inside the data directory.
    static constexpr const char* DatabaseFileName = "services.db";

    /// A console that knows one leaderboard, leaderboardId; playerName is the device's account.
    LocalGameServices(const std::string& dataDir, std::string leaderboardId,
                      std::string playerName = deviceAccountName());

    /// The desktop user's name, or "Player" when the environment gives none.
    static std::string deviceAccountName();

    void setDebugLogging(bool enabled) override;
    void initialise(const GameServicesConfiguration& configuration) override;
    void activate() override;
    void authenticate(SignInCallback callback, bool silent) override;
    bool isAuthenticated() const override;
    void signOut() override;
    void reportScore(std::int64_t score, std::string_view leaderboardId, ScoreCallback callback) override;
    void showLeaderboard() override;

    /// Takes up what the database's thread has read, then completes what was requested since the
    /// last update and calls back.
    void update(double realSeconds);
    /// Blocks until the stored state has been read and everything written; the next update takes up
    /// what was read. For tests only: the game never waits for the database.
    void waitUntilStored();

    /// True while the sign-in dialog waits for the player's answer.
    bool pendingSignInDialog() const;
    /// The player's answer to the open sign-in dialog; ignored when none is open.
    void answerSignIn(bool accept);
    /// The answer to the next sign-in dialog that would open, used by that request only; a dialog
    /// already open waits for answerSignIn.
    void presetSignInAnswer(bool accept);

    /// True while the leaderboard screen is open.
    bool leaderboardShowing() const;
    /// The open leaderboard's best scores, highest first.
    const std::vector<LeaderboardEntry>& leaderboardEntries() const;
    /// Closes the leaderboard screen.
    void closeLeaderboard();

    /// True while the dialog or the leaderboard covers the game: input goes to them, not to the game.
    bool blocksInput() const;
    /// Whether a silent sign-in succeeds, as far as it is known yet (from the database or this session).
    std::optional<bool> storedSignIn() const;
    /// Takes that from the caller from now on, never again from the database: a replay gives what the
    /// recorded session had read when.
    void giveStoredSignIn(std::optional<bool> remembered);

    /// The device account's name (shown in the dialog and the leaderboard).
    const std::string& playerName() const;
    /// Whether the SDK's debug logging was switched on.
    bool debugLogging() const;

private:
    bool ready() const;
    void takeUpStored();
    void completeSilentSignIn(int signOutsThen, const SignInCallback& callback);
    void completeSignIn(bool accept, std::vector<SignInCallback> callbacks);
    /// False once the player has signed out since signOutsThen were counted.
    bool noSignOutSince(int signOutsThen) const;
    void signIn();
    void rememberSignIn(bool remembered);

    std::string leaderboardId_;
    std::string playerName_;
    /// Declared after the names it is built from.
    ServicesStore store_;
    bool debugLogging_ = false;
    bool initialised_ = false;
    bool activated_ = false;
    bool signedIn_ = false;
    /// Whether a silent sign-in succeeds; unknown until the store has been read or the player signs in or out.
    std::optional<bool> remembered_;
    bool storedGivenFromOutside_ = false;
    /// Sign-outs so far: an answer counts only if none came between it and its completion.
    int signOuts_ = 0;
    bool dialogOpen_ = false;
    std::vector<SignInCallback> dialogCallbacks_;
    std::optional<bool> presetAnswer_;
    bool leaderboardShowing_ = false;
    /// The leaderboard as stored, with this session's bests.
    std::vector<LeaderboardEntry> board_;
    CallbackQueue completions_;
};

} // namespace engine

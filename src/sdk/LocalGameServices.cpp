/*
 * Acts as a game-services console for a single account, with best scores and the remembered
 * sign-in kept in the database. A sign-in request is either queued straight away in completions_
 * or waits in dialogCallbacks_ for the dialog's answer, and update() then completes the queue in
 * order. Each queued sign-in carries the sign-out count of its posting, which is how a later
 * sign-out makes it fail. Scores are written when reported, and only their callbacks wait.
 */
#include "sdk/LocalGameServices.h"

#include <cstdlib>
#include <utility>

namespace engine {

LocalGameServices::LocalGameServices(const std::string& dataDir, std::string leaderboardId, std::string playerName)
    : database_(dataDir + "/" + DatabaseFileName),
      leaderboardId_(std::move(leaderboardId)),
      playerName_(std::move(playerName)) {}

std::string LocalGameServices::deviceAccountName() {
    // An empty variable counts as missing: with USER empty and USERNAME "sam" the result is "sam".
    for (const char* variable : {"USER", "USERNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "Player";
}

void LocalGameServices::setDebugLogging(bool enabled) { debugLogging_ = enabled; }

void LocalGameServices::initialise(const GameServicesConfiguration&) { initialised_ = true; }

void LocalGameServices::activate() { activated_ = true; }

void LocalGameServices::authenticate(SignInCallback callback, bool silent) {
    if (!ready()) return completeSignIn(false, {std::move(callback)});
    // Checked before the preset answer, which therefore stays available for a later request that
    // does need one.
    if (signedIn_) return completeSignIn(true, {std::move(callback)});
    if (silent) {
        // The store is read when this runs, so a sign-in or sign-out completed in the meantime is
        // taken into account.
        completions_.post([this, signOutsThen = signOuts_, callback = std::move(callback)] {
            const bool remembered = noSignOutSince(signOutsThen) && database_.isRemembered(playerName_);
            if (remembered) signIn();
            if (callback) callback(remembered);
        });
        return;
    }
    if (presetAnswer_) {
        const bool accept = *presetAnswer_;
        presetAnswer_.reset();
        return completeSignIn(accept, {std::move(callback)});
    }
    dialogOpen_ = true;
    dialogCallbacks_.push_back(std::move(callback));
}

bool LocalGameServices::isAuthenticated() const { return signedIn_; }

void LocalGameServices::signOut() {
    signedIn_ = false;
    // Counted even when nobody is signed in, because a sign-in may still be queued and has to
    // fail.
    ++signOuts_;
    database_.setRemembered(playerName_, false);
}

void LocalGameServices::reportScore(std::int64_t score, std::string_view leaderboardId, ScoreCallback callback) {
    // The checks short-circuit, so nothing is stored unless all of them pass. A score below the
    // player's best is still accepted, as the store reports success without changing the row.
    const bool accepted = ready() && signedIn_ && leaderboardId == leaderboardId_ &&
                          database_.submitScore(playerName_, leaderboardId_, score);
    // entries_ is a snapshot, so an open leaderboard has to be read again to show the new score.
    if (accepted && leaderboardShowing_) entries_ = database_.bestScores(leaderboardId_);
    completions_.post([accepted, callback = std::move(callback)] {
        if (callback) callback(accepted);
    });
}

void LocalGameServices::showLeaderboard() {
    if (!ready() || !signedIn_) return;
    entries_ = database_.bestScores(leaderboardId_);
    leaderboardShowing_ = true;
}

void LocalGameServices::update(double) { completions_.runAll(); }

bool LocalGameServices::pendingSignInDialog() const { return dialogOpen_; }

void LocalGameServices::answerSignIn(bool accept) {
    if (!dialogOpen_) return;
    dialogOpen_ = false;
    completeSignIn(accept, std::exchange(dialogCallbacks_, {}));
}

void LocalGameServices::presetSignInAnswer(bool accept) { presetAnswer_ = accept; }

bool LocalGameServices::leaderboardShowing() const { return leaderboardShowing_; }

const std::vector<LeaderboardEntry>& LocalGameServices::leaderboardEntries() const { return entries_; }

void LocalGameServices::closeLeaderboard() { leaderboardShowing_ = false; }

bool LocalGameServices::blocksInput() const { return dialogOpen_ || leaderboardShowing_; }

const std::string& LocalGameServices::playerName() const { return playerName_; }

bool LocalGameServices::debugLogging() const { return debugLogging_; }

bool LocalGameServices::ready() const { return initialised_ && activated_; }

void LocalGameServices::completeSignIn(bool accept, std::vector<SignInCallback> callbacks) {
    // If signOuts_ is 0 here and a sign-out raises it to 1 before the update, the counts differ
    // and even an accepted answer reports false.
    completions_.post([this, accept, signOutsThen = signOuts_, callbacks = std::move(callbacks)] {
        const bool success = accept && noSignOutSince(signOutsThen);
        // State changes before the callbacks run, so a callback asking isAuthenticated() already
        // gets true.
        if (success) signIn();
        for (const SignInCallback& callback : callbacks)
            if (callback) callback(success);
    });
}

bool LocalGameServices::noSignOutSince(int signOutsThen) const { return signOuts_ == signOutsThen; }

void LocalGameServices::signIn() {
    signedIn_ = true;
    database_.setRemembered(playerName_, true);
    // A dialog still open has nothing left to ask.
    if (!dialogOpen_) return;
    dialogOpen_ = false;
    // The list is taken out of the member first, so a callback that adds a new request cannot
    // disturb this loop.
    for (const SignInCallback& callback : std::exchange(dialogCallbacks_, {}))
        if (callback) callback(true);
}

} // namespace engine

/*
 * Answers sign-in, score and leaderboard requests from state held in memory, and passes changes to
 * store_ to be kept. A request settles what it can at once and posts the rest to completions_,
 * which update() runs after taking up whatever the store has read. Queued sign-ins carry the value
 * of signOuts_ from the moment they were posted, so a later sign-out makes them fail. Answers that
 * come from outside are also told to SdkAnswers, which lets a recording hear them.
 */
#include "sdk/LocalGameServices.h"

#include "platform/Log.h"
#include "sdk/SdkAnswers.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace engine {
namespace {

/// Today's local date as YYYY-MM-DD, the date a best score is kept with.
std::string today() {
    const std::time_t now = std::time(nullptr);
    // Ten characters of date and the terminating zero.
    char date[11] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
    return date;
}

} // namespace

LocalGameServices::LocalGameServices(const std::string& dataDir, std::string leaderboardId, std::string playerName)
    : leaderboardId_(std::move(leaderboardId)), playerName_(std::move(playerName)),
      store_(dataDir + "/" + DatabaseFileName, playerName_, leaderboardId_) {
    // Takes what the store has read by now; if that is nothing yet, update() tries again each
    // time.
    takeUpStored();
}

std::string LocalGameServices::deviceAccountName() {
    // USER is tried before USERNAME, and a variable set to an empty text is passed over like an
    // unset one.
    for (const char* variable : {"USER", "USERNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "Player";
}

void LocalGameServices::setDebugLogging(bool enabled) { debugLogging_ = enabled; }

void LocalGameServices::initialise(const GameServicesConfiguration&) { initialised_ = true; }

void LocalGameServices::activate() { activated_ = true; }

void LocalGameServices::authenticate(SignInCallback callback, bool silent) {
    if (!ready()) return completeSignIn(false, {std::move(callback)});
    if (signedIn_) return completeSignIn(true, {std::move(callback)});
    // Tested before the preset answer, so a silent request never uses up an answer meant for the
    // dialog.
    if (silent) {
        completions_.post([this, signOutsThen = signOuts_, callback = std::move(callback)] {
            completeSilentSignIn(signOutsThen, callback);
        });
        return;
    }
    if (presetAnswer_) {
        const bool accept = *presetAnswer_;
        // Cleared before completing, so the next request opens the dialog again.
        presetAnswer_.reset();
        return completeSignIn(accept, {std::move(callback)});
    }
    dialogOpen_ = true;
    dialogCallbacks_.push_back(std::move(callback));
}

bool LocalGameServices::isAuthenticated() const { return signedIn_; }

void LocalGameServices::signOut() {
    signedIn_ = false;
    // Voids the sign-ins still queued: one posted at count 0 finds 1 when it runs, and fails.
    ++signOuts_;
    rememberSignIn(false);
}

void LocalGameServices::reportScore(std::int64_t score, std::string_view leaderboardId, ScoreCallback callback) {
    // Decided at the request, not at the callback: a sign-out before the next update does not turn
    // an accepted score into a refused one.
    const bool accepted = ready() && signedIn_ && leaderboardId == leaderboardId_;
    if (accepted) {
        const LeaderboardEntry entry{playerName_, score, today()};
        // Accepted does not mean kept. With a best of 120, a report of 100 leaves board and store
        // alone, yet its callback gets true.
        if (keepBest(board_, entry)) store_.submitScore(entry);
    }
    completions_.post([accepted, callback = std::move(callback)] {
        if (callback) callback(accepted);
    });
}

void LocalGameServices::showLeaderboard() {
    if (!ready() || !signedIn_) return;
    leaderboardShowing_ = true;
}

void LocalGameServices::update(double) {
    // Must come before the callbacks run, so that a waiting silent sign-in sees in this same
    // update what was just read.
    takeUpStored();
    completions_.runAll();
}

void LocalGameServices::waitUntilStored() { store_.waitUntilStored(); }

bool LocalGameServices::pendingSignInDialog() const { return dialogOpen_; }

void LocalGameServices::answerSignIn(bool accept) {
    if (!dialogOpen_) return;
    SdkAnswers::tell(SdkAnswer::Kind::SignInAnswered, accept);
    dialogOpen_ = false;
    // The callbacks leave the list here, so a dialog opened before this completion runs collects
    // its own and none is called twice.
    completeSignIn(accept, std::exchange(dialogCallbacks_, {}));
}

void LocalGameServices::presetSignInAnswer(bool accept) {
    SdkAnswers::tell(SdkAnswer::Kind::SignInPreset, accept);
    presetAnswer_ = accept;
}

bool LocalGameServices::leaderboardShowing() const { return leaderboardShowing_; }

const std::vector<LeaderboardEntry>& LocalGameServices::leaderboardEntries() const { return board_; }

void LocalGameServices::closeLeaderboard() {
    if (leaderboardShowing_) SdkAnswers::tell(SdkAnswer::Kind::LeaderboardClosed);
    leaderboardShowing_ = false;
}

bool LocalGameServices::blocksInput() const { return dialogOpen_ || leaderboardShowing_; }

const std::string& LocalGameServices::playerName() const { return playerName_; }

bool LocalGameServices::debugLogging() const { return debugLogging_; }

bool LocalGameServices::ready() const { return initialised_ && activated_; }

void LocalGameServices::takeUpStored() {
    for (const std::string& line : store_.takeReports())
        Log::error(line);
    std::optional<ServicesSnapshot> stored = store_.takeSnapshot();
    if (!stored) return;
    // A sign-in or sign-out of this session is newer than what was stored. When the database's
    // thread reads it depends on the disk and on other processes: the answer is told as it is taken
    // up, and a replay gives the recorded one in its place.
    if (!remembered_ && !storedGivenFromOutside_) {
        remembered_ = stored->remembered;
        SdkAnswers::tell(SdkAnswer::Kind::StoredSignIn, *remembered_);
    }
    // The stored scores become the board and the session's are merged in. If the session has 90
    // and the store had 120, 120 stays; if the store had 50, 90 replaces it. Nothing needs writing
    // back, as reportScore already submitted the session's bests.
    const std::vector<LeaderboardEntry> session = std::exchange(board_, std::move(stored->bestScores));
    for (const LeaderboardEntry& entry : session)
        keepBest(board_, entry);
}

void LocalGameServices::completeSilentSignIn(int signOutsThen, const SignInCallback& callback) {
    if (noSignOutSince(signOutsThen) && !remembered_) {
        // Still unknown, so the request queues itself again with its first count, and a sign-out
        // during the wait is still noticed.
        completions_.post([this, signOutsThen, callback] { completeSilentSignIn(signOutsThen, callback); });
        return;
    }
    // The order matters: remembered_ is read only if no sign-out came between, and in that case
    // the check above has ruled out an empty one.
    const bool remembered = noSignOutSince(signOutsThen) && *remembered_;
    if (remembered) signIn();
    if (callback) callback(remembered);
}

void LocalGameServices::completeSignIn(bool accept, std::vector<SignInCallback> callbacks) {
    // Counts from the answer, not from the opening of the dialog, so a sign-out while the dialog
    // was open does not void it.
    completions_.post([this, accept, signOutsThen = signOuts_, callbacks = std::move(callbacks)] {
        const bool success = accept && noSignOutSince(signOutsThen);
        // Done before the callbacks, so they already find isAuthenticated() true.
        if (success) signIn();
        for (const SignInCallback& callback : callbacks)
            if (callback) callback(success);
    });
}

bool LocalGameServices::noSignOutSince(int signOutsThen) const { return signOuts_ == signOutsThen; }

void LocalGameServices::signIn() {
    signedIn_ = true;
    rememberSignIn(true);
    // A dialog still open has nothing left to ask.
    if (!dialogOpen_) return;
    // Closed and emptied before calling back, so a callback that makes a new request cannot change
    // the list being walked.
    dialogOpen_ = false;
    for (const SignInCallback& callback : std::exchange(dialogCallbacks_, {}))
        if (callback) callback(true);
}

std::optional<bool> LocalGameServices::storedSignIn() const { return remembered_; }

void LocalGameServices::giveStoredSignIn(std::optional<bool> remembered) {
    storedGivenFromOutside_ = true;
    remembered_ = remembered;
}

void LocalGameServices::rememberSignIn(bool remembered) {
    // An unknown state equals neither true nor false, so the first sign-in or sign-out is written
    // even before the store has been read.
    if (remembered_ == remembered) return;
    remembered_ = remembered;
    store_.remember(remembered);
}

} // namespace engine

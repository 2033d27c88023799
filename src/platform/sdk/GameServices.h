#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

/// The client configuration handed to GameServices::initialise. A default-built one is the default
/// configuration; the game asks for nothing beyond it.
struct GameServicesConfiguration {};

/// The game-services SDK as the game calls it: sign-in of the local player, a leaderboard of 64-bit
/// scores and its screen. Completion callbacks run later on the main thread, never inside the request.
class GameServices {
public:
    /// Receives whether a sign-in succeeded.
    using SignInCallback = std::function<void(bool success)>;
    /// Receives whether a score report succeeded.
    using ScoreCallback = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    /// Switches the SDK's own debug logging.
    virtual void setDebugLogging(bool enabled) = 0;
    /// Initialises the SDK with a client configuration. Calling it again changes nothing.
    virtual void initialise(const GameServicesConfiguration& configuration) = 0;
    /// Makes this SDK the active social platform. Until it is initialised and active, sign-in and
    /// score reports fail.
    virtual void activate() = 0;

    /// Starts a sign-in. A silent one shows nothing and succeeds only for a player who signed in before
    /// and has not signed out since; an interactive one asks the player.
    virtual void authenticate(SignInCallback callback, bool silent) = 0;
    /// True while the local player is signed in.
    virtual bool isAuthenticated() const = 0;
    /// Signs the local player out at once; a later silent sign-in fails.
    virtual void signOut() = 0;

    /// Reports a score to a leaderboard; fails when not signed in or when the leaderboard is unknown.
    virtual void reportScore(std::int64_t score, std::string_view leaderboardId, ScoreCallback callback) = 0;
    /// Opens the leaderboard screen over the game; does nothing while not signed in.
    virtual void showLeaderboard() = 0;
};

} // namespace engine

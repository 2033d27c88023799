#pragma once
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// One answer the SDKs get from outside the game: the player on their screens, a script, the device,
/// or the services database as it is read. What a session's recording keeps and a replay gives again.
/// A new kind is a kind here, a case in LocalSdks::give, and a line in the replay's coding.
struct SdkAnswer {
    enum class Kind : uint8_t {
        AdClosed,          ///< the advertisement on screen was closed
        SignInAnswered,    ///< the sign-in dialog was answered: yes to accept
        SignInPreset,      ///< the answer to the next sign-in dialog: yes to accept
        LeaderboardClosed, ///< the leaderboard screen was closed
        WindowVisible,     ///< the window was shown again (yes) or hidden
        InterstitialFill,  ///< whether an interstitial advertisement is there to give
        RewardedFill,      ///< whether a rewarded advertisement is there to give
        StoredSignIn,      ///< the database was read: yes when a silent sign-in succeeds
    };
    Kind kind = Kind::AdClosed;
    bool yes = true;
};

/// Where the SDKs tell the answers they take, as they take them: nobody listens but a recording.
class SdkAnswers {
public:
    /// Hears every answer from now on; empty for none.
    static void setListener(std::function<void(const SdkAnswer&)> listener) { listener_ = std::move(listener); }
    /// Told by an SDK as an answer takes effect.
    static void tell(SdkAnswer::Kind kind, bool yes = true) {
        if (listener_) listener_({kind, yes});
    }

private:
    static inline std::function<void(const SdkAnswer&)> listener_;
};

} // namespace engine

/*
 * Runs the advertising, game-services and social SDKs as one: installed together, updated in a
 * fixed order and asked together what covers the game. Recorded answers come in through give(),
 * which hands each kind to the SDK it belongs to.
 */
#include "sdk/LocalSdks.h"

#include "platform/sdk/Sdk.h"

#include <utility>

namespace engine {

// services is declared before settings_ and so built first: it reads the leaderboard's id before
// the settings are moved away.
LocalSdks::LocalSdks(Settings settings, const std::string& dataDir)
    : services(dataDir, settings.leaderboardId()), settings_(std::move(settings)) {}

LocalSdks::~LocalSdks() {
    // Another set may have been installed since; it is left in place.
    if (installed_ && &Sdk::ads() == &ads) Sdk::reset();
}

void LocalSdks::install() {
    Sdk::install(ads, services, social);
    Sdk::installSettings(settings_);
    installed_ = true;
}

void LocalSdks::update(double realSeconds) {
    ads.update(realSeconds);
    services.update(realSeconds);
    social.update(realSeconds);
}

bool LocalSdks::blocksInput() const { return !overlayShown().empty(); }

std::string_view LocalSdks::overlayShown() const {
    // The order decides which name is given when several are open: an advertisement hides the
    // other two.
    if (ads.blocksInput()) return "the advertisement";
    if (services.pendingSignInDialog()) return "the sign-in dialog";
    if (services.leaderboardShowing()) return "the leaderboard";
    return {};
}

void LocalSdks::give(const SdkAnswer& answer) {
    switch (answer.kind) {
    case SdkAnswer::Kind::AdClosed:
        ads.close();
        break;
    case SdkAnswer::Kind::SignInAnswered:
        services.answerSignIn(answer.yes);
        break;
    case SdkAnswer::Kind::SignInPreset:
        services.presetSignInAnswer(answer.yes);
        break;
    case SdkAnswer::Kind::LeaderboardClosed:
        services.closeLeaderboard();
        break;
    case SdkAnswer::Kind::WindowVisible:
        social.setWindowVisible(answer.yes);
        break;
    case SdkAnswer::Kind::InterstitialFill:
        ads.setInterstitialFill(answer.yes);
        break;
    case SdkAnswer::Kind::RewardedFill:
        ads.setRewardedFill(answer.yes);
        break;
    case SdkAnswer::Kind::StoredSignIn:
        services.giveStoredSignIn(answer.yes);
        break;
    }
}

} // namespace engine

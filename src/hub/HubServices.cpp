// The hub's two outside services: sign-in and the distance leaderboard on the game-services SDK, and
// the interstitial and rewarded advertisements on the ad SDK.
#include "audio/SoundSFX.h"
#include "hub/HubController.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "startup/AdEventListener.h"
#include "startup/RecordPost.h"

namespace {

/// What a rewarded advertisement pays, at once, whatever its outcome.
constexpr int kRewardedSouls = 150;

} // namespace

void HubController::SetUpServices() {
    engine::Sdk::ads().setListenerObject(AdEventListener::objectName);
    // Waits such as the half second in ShowInter count scaled time, so a scale of 0 carried into
    // the hub would keep them from ending.
    engine::Time::timeScale = 1;
    engine::GameServices& services = engine::Sdk::services();
    const engine::GameServicesConfiguration configuration;
    services.setDebugLogging(true);
    services.initialise(configuration);
    services.activate();
}

void HubController::SignInAtLaunch() {
    engine::GameServices& services = engine::Sdk::services();
    // signIn comes from the working copy here, so a player who was signed in when it was last
    // saved is signed in again without pressing the button.
    if (signIn) services.authenticate(&HubController::SignInCallback, true);
    if (CompletedTutorial) return;
    // A new player starts signed out, and is asked once.
    if (services.isAuthenticated())
        services.signOut();
    else
        services.authenticate(&HubController::SignInCallback, false);
}

void HubController::SignInCallback(bool success) {
    engine::Log::info(success ? "(Duskvale) Signed in!" : "(Duskvale) Sign-in failed...");
}

void HubController::PostRecord() {
    if (!scoreReported_) scoreReported_ = leaderboard::logReportAnswer;
    leaderboard::postRecord(record, scoreReported_);
}

void HubController::GoogleSign() {
    engine::GameServices& services = engine::Sdk::services();
    const bool authenticated = services.isAuthenticated();
    // Acts only when the flag and the service agree. If they differ, a press does nothing until
    // ShowSignInButton has copied the service's state into signIn.
    if (!signIn && !authenticated) {
        services.authenticate(&HubController::SignInCallback, false);
        // Set before the answer arrives, and SignInCallback never corrects it; after a failed
        // request the next ShowSignInButton puts it back to false.
        signIn = true;
    } else if (signIn && authenticated) {
        services.signOut();
        signIn = false;
    }
}

void HubController::ShowSignInButton() {
    // The service's state overwrites the working copy's field, so this value is also what
    // saveplayer stores and SignInAtLaunch later reads.
    signIn = engine::Sdk::services().isAuthenticated();
    SetSprite(GoogleSignButton, signIn ? Out : In);
}

void HubController::Leaderboard() {
    SoundSFX::PlaySound("Leaderboard");
    engine::GameServices& services = engine::Sdk::services();
    if (services.isAuthenticated()) services.showLeaderboard();
}

void HubController::PreloadInterstitial() {
    engine::Advertising& ads = engine::Sdk::ads();
    if (!ads.isInterstitialPreloaded() && CompletedTutorial) ads.preloadInterstitial();
}

// The rewarded advertisement is requested about 1.5 s after this routine starts, 0.5 s here and 1
// s in LoadAd, whether or not an interstitial was shown.
engine::Routine HubController::ShowInter() {
    co_await engine::WaitSeconds{0.5f};
    engine::Advertising& ads = engine::Sdk::ads();
    if (ads.isInterstitialPreloaded() && CompletedTutorial) ads.showInterstitial();
    startRoutine(LoadAd());
}

engine::Routine HubController::LoadAd() {
    co_await engine::WaitSeconds{1};
    LoadRewardedIfNone();
}

void HubController::LoadRewardedIfNone() {
    engine::Advertising& ads = engine::Sdk::ads();
    if (!ads.isRewardedReady() && CompletedTutorial) ads.loadRewarded();
}

void HubController::ShowRewardAd() { Show(RewardAd, engine::Sdk::ads().isRewardedReady()); }

void HubController::WatchAdForSoul() {
    engine::Advertising& ads = engine::Sdk::ads();
    if (!ads.isRewardedReady()) return;
    ads.showRewarded();
    // The sum stops at the type's largest value instead of overflowing into a negative count: 100
    // souls become 250, while a count already at the limit stays there.
    Coins = engine::saturatingAdd(Coins, kRewardedSouls);
    startRoutine(LoadAd());
}

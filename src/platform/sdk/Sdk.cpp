/*
 * Holds the SDK implementations and settings that the game reaches through Sdk. One shared state
 * starts with pointers to its own do-nothing objects, so callers get a usable reference before
 * anything is installed. Installing redirects the pointers, and resetting turns them back.
 */
#include "platform/sdk/Sdk.h"

#include <utility>

namespace engine {
namespace {

// Never reports an advertisement as ready, so a caller that asks first has nothing to show.
class NoAdvertising final : public Advertising {
public:
    void setKey(std::string_view) override {}
    void initialise() override {}
    void setUserConsent(std::string_view) override {}
    void setListenerObject(std::string_view) override {}
    bool isInterstitialPreloaded() const override { return false; }
    void preloadInterstitial() override {}
    void showInterstitial() override {}
    bool isRewardedReady() const override { return false; }
    void loadRewarded() override {}
    void showRewarded() override {}
};

class NoGameServices final : public GameServices {
public:
    void setDebugLogging(bool) override {}
    void initialise(const GameServicesConfiguration&) override {}
    void activate() override {}
    // The callback is dropped uncalled, so a caller must not wait for an answer to go on.
    void authenticate(SignInCallback, bool) override {}
    bool isAuthenticated() const override { return false; }
    void signOut() override {}
    void reportScore(std::int64_t, std::string_view, ScoreCallback) override {}
    void showLeaderboard() override {}
};

class NoSocial final : public Social {
public:
    bool isInitialised() const override { return false; }
    void activateApp() override {}
    void initialise(InitCallback, VisibilityCallback) override {}
};

// The do-nothing objects are members, so they live as long as the pointers that fall back to them.
struct Installed {
    NoAdvertising noAds;
    NoGameServices noServices;
    NoSocial noSocial;
    Advertising* ads = &noAds;
    GameServices* services = &noServices;
    Social* social = &noSocial;
    Settings settings;
};

Installed& installed() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static Installed state;
    return state;
}

} // namespace

Advertising& Sdk::ads() { return *installed().ads; }
GameServices& Sdk::services() { return *installed().services; }
Social& Sdk::social() { return *installed().social; }
const Settings& Sdk::settings() { return installed().settings; }

// Only addresses are stored, and the settings stay as they are. A reference fetched earlier still
// leads to the previous implementation.
void Sdk::install(Advertising& ads, GameServices& services, Social& social) {
    Installed& state = installed();
    state.ads = &ads;
    state.services = &services;
    state.social = &social;
}

void Sdk::installSettings(Settings settings) { installed().settings = std::move(settings); }

// Installed objects are let go, not destroyed; their owner may end them once this has returned.
void Sdk::reset() {
    Installed& state = installed();
    state.ads = &state.noAds;
    state.services = &state.noServices;
    state.social = &state.noSocial;
    state.settings = Settings();
}

} // namespace engine

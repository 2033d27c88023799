#pragma once
#include "platform/sdk/Advertising.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/Settings.h"
#include "platform/sdk/Social.h"

namespace engine {

/// Where game code finds the SDKs and their settings. The app installs its implementations before the
/// first scene loads; until then (and after reset) the SDKs ignore every request, report nothing ready,
/// nobody signed in, never call back, and the settings are the defaults.
class Sdk {
public:
    /// The advertising SDK.
    static Advertising& ads();
    /// The game-services SDK.
    static GameServices& services();
    /// The social SDK.
    static Social& social();
    /// The SDK settings (ad key, leaderboard identifier).
    static const Settings& settings();

    /// Hands out these implementations from now on; the caller keeps them alive until reset.
    static void install(Advertising& ads, GameServices& services, Social& social);
    /// Hands out these settings from now on.
    static void installSettings(Settings settings);
    /// Back to the do-nothing SDKs and the default settings.
    static void reset();
};

} // namespace engine

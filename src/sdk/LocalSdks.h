#pragma once
#include "platform/sdk/Settings.h"
#include "sdk/LocalAdvertising.h"
#include "sdk/LocalGameServices.h"
#include "sdk/LocalSocial.h"
#include "sdk/SdkAnswers.h"

#include <string>
#include <string_view>

namespace engine {

/// The three local SDKs as the desktop build and the headless runner own them: built from the settings,
/// installed for game code, updated once per frame with the frame's real duration.
class LocalSdks {
public:
    /// SDKs whose store lives in dataDir, with the leaderboard of settings.
    LocalSdks(Settings settings, const std::string& dataDir);
    /// Puts the do-nothing SDKs back if these are installed.
    ~LocalSdks();
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

    /// Makes these SDKs and the settings the ones game code reaches through Sdk.
    void install();
    /// Advances every SDK by a frame's real duration and delivers their callbacks, ads first.
    void update(double realSeconds);
    /// True while an advertisement, the sign-in dialog or the leaderboard covers the game.
    bool blocksInput() const;
    /// What covers the game and takes its input, as a player would name it ("the advertisement",
    /// "the sign-in dialog", "the leaderboard"); empty when nothing does.
    std::string_view overlayShown() const;
    /// Gives an answer again, as the player or the device gave it (a replay).
    void give(const SdkAnswer& answer);

    /// The advertising SDK.
    LocalAdvertising ads;
    /// The game-services SDK.
    LocalGameServices services;
    /// The social SDK.
    LocalSocial social;

private:
    Settings settings_;
    bool installed_ = false;
};

} // namespace engine

#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine {

/// The two values the SDKs are given: the advertising key and the leaderboard identifier.
/// Each comes from the environment if set there (DUSKVALE_AD_KEY, DUSKVALE_LEADERBOARD_ID), else from
/// "settings.ini" in the data directory (ad_key=..., leaderboard_id=...), else from the defaults of a
/// fresh machine. Empty values count as unset. Nothing here is ever logged.
class Settings {
public:
    /// The settings file's name inside the data directory.
    static constexpr std::string_view FileName = "settings.ini";

    /// The defaults: a development ad key and the local leaderboard.
    Settings();

    /// The defaults, overridden by the settings file in dataDir (if any), overridden by the environment.
    static Settings load(const std::string& dataDir);

    /// Applies "key=value" lines over the current values; text from a '#' to the line's end is a comment,
    /// blanks around keys and values are dropped, unknown keys and lines without '=' are ignored.
    void applyFileText(std::string_view text);
    /// Applies the environment variables that are set to a non-empty value.
    void applyEnvironment();

    /// The advertising SDK key.
    const std::string& adKey() const { return values_[0]; }
    /// The leaderboard that holds the best distance.
    const std::string& leaderboardId() const { return values_[1]; }

private:
    std::array<std::string, 2> values_;
};

} // namespace engine

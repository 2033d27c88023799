/*
 * Covers how Settings::load picks the ad key and the leaderboard id, and that the key stays out of
 * the log. The table test writes an optional settings file, sets or clears two environment
 * variables, loads, and compares both values. The secrecy test loads a recognisable key, takes a
 * local advertisement from key to close, and searches the log lines for it.
 */
#include "platform/sdk/Settings.h"

#include "SdkTestSupport.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "sdk/LocalAdvertising.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace engine {
namespace {

/// Sets an environment variable for the test's duration.
class ScopedEnv {
public:
    // No value means the variable is removed, so one set in the shell that runs the tests cannot
    // change a case. An empty string is different: the variable exists but holds nothing.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Leaves the variable unset, whatever it held before the test.
    ~ScopedEnv() { ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Kept as a pointer, so the name must outlive this object; the tests pass string literals.
    const char* name_;
};

// The unnamed stream is closed at the end of the statement, so the text is on disk before the
// caller loads it.
void writeSettingsFile(const std::string& dataDir, const std::string& text) {
    std::ofstream(dataDir + "/settings.ini") << text;
}

struct PrecedenceCase {
    const char* name;
    friend void PrintTo(const PrecedenceCase& c, std::ostream* out) { *out << c.name; }
    std::optional<std::string> fileText;
    std::optional<std::string> adKeyEnv;
    std::optional<std::string> leaderboardEnv;
    std::string adKey;
    std::string leaderboardId;
};

// The two settings are resolved separately. In EmptyValuesCountAsUnset the file's empty ad_key
// falls through to the default, while the empty leaderboard variable falls through to the file's
// file_board.
const PrecedenceCase PrecedenceCases[] = {
    {"DefaultsOnAFreshMachine", std::nullopt, std::nullopt, std::nullopt, "duskvale-local-dev",
     "duskvale_best_distance"},
    {"FileOverDefault", "# house settings\r\n ad_key = file-key \r\nleaderboard_id=file_board\n", std::nullopt,
     std::nullopt, "file-key", "file_board"},
    {"EnvironmentOverFile", "ad_key=file-key\nleaderboard_id=file_board\n", "env-key", "env_board", "env-key",
     "env_board"},
    {"EmptyValuesCountAsUnset", "ad_key=\nleaderboard_id=file_board\n", std::nullopt, "", "duskvale-local-dev",
     "file_board"},
    {"CommentsUnknownKeysAndBrokenLinesIgnored",
     "#ad_key=commented\nad_key=kept # note\nvolume=3\nleaderboard_id\nad_key\n", std::nullopt, std::nullopt, "kept",
     "duskvale_best_distance"},
};

struct SettingsPrecedence : ::testing::TestWithParam<PrecedenceCase> {};

TEST_P(SettingsPrecedence, EnvironmentBeatsFileBeatsDefault) {
    const PrecedenceCase& c = GetParam();
    test::TempDataDir dataDir;
    if (c.fileText) writeSettingsFile(dataDir.path(), *c.fileText);
    const ScopedEnv adKey("DUSKVALE_AD_KEY", c.adKeyEnv);
    const ScopedEnv board("DUSKVALE_LEADERBOARD_ID", c.leaderboardEnv);

    const Settings settings = Settings::load(dataDir.path());
    EXPECT_EQ(settings.adKey(), c.adKey);
    EXPECT_EQ(settings.leaderboardId(), c.leaderboardId);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPrecedence, ::testing::ValuesIn(PrecedenceCases), test::CaseName());

TEST(SettingsSecrecy, TheAdKeyNeverReachesTheLog) {
    test::TempDataDir dataDir;
    Storage::setPersistentDataPath(dataDir.path());
    Log::clear();
    const std::string key = "Secret_Ad-Key_0123456789";
    writeSettingsFile(dataDir.path(), "ad_key=" + key + "\nleaderboard_id=duskvale_best_distance\n");
    const Settings settings = Settings::load(dataDir.path());
    // Stops here if the key was not loaded, since the search below would then pass without proving
    // anything.
    ASSERT_EQ(settings.adKey(), key);

    LocalAdvertising ads({0.0, 0.0});
    ads.setKey(settings.adKey());
    ads.initialise();
    ads.setListenerObject("AdEventListener");
    ads.preloadInterstitial();
    ads.update(test::Frame);
    ads.showInterstitial();
    ads.update(test::Frame);
    ads.close();
    ads.update(test::Frame);
    for (const std::string& line : Log::lines())
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    Log::clear();
}

} // namespace
} // namespace engine

/*
 * Settles the two SDK strings by writing over the same values_ slots in rising priority: defaults
 * in the constructor, then the file, then the environment. One row of Keys serves a slot in all
 * three steps, so the row order must match the accessors' indexes. load runs the steps in that
 * order; swapping the last two would let the file beat the environment.
 */
#include "platform/sdk/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct SettingKey {
    std::string_view fileKey;
    const char* environmentName;
    std::string_view defaultValue;
};

// Indexed like Settings::values_.
constexpr std::array<SettingKey, 2> Keys{{
    {"ad_key", "DUSKVALE_AD_KEY", "duskvale-local-dev"},
    {"leaderboard_id", "DUSKVALE_LEADERBOARD_ID", "duskvale_best_distance"},
}};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // All-blank text must leave here, as substr throws when its start is npos.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

} // namespace

Settings::Settings() {
    for (size_t i = 0; i < Keys.size(); ++i) values_[i] = std::string(Keys[i].defaultValue);
}

Settings Settings::load(const std::string& dataDir) {
    Settings settings;
    std::ifstream file(dataDir + "/" + std::string(FileName));
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        settings.applyFileText(text.str());
    }
    settings.applyEnvironment();
    return settings;
}

void Settings::applyFileText(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        // The cut comes before the split, so a value cannot hold '#': ad_key=a#b gives "a".
        line = line.substr(0, line.find('#'));
        // Only the first '=' splits, so ad_key=a=b gives "a=b".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (value.empty()) continue;
        for (size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i].fileKey == key) values_[i] = std::string(value);
    }
}

void Settings::applyEnvironment() {
    for (size_t i = 0; i < Keys.size(); ++i) {
        const char* value = std::getenv(Keys[i].environmentName);
        if (value && *value) values_[i] = value;
    }
}

} // namespace engine

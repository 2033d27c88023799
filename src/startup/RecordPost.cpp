/*
 * Sends a finished record to the leaderboard if the player is signed in and the number is finite;
 * the outcome comes later through the callback.
 */
#include "startup/RecordPost.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/sdk/Sdk.h"

#include <cmath>
#include <string>
#include <utility>

namespace leaderboard {

bool postRecord(float record, engine::GameServices::ScoreCallback answer) {
    engine::GameServices& services = engine::Sdk::services();
    // On this path answer is dropped without being called, so the caller learns of it from the
    // false alone.
    if (!services.isAuthenticated() || !std::isfinite(record)) return false;
    services.reportScore(engine::roundToInt64(record), engine::Sdk::settings().leaderboardId(), std::move(answer));
    return true;
}

void logReportAnswer(bool success) {
    engine::Log::info(std::string("(Duskvale) Leaderboad update success: ") + (success ? "True" : "False"));
}

} // namespace leaderboard

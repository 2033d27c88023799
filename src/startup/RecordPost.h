#pragma once
#include "platform/sdk/GameServices.h"

/// How the best distance reaches the leaderboard, the same from the end of a run and from the hub.
namespace leaderboard {

/// Posts record as the leaderboard's 64-bit score, rounded to the nearest whole number with halves to
/// the even neighbour, while the local player is signed in. A record no run can set (NaN or an infinity,
/// from an edited save) is not posted. The answer may come after the caller's scene is gone: answer
/// must touch nothing of it. True when a report went out.
bool postRecord(float record, engine::GameServices::ScoreCallback answer);

/// Writes the log line of a score report's answer.
void logReportAnswer(bool success);

} // namespace leaderboard

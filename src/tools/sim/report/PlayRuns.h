#pragma once
#include "tools/sim/report/RunPlan.h"

#include <optional>
#include <vector>

namespace report {

/// Plays each run from a new player's progress in an app of its own, in a process of its own, seeded
/// with the run's seed, so that a run comes out the same whatever was played before it. None when a
/// run could not be played.
std::optional<std::vector<PlayedRun>> playRuns(const Plan& plan, const std::vector<PlannedRun>& runs);

} // namespace report

#pragma once
#include "tools/sim/report/Json.h"
#include "tools/sim/report/RunPlan.h"

#include <vector>

namespace report {

/// Every figure of the report, from its plan and all its runs (in any order): for each skill, the
/// runs' distance, duration, souls per minute, ends, revives, buffs and pet abilities, overall and per
/// pet, scythe and theme, their histograms, and the economy a player of that skill meets. The same runs
/// give the same figures, whichever processes played them.
Json figuresOf(const Plan& plan, std::vector<PlayedRun> runs);

/// The report's figures file in its directory.
inline constexpr const char* kFiguresFile = "figures.json";

} // namespace report

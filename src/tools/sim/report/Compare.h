#pragma once
#include "tools/sim/report/Json.h"

#include <string>

namespace report {

/// What changed between two reports' figures, skill by skill: each overall mean and share, old and new,
/// and whether the change is beyond the noise of the run counts (more than three standard errors of
/// the difference). A line per figure; the changed ones are marked.
std::string compare(const Json& older, const Json& newer);

} // namespace report

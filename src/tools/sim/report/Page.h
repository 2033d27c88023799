#pragma once
#include "tools/sim/report/Json.h"

#include <string>

namespace report {

/// The report's page for the people who tune the game: its plots and tables, all drawn from the figures
/// alone; `comparison` (empty for none) is laid under them as it stands.
std::string pageOf(const Json& figures, const std::string& comparison);

} // namespace report

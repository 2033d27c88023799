#pragma once
#include "app/Options.h"

#include <ostream>

namespace report {

/// The balance report as the command line asks for it (made in report/, above the runner, whose
/// autopilot it drives; declared here so that the runner's program can hand over to it): the autopilot's runs played in
/// this process
/// (--report), over --jobs processes, one slice of them (--shard), or the slices of other processes
/// put together (--merge); then the figures, the page and, with --compare, what changed. Says on `out`
/// how long the runs took; files never carry a wall-clock figure, so that the same runs give the
/// same bytes. Returns the exit status.
int makeReport(const app::Options& options, std::ostream& out);

} // namespace report

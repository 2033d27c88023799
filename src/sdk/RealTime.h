#pragma once

namespace engine {

/// True once elapsed, a sum of frame durations in real seconds, has reached target. Such sums drift
/// below the round figure they should reach (thirty frames of 1/60 s fall short of 0.5), so a hair's
/// tolerance keeps whole-frame delays exact.
inline bool hasReached(double elapsed, double target) { return elapsed + 1e-9 >= target; }

} // namespace engine

#include "desktop/app/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace desktop {

float FrameClock::step(double realSeconds) {
    const double owed = realSeconds - given_;
    float step = float(period_);
    if (std::fabs(owed - period_) > kTolerance) step = float(std::clamp(std::floor(owed * 1000) / 1000, 0.0, kLongest));
    // A stall's time beyond the longest step is let go, not owed.
    given_ = std::max(given_ + double(step), realSeconds - kTolerance - period_);
    return step;
}

} // namespace desktop

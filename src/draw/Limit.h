#pragma once
#include <algorithm>
#include <cmath>

namespace draw {

/// v limited to [low, high].
constexpr float limit(float v, float low, float high) { return std::min(std::max(v, low), high); }

/// max(v, 0) with no branch. The compiler is free to turn std::max into a jump, and per-pixel jumps that
/// flip along every edge mispredict; this stays an add and a mask. Exact.
inline float positivePart(float v) { return 0.5f * (v + std::abs(v)); }

/// v limited to [0, 1] with no branch (within a rounding step of the exact value).
inline float unitLimit(float v) { return 1.0f - positivePart(1.0f - positivePart(v)); }

} // namespace draw

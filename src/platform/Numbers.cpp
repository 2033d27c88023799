#include "platform/Numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

float roundHalfEven(float value) {
    if (!std::isfinite(value)) return value;
    const float floor = std::floor(value);
    const float diff = value - floor;
    if (diff < 0.5f) return floor;
    if (diff > 0.5f) return floor + 1.0f;
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

namespace {

/// A float converts to Int only below 2^digits and at or above -2^digits; both bounds are exact floats.
template <class Int> Int roundClamped(float value) {
    const float rounded = roundHalfEven(value);
    if (std::isnan(rounded)) return 0;
    const float bound = std::ldexp(1.0f, std::numeric_limits<Int>::digits);
    if (rounded >= bound) return std::numeric_limits<Int>::max();
    if (rounded < -bound) return std::numeric_limits<Int>::min();
    return static_cast<Int>(rounded);
}

} // namespace

int roundToInt(float value) { return roundClamped<int>(value); }

std::int64_t roundToInt64(float value) { return roundClamped<std::int64_t>(value); }

int saturatingAdd(int a, int b) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    if (b > 0 && a > most - b) return most;
    if (b < 0 && a < least - b) return least;
    return a + b;
}

std::string formatInt(int value) { return std::to_string(value); }

std::string formatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7G", double(value));
    std::string text = buffer;
    // printf writes "E+7" as "E+07" already; it only needs its exponent kept to at least two digits,
    // which it does, so the text is final.
    if (text == "-0") return "-0";
    return text;
}

} // namespace engine

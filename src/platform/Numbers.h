#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Float to int, to the nearest integer with halves to the even neighbour (1.5 -> 2, 2.5 -> 2).
/// Held at the int limits beyond them; NaN gives 0.
int roundToInt(float value);
/// The same rounding to a 64-bit integer, held at its limits; NaN gives 0. Check isfinite first
/// where an infinity must not pass for the largest value.
std::int64_t roundToInt64(float value);
/// The same rounding, kept as a float (for values that stay floats, like a distance).
float roundHalfEven(float value);
/// a + b, held at the int limits instead of overflowing. For every counter the game adds to: a save
/// file may hold any int, and earning must never wrap a purse round to a debt.
int saturatingAdd(int a, int b);
/// An int in plain decimal digits.
std::string formatInt(int value);
/// A float in the general format: up to 7 significant digits, no trailing zeros, and the exponent
/// form ("1.234568E+07") only where 7 digits in fixed form cannot hold the value.
std::string formatGeneral(float value);

} // namespace engine

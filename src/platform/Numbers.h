#pragma once
#include <string>

namespace engine {

/// Float to int, to the nearest integer with halves to the even neighbour (1.5 -> 2, 2.5 -> 2).
int roundToInt(float value);
/// The same rounding, kept as a float (for values that stay floats, like a distance).
float roundHalfEven(float value);
/// An int in plain decimal digits.
std::string formatInt(int value);
/// A float in the general format: up to 7 significant digits, no trailing zeros, and the exponent
/// form ("1.234568E+07") only where 7 digits in fixed form cannot hold the value.
std::string formatGeneral(float value);

} // namespace engine

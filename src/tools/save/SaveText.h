#pragma once
#include "progress/PlayerData.h"

#include <string>
#include <string_view>

/// How floats are written as text.
enum class FloatForm {
    shortest, ///< the shortest decimal that reads back to the same value
    bits,     ///< "0x" and the 8 upper-case hex digits of the IEEE 754 bits, exact even for NaN payloads
};

/// The record as "name=value" lines in file order.
std::string formatSavedFields(const PlayerData& data, FloatForm form);

/// Reads "name=value" lines (floats in either form; blank lines and lines starting with '#' ignored)
/// into out, every field not given being zero or false. On a bad line returns false, leaves out
/// untouched and sets error to a message that starts with "line N: ".
bool parseSavedFields(std::string_view text, PlayerData& out, std::string& error);

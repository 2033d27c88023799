/*
 * Writes a player record as name=value lines and reads it back. Both directions walk the fields
 * with forEachSavedField, and overloads of appendValue, parseValue and typeName are picked by the
 * field's type, so a field of another type may need its own. Reading fills a scratch record line
 * by line and hands it over only when the last line has passed. The error text doubles as the
 * failure flag and must be empty before a line is read.
 */
#include "SaveText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace {

void appendValue(std::string& out, bool value, FloatForm) { out += value ? "true" : "false"; }

void appendValue(std::string& out, int32_t value, FloatForm) { out += std::to_string(value); }

void appendValue(std::string& out, float value, FloatForm form) {
    char text[32];
    if (form == FloatForm::bits) {
        std::snprintf(text, sizeof text, "0x%08X", unsigned(std::bit_cast<uint32_t>(value)));
        out += text;
        return;
    }
    // to_chars writes no terminating zero, so the text is appended up to result.ptr.
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

// The argument only picks the overload; its value is not used.
const char* typeName(bool) { return "bool"; }
const char* typeName(int32_t) { return "int"; }
const char* typeName(float) { return "float"; }

bool parseValue(std::string_view text, bool& out) {
    if (text == "true")
        out = true;
    else if (text == "false")
        out = false;
    else
        return false;
    return true;
}

// The number must fill the text: "12x", empty text and an out-of-range value fail. After "12x" out
// already holds 12, so callers must not use it on failure. format passes on the base for integers
// or the chars_format for floats.
bool parseWhole(std::string_view text, auto& out, auto... format) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, out, format...);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool parseValue(std::string_view text, int32_t& out) { return parseWhole(text, out, 10); }

bool parseValue(std::string_view text, float& out) {
    constexpr std::size_t hexDigits = 8;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        uint32_t bits = 0;
        text.remove_prefix(2);
        // Exactly eight digits are asked for, so "0x1" is refused rather than read as a tiny
        // float.
        if (text.size() != hexDigits || !parseWhole(text, bits, 16)) return false;
        out = std::bit_cast<float>(bits);
        return true;
    }
    return parseWhole(text, out, std::chars_format::general);
}

std::string_view trim(std::string_view text) {
    // The carriage return is a blank here so that lines with Windows endings parse.
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// "line N: " and the parts in order. They are appended one by one: GCC 12 at -O3 misreads
/// `"'" + std::string(...)` as an overlapping copy (-Wrestrict) and fails the Release build.
std::string lineError(int line, std::initializer_list<std::string_view> parts) {
    std::string message = "line ";
    message += std::to_string(line);
    message += ": ";
    for (const std::string_view part : parts)
        message += part;
    return message;
}

/// Reads one "name=value" line into record; firstLines remembers where each field was given.
bool parseLine(std::string_view line, int lineNumber, PlayerData& record, std::array<int, savedFieldCount>& firstLines,
               std::string& error) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        error = lineError(lineNumber, {"expected name=value"});
        return false;
    }
    const std::string_view name = trim(line.substr(0, equals));
    const std::string_view value = trim(line.substr(equals + 1));
    std::size_t index = 0;
    bool found = false;
    forEachSavedField(record, [&](std::string_view fieldName, auto& field) {
        // The walk goes on after a match, so index is right only inside the matching call, where
        // it counts the fields passed before it.
        if (found || fieldName != name) {
            ++index;
            return;
        }
        found = true;
        // Lines are numbered from 1, so 0 marks a field not given yet.
        if (firstLines[index] != 0) {
            error =
                lineError(lineNumber, {"'", name, "' was already given on line ", std::to_string(firstLines[index])});
        } else if (!parseValue(value, field)) {
            error =
                lineError(lineNumber, {"'", value, "' is not a valid ", typeName(field), " value for '", name, "'"});
        }
        firstLines[index] = lineNumber;
    });
    if (!found) error = lineError(lineNumber, {"unknown field '", name, "'"});
    return error.empty();
}

} // namespace

std::string formatSavedFields(const PlayerData& data, FloatForm form) {
    std::string out;
    forEachSavedField(data, [&](std::string_view name, const auto& value) {
        out += name;
        out += '=';
        appendValue(out, value, form);
        out += '\n';
    });
    return out;
}

bool parseSavedFields(std::string_view text, PlayerData& out, std::string& error) {
    PlayerData record;
    std::array<int, savedFieldCount> firstLines{};
    error.clear();
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // A last line without a newline gives npos, and npos + 1 would wrap to 0, remove nothing
        // and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before the skip below, so blank and comment lines keep message numbers in step
        // with the text.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        if (!parseLine(line, lineNumber, record, firstLines, error)) return false;
    }
    out = record;
    return true;
}

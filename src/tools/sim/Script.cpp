/*
 * Reads script text, cuts it into commands, and turns operators and values into a form that can be
 * compared. Names and argument counts are left to whoever runs the commands, while the line number
 * and text are kept for its messages. Parsing keeps no state between calls.
 */
#include "tools/sim/Script.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace sim {

ParsedScript parseScript(const std::string& source) {
    ParsedScript script;
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Files with Windows line ends leave a carriage return, which would otherwise stick to the
        // last argument.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Without a '#' the search gives npos and the whole line is kept. A '#' within an argument
        // cuts the line too.
        std::string text = raw.substr(0, raw.find('#'));
        const size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
        Command command;
        command.line = number;
        command.text = text;
        std::istringstream words(text);
        words >> command.name;
        // The text has no leading blanks, so the name's length is where it ends. For "expect-log a
        // b" the rest is "a  b" with both spaces, while the arguments are "a" and "b".
        const size_t restAt = text.find_first_not_of(" \t", command.name.size());
        command.rest = restAt == std::string::npos ? "" : text.substr(restAt);
        for (std::string word; words >> word;)
            command.args.push_back(word);
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::optional<Compare> parseCompare(const std::string& op) {
    if (op == "==") return Compare::Equal;
    if (op == "!=") return Compare::NotEqual;
    if (op == "<") return Compare::Less;
    if (op == "<=") return Compare::LessEqual;
    if (op == ">") return Compare::Greater;
    if (op == ">=") return Compare::GreaterEqual;
    return std::nullopt;
}

// Truth values become 1 and 0, so one numeric comparison serves flags and numbers alike.
std::optional<double> parseValue(const std::string& text) {
    if (text == "true") return 1.0;
    if (text == "false") return 0.0;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "1.5s" is refused, not read as 1.5.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool holds(double value, Compare op, double expected) {
    switch (op) {
    case Compare::Equal:
        return value == expected;
    case Compare::NotEqual:
        return value != expected;
    case Compare::Less:
        return value < expected;
    case Compare::LessEqual:
        return value <= expected;
    case Compare::Greater:
        return value > expected;
    case Compare::GreaterEqual:
        return value >= expected;
    }
    return false;
}

std::optional<std::string> readScript(const std::string& path) {
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(path);
    // A file that cannot be opened gives none, which differs from an empty script's empty text.
    if (!file) return std::nullopt;
    text << file.rdbuf();
    return text.str();
}

} // namespace sim

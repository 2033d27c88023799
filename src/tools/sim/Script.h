#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// Comparison of an expectation or a wait condition.
enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

/// One parsed line of a script: the command word and its arguments, as written.
struct Command {
    int line = 0;
    std::string text; ///< the line as written, for messages
    std::string name; ///< the command word
    std::vector<std::string> args;
    std::string rest; ///< everything after the command word (texts such as expect-log's)
};

/// A script's commands, or the first malformed line's message.
struct ParsedScript {
    std::vector<Command> commands;
    std::optional<std::string> error;
};

/// Splits a script into commands: one per line, '#' starts a comment, blank lines are skipped.
/// Only the shape of each line is checked here (the runner checks names and values).
ParsedScript parseScript(const std::string& source);

/// Parses a comparison operator.
std::optional<Compare> parseCompare(const std::string& op);
/// Parses a value: a number, true or false.
std::optional<double> parseValue(const std::string& text);
/// Whether a value satisfies a comparison.
bool holds(double value, Compare op, double expected);

/// The script's text, from a file or standard input ("-").
std::optional<std::string> readScript(const std::string& path);

} // namespace sim

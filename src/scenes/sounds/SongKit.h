#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Helpers that write the repetitive parts of patterns, so that the song recipes show only the music.
namespace sounds::kit {

/// The pattern text repeated the given number of times.
[[nodiscard]] inline std::string repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out.append(text);
        out.push_back(' ');
    }
    return out;
}

/// One step per token, cycling through the tokens for the given number of steps: arpeggios.
[[nodiscard]] inline std::string cycle(std::initializer_list<std::string_view> tokens, int steps) {
    std::string out;
    if (tokens.size() == 0) {
        return out;
    }
    for (int i = 0; i < steps; ++i) {
        out.append(tokens.begin()[static_cast<std::size_t>(i) % tokens.size()]);
        out.push_back(' ');
    }
    return out;
}

/// A bar of driving eighth notes (16 steps) on a root, jumping to `high` on the offbeats of beats 2 and 4.
[[nodiscard]] inline std::string eighths(std::string_view root, std::string_view high) {
    std::string out;
    for (int i = 0; i < 8; ++i) {
        out.append(i == 3 || i == 7 ? high : root);
        out.append(":2 ");
    }
    return out;
}

} // namespace sounds::kit

#pragma once

namespace engine {

/// A straight-alpha colour, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace engine

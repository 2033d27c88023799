#pragma once
// The dusk palette of the run: deep violet sky, teal and cyan souls, warm gold for the currency, red for
// danger.
#include "platform/Color.h"

namespace runpalette {

using engine::Color;

/// For sprites whose art carries its own colours: shown as drawn.
inline constexpr Color AsDrawn{1, 1, 1, 1};
/// As drawn, at the given opacity.
constexpr Color asDrawn(float alpha) { return {1, 1, 1, alpha}; }

inline constexpr Color Soul{0.35f, 0.95f, 0.9f, 1};
inline constexpr Color Sparkle{0.7f, 1.0f, 0.98f, 0.9f};
inline constexpr Color ArmoredSoul{0.45f, 0.7f, 0.95f, 1};
inline constexpr Color MoneySoul{1.0f, 0.8f, 0.3f, 1};
inline constexpr Color SwindlerSoul{0.75f, 0.45f, 0.95f, 1};
inline constexpr Color Health{0.45f, 0.95f, 0.5f, 1};
inline constexpr Color Danger{0.9f, 0.2f, 0.25f, 1};
inline constexpr Color Jester{0.95f, 0.45f, 0.7f, 1};
inline constexpr Color Clock{0.95f, 0.7f, 0.35f, 1};
inline constexpr Color Gold{1.0f, 0.78f, 0.28f, 1};
inline constexpr Color Shield{0.5f, 0.85f, 1.0f, 0.55f};
inline constexpr Color Portal{0.55f, 0.3f, 0.95f, 0.85f};

// The interface.
inline constexpr Color Panel{0.16f, 0.09f, 0.26f, 0.92f};
inline constexpr Color Button{0.36f, 0.22f, 0.55f, 1};
inline constexpr Color Trough{0.08f, 0.05f, 0.14f, 0.8f};
inline constexpr Color PetCharge{0.55f, 0.75f, 1.0f, 1};
inline constexpr Color Text{0.95f, 0.93f, 1.0f, 1};
inline constexpr Color Invisible{0, 0, 0, 0};
inline constexpr Color Flash{1, 1, 1, 0.4f};

/// Reaper N's cloak is Reapers[N-1].
inline constexpr Color Reapers[7] = {
    {0.12f, 0.1f, 0.18f, 1}, {0.35f, 0.1f, 0.15f, 1}, {0.1f, 0.25f, 0.3f, 1}, {0.3f, 0.3f, 0.35f, 1},
    {0.4f, 0.28f, 0.1f, 1},  {0.1f, 0.3f, 0.15f, 1},  {0.45f, 0.4f, 0.6f, 1},
};
/// Scythe N's blade is Scythes[N-1].
inline constexpr Color Scythes[7] = {
    {0.8f, 0.82f, 0.88f, 1}, {0.35f, 0.95f, 0.9f, 1}, {0.9f, 0.35f, 0.3f, 1},   {0.55f, 0.75f, 1.0f, 1},
    {0.45f, 0.95f, 0.5f, 1}, {1.0f, 0.78f, 0.28f, 1}, {0.75f, 0.45f, 0.95f, 1},
};
/// Pet N is Pets[N-1].
inline constexpr Color Pets[7] = {
    {0.7f, 0.6f, 0.45f, 1},  {0.3f, 0.22f, 0.2f, 1},   {0.85f, 0.85f, 0.9f, 1}, {0.5f, 0.85f, 0.4f, 1},
    {0.5f, 0.45f, 0.42f, 1}, {0.15f, 0.15f, 0.22f, 1}, {0.7f, 0.35f, 0.25f, 1},
};

/// Sky, far and near layer of one theme.
struct ThemeColors {
    Color sky, far, near;
};
/// Theme N is Themes[N-1]: the graveyard at dusk, the shrine, the frozen hall, the stone wall.
inline constexpr ThemeColors Themes[4] = {
    {{0.2f, 0.1f, 0.35f, 1}, {0.3f, 0.17f, 0.45f, 1}, {0.12f, 0.07f, 0.2f, 1}},
    {{0.35f, 0.12f, 0.3f, 1}, {0.6f, 0.25f, 0.35f, 1}, {0.2f, 0.08f, 0.15f, 1}},
    {{0.12f, 0.18f, 0.38f, 1}, {0.35f, 0.5f, 0.7f, 1}, {0.1f, 0.14f, 0.25f, 1}},
    {{0.18f, 0.16f, 0.28f, 1}, {0.35f, 0.35f, 0.4f, 1}, {0.14f, 0.13f, 0.18f, 1}},
};

} // namespace runpalette

#pragma once
#include "draw/Painter.h"

// The run's interface pieces, in canvas units. Round icons are whole buttons, face and emblem.
namespace art {

inline constexpr float kRunBarFrameWidth = 40; ///< The upright trough of a bar.
inline constexpr float kRunBarFrameHeight = 120;
inline constexpr int kRunBarFrameSlice = 19;
inline constexpr float kRunBarWidth = 32; ///< The upright fill of a bar, light so a tint colours it.
inline constexpr float kRunBarHeight = 120;
inline constexpr int kRunBarSlice = 15;
inline constexpr float kBannerWidth = 160; ///< The notice banner, stretched by nine slices.
inline constexpr float kBannerHeight = 64;
inline constexpr int kBannerSlice = 30;

/// A plain round button; 120 x 120.
void drawRoundButton(draw::Painter& painter);
/// The pause button; 120 x 120.
void drawPauseIcon(draw::Painter& painter);
/// The dark upright trough of the health and pet bars.
void drawRunBarFrame(draw::Painter& painter);
/// An upright bar's fill, near white: the scene tints it green for health, blue for the pet.
void drawRunBarFill(draw::Painter& painter);
/// The low-fuel warning; 100 x 100.
void drawFuelLow(draw::Painter& painter);
/// The ring round the pet button when the pet is ready, light for tinting; 100 x 100.
void drawPetFull(draw::Painter& painter);
/// The buff buttons: clear screen, invincibility, double souls; 120 x 120.
void drawClearIcon(draw::Painter& painter);
void drawShieldIcon(draw::Painter& painter);
void drawDoubleIcon(draw::Painter& painter);
/// The pet button, a paw; 150 x 150.
void drawPetAbilityIcon(draw::Painter& painter);
/// The white clear-screen flash; 160 x 90.
void drawFlash(draw::Painter& painter);
/// The light behind the score while souls count double, light for tinting; 160 x 55.
void drawDoubleGlow(draw::Painter& painter);
/// The dark banner notices stand on, rimmed in gold.
void drawBanner(draw::Painter& painter);

} // namespace art

#pragma once
#include "desktop/draw/Geometry.h"
#include "desktop/draw/Painter.h"

// A few sprites in the house style, drawn for the sample sheet and the benchmarks: they exercise every
// part of the toolkit the way the game's sprites do.
namespace drawsample {

/// The design area every sample is drawn in.
inline constexpr draw::Rect kSoulArea{0, 0, 100, 100};
inline constexpr draw::Rect kReaperArea{0, 0, 100, 120};
inline constexpr draw::Rect kCoinArea{0, 0, 100, 100};
inline constexpr draw::Rect kPanelArea{0, 0, 200, 160};

/// A glowing soul drifting left, its wisp trailing to the right.
void drawSoul(draw::Painter& painter);
/// The hooded, skull-faced reaper holding a scythe.
void drawReaper(draw::Painter& painter);
/// The soul currency's coin.
void drawCoin(draw::Painter& painter);
/// A panel with a button at rest, one pressed and one disabled.
void drawPanel(draw::Painter& painter);

} // namespace drawsample

#pragma once
#include "draw/Painter.h"

// The pieces the interface is built of, in canvas units. Each keeps its rounded corners within its slice,
// so the renderer can stretch the middle to any size.
namespace art {

inline constexpr int kPanelSlice = 32;  ///< Corner extent of the 120 x 120 panel.
inline constexpr int kButtonSlice = 32; ///< Corner extent of the 160 x 80 buttons.
inline constexpr int kBarSlice = 15;    ///< Corner extent of the 120 x 32 bar and its frame.
/// Design size of the sky: a strip of it at half the screen's height, laid twenty times across the screen
/// (it changes only from top to bottom). Each strip costs the renderer a row's set-up; a wider one costs
/// memory the whole session, for a sky that seldom shows behind the scenes.
inline constexpr int kSkyStripWidth = 32;
inline constexpr int kSkyStripHeight = 360;

/// The dusk sky: deep violet above, the last warm light low at the horizon.
void drawSky(draw::Painter& painter);

/// A rounded translucent deep-violet panel with a lighter border.
void drawPanel(draw::Painter& painter);
/// The same panel painted whole at a size of its own, for a piece shown at one size only: a copy of it
/// costs the renderer less than nine stretched slices.
void drawPanelSized(draw::Painter& painter, float width, float height);
/// A raised button at rest.
void drawButton(draw::Painter& painter);
/// The same button painted whole at a size of its own.
void drawButtonSized(draw::Painter& painter, float width, float height);
/// The button held down: sunk and darker.
void drawButtonPressed(draw::Painter& painter);
/// The button greyed out.
void drawButtonDisabled(draw::Painter& painter);
/// A bar's rounded fill, near white so that the image's colour gives it its hue.
void drawBar(draw::Painter& painter);
/// The dark rounded trough a bar fills.
void drawBarFrame(draw::Painter& painter);

} // namespace art

#pragma once
#include "draw/Painter.h"

// The SDK overlays' sprites, in the design sizes of their recipes (SpriteCatalog.cpp).
namespace art {

/// The countdown's dial, ring and close button share one square, so that they lie one over the other.
inline constexpr int kDialSize = 120;
/// The ring's middle line and width within the dial, in design units.
inline constexpr float kRingRadius = 44.0f;
inline constexpr float kRingWidth = 13.0f;
/// The halo's square.
inline constexpr int kHaloSize = 200;
/// Design units from a leaderboard row band's edge within which its corners round.
inline constexpr int kRowRim = 16;

void drawCountdownDial(draw::Painter& painter);
/// The countdown's ring over the dial, holding fraction of a turn clockwise from the top, with a bright
/// bead at its running end. Painted as the countdown runs, not kept in the catalogue.
void drawCountdownRing(draw::Painter& painter, float fraction);
void drawHalo(draw::Painter& painter);
void drawCloseButton(draw::Painter& painter);
/// The band behind a row of the leaderboard, at the size of the row; own lights it as the player's.
void drawRowBand(draw::Painter& painter, float width, float height, bool own);

} // namespace art

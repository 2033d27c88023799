#pragma once
#include "draw/Painter.h"

// The characters and pickups of the world, drawn in the house style.
namespace art {

/// A glowing soul drifting left, its wisp trailing to the right, in its halo; 120 x 116 design
/// units.
void drawSoul(draw::Painter& painter);
/// The hooded, skull-faced reaper holding a scythe; 100 x 120.
void drawReaper(draw::Painter& painter);
/// The soul currency's coin; 100 x 100.
void drawCoin(draw::Painter& painter);

} // namespace art

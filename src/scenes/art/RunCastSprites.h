#pragma once
#include "draw/Painter.h"

// The run's cast: seven reapers, seven scythes, seven pets and what the pets' abilities look like.
namespace art {

/// Reaper N, facing right, his hand forward where the scythe's handle passes; 110 x 150.
void drawRunReaper1(draw::Painter& painter); ///< Violet robe, plain hood.
void drawRunReaper2(draw::Painter& painter); ///< Crimson robe, horns, gold trim.
void drawRunReaper3(draw::Painter& painter); ///< Teal robe, peaked hood, a soul lantern.
void drawRunReaper4(draw::Painter& painter); ///< Iron grey, a steel pauldron and brow plate.
void drawRunReaper5(draw::Painter& painter); ///< Amber robe under a wide straw hat.
void drawRunReaper6(draw::Painter& painter); ///< Forest green with antlers and leaves.
void drawRunReaper7(draw::Painter& painter); ///< Lavender with a halo and a crown.

/// Scythe N: the handle at the left of the box, the blade sweeping forward from its top; 80 x 120.
void drawScythe1(draw::Painter& painter); ///< Steel crescent on wood.
void drawScythe2(draw::Painter& painter); ///< Glowing soul blade.
void drawScythe3(draw::Painter& painter); ///< Serrated red.
void drawScythe4(draw::Painter& painter); ///< Faceted ice.
void drawScythe5(draw::Painter& painter); ///< Green thorn on a vine.
void drawScythe6(draw::Painter& painter); ///< Gold, double-bladed.
void drawScythe7(draw::Painter& painter); ///< A crescent moon with a star.

/// The pets, facing right; 100 x 100 each.
void drawToby(draw::Painter& painter);
void drawCerberus(draw::Painter& painter);
void drawSamurai(draw::Painter& painter);
void drawDullahan(draw::Painter& painter);
void drawRats(draw::Painter& painter);
void drawHuginn(draw::Painter& painter);
void drawBrick(draw::Painter& painter);

/// The dog's snapping maw; 100 x 70.
void drawCerberusJaws(draw::Painter& painter);
/// The samurai's slash across the screen; 150 x 30.
void drawSamuraiSlash(draw::Painter& painter);
/// The dullahan's slow-time haze, a clock face; 140 x 140.
void drawSlowTime(draw::Painter& painter);
/// The rats' running swarm; 200 x 100.
void drawRatSwarm(draw::Painter& painter);
/// The raven's frosty wake; 140 x 50.
void drawFreezeTrail(draw::Painter& painter);

} // namespace art

#pragma once
#include "draw/Painter.h"

// What drifts towards the reaper, and the effects around it; 100 x 100 unless said otherwise.
namespace art {

/// A common soul, the wisp filling its box so it reads at the size the run shows it.
void drawRunSoul(draw::Painter& painter);
/// A steel-blue soul in a knight's helm.
void drawArmoredSoul(draw::Painter& painter);
/// A golden soul holding up a coin.
void drawMoneySoul(draw::Painter& painter);
/// A violet soul in a top hat and a domino mask.
void drawSwindlerSoul(draw::Painter& painter);
/// The glint left where a soul was taken.
void drawSparkle(draw::Painter& painter);
/// The health pickup: a corked flask of green light.
void drawHealthPickup(draw::Painter& painter);
/// The ring of green left where a flask was taken.
void drawHealthBurst(draw::Painter& painter);
/// A spiked, cursed block of stone.
void drawObstacle(draw::Painter& painter);
/// The jester's grinning head.
void drawJester(draw::Painter& painter);
/// A brass pocket watch.
void drawClock(draw::Painter& painter);
/// The invincibility bubble; 120 x 120.
void drawShield(draw::Painter& painter);
/// The portal the reaper comes and goes through; 120 x 120.
void drawPortal(draw::Painter& painter);

} // namespace art

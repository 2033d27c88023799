#pragma once
#include "draw/Painter.h"

// The hub furniture's sprites, in the design sizes of their recipes (SpriteCatalog.cpp). The sets share
// the basic set's box (kFurnitureWidth x kFurnitureHeight, HubArt.h), so that one sprite can show any.
namespace art {

inline constexpr int kGlowSize = 120;
inline constexpr int kCrestSize = 120;

/// The bath house: a shoji screen with a cherry branch, a low tea table, a red lantern, a shamisen.
void drawFurnitureJapanese(draw::Painter& painter);
/// The mead hall: a round shield over a fur-draped chest, an iron brazier, a war drum and a horn.
void drawFurnitureNorse(draw::Painter& painter);
/// The gold gleam of the basic set's gramophone.
void drawGlowBasic(draw::Painter& painter);
/// The warm red light of the japanese set's paper lantern.
void drawGlowJapanese(draw::Painter& painter);
/// The norse set's firelight with its embers.
void drawGlowNorse(draw::Painter& painter);

/// A round button with an armchair under a lamp: the way into the furniture menu.
void drawFurnitureButton(draw::Painter& painter);
/// The sets' crests: a candle over a ledger, a red sun with blossoms, a shield with crossed axes.
void drawCrestBasic(draw::Painter& painter);
void drawCrestJapanese(draw::Painter& painter);
void drawCrestNorse(draw::Painter& painter);

} // namespace art

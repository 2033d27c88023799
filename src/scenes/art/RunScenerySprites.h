#pragma once
#include "draw/Painter.h"

// The run's four themes, each a sky, a far and a near layer that repeat side by side. The boxes keep
// the aspect of the tiles the scene lays (20 x 10, 20 x 5 and 20 x 2.4 world units).
namespace art {

inline constexpr int kSkyTileWidth = 360; ///< Design size of a sky tile.
inline constexpr int kSkyTileHeight = 180;
inline constexpr int kFarTileWidth = 448; ///< Design size of a far layer's tile.
inline constexpr int kFarTileHeight = 112;
inline constexpr int kNearTileWidth = 525; ///< Design size of a near layer's tile.
inline constexpr int kNearTileHeight = 63;

/// Theme 1, the graveyard hills: moonlit sky, a chapel on the far hill, gravestones behind a fence.
void drawTheme1Sky(draw::Painter& painter);
void drawTheme1Far(draw::Painter& painter);
void drawTheme1Near(draw::Painter& painter);
/// Theme 2, the shrine at dusk: a setting sun, a snow-capped mountain and pagodas, a torii and lanterns.
void drawTheme2Sky(draw::Painter& painter);
void drawTheme2Far(draw::Painter& painter);
void drawTheme2Near(draw::Painter& painter);
/// Theme 3, the Norse fjord: aurora, snowy peaks over still water, longhouses among pines.
void drawTheme3Sky(draw::Painter& painter);
void drawTheme3Far(draw::Painter& painter);
void drawTheme3Near(draw::Painter& painter);
/// Theme 4, the stone wall: clouded moon, a castle with lit windows, a crenellated wall with torches.
void drawTheme4Sky(draw::Painter& painter);
void drawTheme4Far(draw::Painter& painter);
void drawTheme4Near(draw::Painter& painter);

} // namespace art

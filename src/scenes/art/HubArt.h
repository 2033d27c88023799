#pragma once
#include "draw/Painter.h"

// The hub's sprites, in the design sizes of their recipes (SpriteCatalog.cpp).
namespace art {

inline constexpr int kRoomWidth = 640, kRoomHeight = 360;
inline constexpr int kFurnitureWidth = 280, kFurnitureHeight = 210;
inline constexpr int kPlateSlice = 28; ///< Corner extent of the 120 x 60 count plate.
inline constexpr int kCardSlice = 36;  ///< Corner extent of the 120 x 120 theme card.
/// Design size of the veil: a strip of it, laid five times across the screen (it changes only from top to
/// bottom).
inline constexpr int kVeilStripWidth = 32, kVeilStripHeight = 90;

// The room.
/// The reaper's room at dusk: a window on the sky, the stone arch of the portal, the rug he stands on.
void drawRoom(draw::Painter& painter);
/// The basic furniture: a bookshelf and a gramophone on its table.
void drawFurnitureBasic(draw::Painter& painter);
/// Two notes in gold light, over the gramophone while music plays.
void drawMusicNotes(draw::Painter& painter);
/// The title card's emblem: the reaper under a full moon.
void drawTitle(draw::Painter& painter);

// The interface.
/// A raised round button face of 120 x 120 in colour, lit from above: under every round icon of the hub.
void drawRoundFace(draw::Painter& painter, const draw::Rgba& colour = draw::palette::kButton);
void drawPlayButton(draw::Painter& painter);
void drawSoundIcon(draw::Painter& painter);
void drawLeaderboardIcon(draw::Painter& painter);
void drawCreditsIcon(draw::Painter& painter);
void drawSignInIcon(draw::Painter& painter);
void drawSignOutIcon(draw::Painter& painter);
void drawRewardAdButton(draw::Painter& painter);
void drawMusicOnIcon(draw::Painter& painter);
void drawMusicOffIcon(draw::Painter& painter);
void drawSfxOnIcon(draw::Painter& painter);
void drawSfxOffIcon(draw::Painter& painter);
void drawArrowLeft(draw::Painter& painter);
void drawArrowRight(draw::Painter& painter);
void drawBackIcon(draw::Painter& painter);
void drawLock(draw::Painter& painter);
void drawUnlockedBadge(draw::Painter& painter);
void drawCard(draw::Painter& painter);
void drawVeil(draw::Painter& painter);
/// A pool of violet and soul light, white at its heart and clear at its rim (200 x 200).
void drawPortalLight(draw::Painter& painter);
void drawCountPlate(draw::Painter& painter);

} // namespace art

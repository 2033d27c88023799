#pragma once
#include "draw/Painter.h"

// The farm's sprites, in the design sizes of their recipes (SpriteCatalog.cpp).
namespace art {

inline constexpr int kGraveyardWidth = 640, kGraveyardHeight = 360;
inline constexpr int kGraveWidth = 200, kGraveHeight = 160;
inline constexpr int kForSaleWidth = 140, kForSaleHeight = 120;
inline constexpr int kPlantHereSize = 100;
inline constexpr int kGraveSparkleSize = 160;
/// Every plant stage shares one box, its foot at the middle of the bottom edge, so that swapping stages
/// on a grave keeps the plant standing in the same spot while it grows taller.
inline constexpr int kPlantWidth = 160, kPlantHeight = 200;
inline constexpr int kFarmButtonSize = 120;
/// The young green of every plant before it shows its soul's kind: a living green touched by soul light.
inline constexpr draw::Rgba kSproutGreen =
    mix(draw::palette::kHealthGreen, draw::palette::kSoulTeal, 0.35f).darken(0.2f);
/// The earth of the graves' beds, which the little mound at every plant's foot matches.
inline constexpr draw::Rgba kGraveEarth = draw::Rgba::hex(0x2E1E26);

// The graveyard.
/// The night sky over the hills and a chapel, an iron fence, a dead tree at the left edge and a lamp post
/// at the right, and open ground below y 250 across the whole width for the three graves.
void drawGraveyard(draw::Painter& painter);
/// An arched headstone with a soul engraved on it, over a bed of earth kerbed in stone; a plant's foot
/// goes at the bed's middle, (100, 128).
void drawGrave(draw::Painter& painter);
/// A board on two stakes, a soul coin on its left and a pale field on its right (x 54 to 130, y 16 to 64)
/// left blank for the price the scene writes there.
void drawForSale(draw::Painter& painter);
/// A glowing arrow pointing down at a trowel stuck in the earth.
void drawPlantHere(draw::Painter& painter);
/// Gold gleams and a column of light rising from a grave just bought.
void drawGraveSparkle(draw::Painter& painter);

// The plants: the two early stages are the same for every kind, the later ones take their soul's look.
/// A sprout of two leaves round a speck of soul light.
void drawSeedling(draw::Painter& painter);
/// A young stem with two pairs of leaves and a closed, faintly glowing bud.
void drawSprout(draw::Painter& painter);
/// Violet, curling and sly: dark pointed leaves, tendrils, a tall bud banded red like the swindler's hat.
void drawSwindlerBud(draw::Painter& painter);
/// Steel-blue and upright: shield-plate leaves on a jointed stem, a bud shut like a helm with a red plume.
void drawArmoredBud(draw::Painter& painter);
/// Golden and round: coin leaves, a round gold bud with a glint.
void drawMoneyBud(draw::Painter& painter);
/// Each kind ripe: its bloom open and glowing, its soul sitting in it.
void drawSwindlerRipe(draw::Painter& painter);
void drawArmoredRipe(draw::Painter& painter);
void drawMoneyRipe(draw::Painter& painter);

// The interface.
/// The farm's round button: a graveyard gate with a sprout before it.
void drawFarmButton(draw::Painter& painter);
/// The harvest button: a sickle on a gold face.
void drawHarvestButton(draw::Painter& painter);

} // namespace art

#pragma once
// Where everything of the hub stands. The camera shows x in [-8.89, 8.89] and y in [-5, 5] on a 16:9
// screen; interface positions are canvas units (1080 of screen height, origin at the centre, y up).
#include "platform/Vec.h"

namespace hublayout {

// The room, in world units.
inline constexpr engine::Vec3 kCameraPosition{0, 0, -10};
inline constexpr float kOrthographicSize = 5;
inline constexpr engine::Vec2 kRoomSize{17.78f, 10};
inline constexpr engine::Vec3 kFurnitureAt{-5.4f, -1.55f, 0};
inline constexpr engine::Vec2 kFurnitureSize{5.6f, 4.2f};
inline constexpr engine::Vec3 kReaperAt{-0.6f, -1.75f, 0};
inline constexpr engine::Vec2 kReaperSize{2.2f, 3.0f};
inline constexpr engine::Vec3 kPortalAt{3.6f, -1.0f, 0};
inline constexpr float kPortalSize = 3.6f;

// The interface, in canvas units: 1920 x 1080 at 16:9.
inline constexpr engine::Vec2 kScreenSize{1920, 1080};
inline constexpr float kTopBarY = 470;
inline constexpr engine::Vec2 kRoundButton{120, 120};
inline constexpr engine::Vec2 kWideButton{300, 110};
inline constexpr float kMenuColumnX = 850;
inline constexpr engine::Vec3 kReapAt{560, -400, 0};
inline constexpr engine::Vec2 kReapButton{380, 140};
/// On the floor in the bottom left corner, under the furniture of every set.
inline constexpr engine::Vec3 kRewardAdAt{-760, -463, 0};
inline constexpr engine::Vec2 kRewardAdButton{300, 120};
/// Where the music-on notes float, by furniture set: over what plays the music, clear of it: the
/// gramophone's horn, the shamisen's pegs, the war horn's bell.
inline constexpr engine::Vec3 kMusicNotesAt[3] = {{-380, 40, 0}, {-420, 75, 0}, {-318, 66, 0}};

// The theme selection: the cards ride on a strip in a space of 100 canvas units per unit, so that the
// strip's slide speed reads in the units it was tuned in.
inline constexpr float kStripUnit = 100;
inline constexpr engine::Vec3 kThemeBodyAt{0, -30, 0};
inline constexpr engine::Vec2 kThemePanelSize{1680, 880};
inline constexpr engine::Vec2 kCardSize{600, 700};
/// A card's play button, in canvas units from the card's middle.
inline constexpr engine::Vec3 kCardPlayAt{0, -265, 0};
/// Card N's place on the strip (strip units); cards 3 and 4 lie a page to the right, off screen.
inline constexpr float kCardX[4] = {-3.3f, 3.3f, 15.9f, 22.5f};
inline constexpr engine::Vec3 kPage0{0, -0.2f, 0};
inline constexpr engine::Vec3 kPage1{-19.2f, -0.2f, 0};
inline constexpr float kArrowX = 760;
/// The portal's light over the panel as the reaper leaves: the heart of the portal opened wide, and beyond it.
inline constexpr engine::Vec2 kPortalLightSize{660, 660};

} // namespace hublayout

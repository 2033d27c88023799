#pragma once
// Where everything of the run stands. The camera shows x in [-8.89, 8.89] and y in [-5, 5] on a 16:9
// screen; interface positions are canvas units (1080 of screen height, origin at the centre, y up).
#include "platform/Vec.h"

#include <array>

namespace runlayout {

// The camera.
inline constexpr engine::Vec3 kCameraPosition{0, 0, -10};
inline constexpr float kOrthographicSize = 5;
/// Half the visible width at 16:9.
inline constexpr float kHalfWidth = kOrthographicSize * 16.0f / 9.0f;
inline constexpr float kHalfHeight = kOrthographicSize;

// The play area's edges.
/// The kill zone lies just left of the screen, over the whole height and a little more.
inline constexpr engine::Vec3 kKillZoneCentre{-10, 0, 0};
inline constexpr engine::Vec2 kKillZoneSize{1, 14};
/// The stop zones: thin strips just inside the screen's edges that halt the reaper.
inline constexpr float kStopThickness = 0.4f;
inline constexpr float kStopInset = 0.3f;

// Arrivals.
/// Just off the right edge, evenly over the height; slot 0 lowest.
inline constexpr float kSpawnX = 10;
inline constexpr std::array<float, 5> kSpawnHeights{-3.6f, -1.8f, 0, 1.8f, 3.6f};
inline constexpr engine::Vec3 kReaperStart{-5, 0, 0};
/// Behind the reaper's shoulder; the pet keeps this offset as it rides along.
inline constexpr engine::Vec3 kPetStart{-6.2f, 0.9f, 0};
/// Where the portal opens: over the reaper.
inline constexpr engine::Vec3 kPortalAt = kReaperStart;

// The sweeper of the clear-screen buff covers the whole play area.
inline constexpr engine::Vec2 kSweeperSize{2 * kHalfWidth + 2, 2 * kHalfHeight};

// Sizes of the cast, in world units.
inline constexpr float kSoulSize = 0.6f;
inline constexpr float kSoulRadius = 0.3f;
inline constexpr float kSpecialSoulSize = 0.8f;
inline constexpr float kSpecialSoulRadius = 0.38f;
inline constexpr float kPickupSize = 0.6f;
inline constexpr float kPickupRadius = 0.3f;
inline constexpr float kObstacleSize = 0.9f;
inline constexpr float kHazardRadius = 0.38f;
inline constexpr engine::Vec2 kReaperSize{1.1f, 1.5f};
inline constexpr float kReaperBodyRadius = 0.45f;
/// The scythe's reach in front of the reaper, and the blade drawn there.
inline constexpr engine::Vec3 kScytheRest{0.65f, 0.15f, 0};
inline constexpr engine::Vec2 kScytheReach{0.9f, 1.5f};
inline constexpr engine::Vec2 kScytheBlade{0.8f, 1.2f};
/// How far the swing throws the blade forward, and how much it grows at the height of it.
inline constexpr engine::Vec3 kSwingReach{0.45f, -0.25f, 0};
inline constexpr float kSwingGrowth = 0.25f;
inline constexpr float kPetSize = 0.7f;
inline constexpr float kPetRadius = 0.35f;
inline constexpr float kShieldSize = 2.2f;

// Scenery: two tiles per layer, pivot at their left end. A tile is recycled only once it has passed the
// kill zone, so each is wider than the screen by more than that lag: the other tile still reaches past
// the right edge at that moment.
inline constexpr float kTileWidth = 20;
inline constexpr float kTileLeft = -10;
/// The snapping marker's collider sits this far inside the tile's right end.
inline constexpr float kTileEdgeMarker = 0.2f;

// Interface, in canvas units: 1920 x 1080 at 16:9.
inline constexpr float kCanvasHalfWidth = 960;
inline constexpr float kCanvasHalfHeight = 540;
inline constexpr engine::Vec2 kScreenSize{2 * kCanvasHalfWidth, 2 * kCanvasHalfHeight};
/// The bars grow upward from their foot.
inline constexpr engine::Vec3 kHealthBarFoot{-900, 70, 0};
inline constexpr engine::Vec3 kPetBarFoot{-830, 70, 0};
inline constexpr engine::Vec2 kHealthBarSize{44, 380};
inline constexpr engine::Vec2 kPetBarSize{30, 380};
inline constexpr engine::Vec3 kFuelLowAt{-900, 495, 0};
inline constexpr engine::Vec3 kDistanceAt{0, 480, 0};
inline constexpr engine::Vec3 kScoreAt{640, 480, 0};
inline constexpr engine::Vec3 kPauseAt{870, 470, 0};
inline constexpr engine::Vec2 kRoundButton{120, 120};
/// The three buff buttons along the bottom right, clear screen first.
inline constexpr std::array<engine::Vec3, 3> kBuffButtons{{{540, -450, 0}, {690, -450, 0}, {840, -450, 0}}};
inline constexpr engine::Vec3 kPetButtonAt{-830, -440, 0};
inline constexpr engine::Vec2 kPetButton{150, 150};
inline constexpr engine::Vec3 kNoticeAt{0, 300, 0};
inline constexpr engine::Vec3 kBannerAt{0, 380, 0};
inline constexpr engine::Vec2 kBannerSize{900, 160};
inline constexpr engine::Vec2 kPanelSize{900, 640};
inline constexpr engine::Vec2 kWideButton{300, 110};
/// The results' way home, beside try-again.
inline constexpr engine::Vec3 kReturnToHubAt{200, -220, 0};

} // namespace runlayout

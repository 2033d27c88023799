#pragma once
// Where the tutorial's pieces stand, in canvas units (1920 x 1080 at 16:9, origin at the centre, y up).
// Hands are placed by their fingertip. The farm's places are where the farm view puts its graves, its
// seed menu and its way back; the hub's where its main menu has its buttons.
#include "platform/Vec.h"

namespace tutoriallayout {

struct Area {
    engine::Vec3 centre;
    engine::Vec2 size;
};

// The hub's buttons the hands point at and the panels leave free.
inline constexpr engine::Vec3 kReapAt{560, -400, 0};
inline constexpr engine::Vec3 kFirstThemePlayAt{-330, -295, 0};
inline constexpr engine::Vec3 kFarmDoorAt{-850, -60, 0};
// The farm's: grave 1 on the right, graves 2 and 3 to its left, the seed menu's swindler soul over grave 1,
// the way back at the top left.
inline constexpr engine::Vec3 kGrave1At{520, -150, 0};
inline constexpr engine::Vec3 kSwindlerAt{420, 160, 0};
inline constexpr engine::Vec3 kFarmBackAt{-840, 400, 0};
// The run's: the reaper stands at the left, the results' way home below the middle.
inline constexpr engine::Vec3 kDragAt{-540, -40, 0};
inline constexpr engine::Vec3 kReturnToHubAt{200, -220, 0};

/// The eight blocking panels. 0 the right-hand column, 5 the store and furniture at the top left, 1 the farm
/// door, 2 and 4 the corner of the advertisement button (the hub swaps them in turn), 3 the start-reaping
/// button; 6 the farm's way back, 7 graves 2 and 3.
inline constexpr Area kPanels[8] = {
    {{850, 10, 0}, {240, 720}},   {{-850, -60, 0}, {220, 220}}, {{-700, -400, 0}, {520, 240}},
    {{560, -400, 0}, {420, 170}}, {{-700, -400, 0}, {520, 240}}, {{-690, 230, 0}, {440, 340}},
    {{-840, 400, 0}, {220, 220}}, {{-260, -150, 0}, {840, 560}},
};

// The guides and their speech.
inline constexpr engine::Vec3 kHubGuideAt{440, 120, 0};
/// The hub guide's speech, relative to the guide: to its left, clear of the menu's buttons.
inline constexpr engine::Vec3 kHubBubbleAt{-500, -10, 0};
inline constexpr engine::Vec3 kHubGuideButtonAt{-500, -170, 0};
inline constexpr engine::Vec3 kLeftGuideAt{-800, -330, 0};
/// The left guide's speech, relative to the guide: to its right.
inline constexpr engine::Vec3 kLeftBubbleAt{650, -30, 0};
inline constexpr engine::Vec2 kGuideSize{200, 260};
inline constexpr engine::Vec2 kBubbleSize{900, 190};
inline constexpr float kSpeechFont = 40;

// The boxes and their continue button.
inline constexpr engine::Vec3 kFrameAt{0, 390, 0};
inline constexpr engine::Vec2 kFrameSize{620, 80};
inline constexpr engine::Vec3 kBoxAt{0, 70, 0};
inline constexpr engine::Vec2 kBoxSize{1100, 330};
inline constexpr engine::Vec3 kPlayingBoxAt{0, 330, 0};
inline constexpr engine::Vec2 kPlayingBoxSize{1100, 150};
inline constexpr engine::Vec3 kContinueAt{0, -170, 0};
inline constexpr engine::Vec2 kContinueSize{320, 110};

} // namespace tutoriallayout

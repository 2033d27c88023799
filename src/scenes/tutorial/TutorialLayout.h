#pragma once
// Where the tutorial's own pieces stand, in canvas units (1920 x 1080 at 16:9, origin at the centre, y up).
// What its hands point at and its panels cover is the placing scene's (Places).
#include "platform/Vec.h"

namespace tutoriallayout {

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
inline constexpr engine::Vec3 kPlayingBoxAt{0, 255, 0};
inline constexpr engine::Vec2 kPlayingBoxSize{1100, 150};
inline constexpr engine::Vec3 kContinueAt{0, -170, 0};
inline constexpr engine::Vec2 kContinueSize{320, 110};

} // namespace tutoriallayout

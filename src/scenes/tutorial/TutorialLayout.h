#pragma once
// Where the tutorial's own pieces stand, in canvas units (1920 x 1080 at 16:9, origin at the centre, y up).
// What its hands point at and its panels cover is the placing scene's (Places).
#include "platform/Vec.h"

namespace tutoriallayout {

// The guides and their speech.
inline constexpr engine::Vec3 kHubGuideAt{440, 120, 0};
/// The hub guide's speech, relative to the guide: to its left, clear of the menu's buttons, and high
/// enough that its own button fits between it and the reaper's hood.
inline constexpr engine::Vec3 kHubBubbleAt{-500, 50, 0};
inline constexpr engine::Vec3 kHubGuideButtonAt{-500, -100, 0};
inline constexpr engine::Vec2 kHubGuideButtonSize{280, 96};
/// The left guide's place unless its scene gives another: the bottom left corner.
inline constexpr engine::Vec3 kLeftGuideAt{-800, -330, 0};
/// The left guide's speech, relative to the guide: to its right.
inline constexpr engine::Vec3 kLeftBubbleAt{620, -30, 0};
inline constexpr engine::Vec2 kGuideSize{200, 260};
inline constexpr engine::Vec2 kBubbleSize{900, 190};
inline constexpr float kSpeechFont = 40;

// The boxes and their continue button.
/// Along the top, beside the distance and above the highest row of souls.
inline constexpr engine::Vec3 kFrameAt{-440, 482, 0};
inline constexpr engine::Vec2 kFrameSize{560, 76};
inline constexpr engine::Vec3 kBoxAt{0, 70, 0};
inline constexpr engine::Vec2 kBoxSize{1100, 330};
inline constexpr engine::Vec3 kPlayingBoxAt{0, 255, 0};
inline constexpr engine::Vec2 kPlayingBoxSize{1100, 150};
/// How long the box shown once the run is under way stays to be read, then how long it takes to fade:
/// souls drift under it, and the player must see them.
inline constexpr float kPlayingBoxReadSeconds = 4.5f;
inline constexpr float kPlayingBoxFadeSeconds = 1.0f;
inline constexpr engine::Vec3 kContinueAt{0, -170, 0};
inline constexpr engine::Vec2 kContinueSize{320, 110};

} // namespace tutoriallayout

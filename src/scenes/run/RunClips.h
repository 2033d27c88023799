#pragma once
// The clips of the run scene's own audio sources (the sound effects are named by the sound-effect
// player); the clip catalogue (scenes/sounds) makes each under the same name.

namespace runclips {

/// The run controller's source: a clock's speed-up ticks, looping, for as long as it lasts.
inline constexpr const char* ClockSpeedUp = "ClockSpeedUp";

} // namespace runclips

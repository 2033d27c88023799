#pragma once
// The clips of the run scene's own audio sources (the sound effects are named by the sound-effect
// player); the clip catalogue beside it makes each under the same name. The names live with the
// sounds, so that the scene names what the catalogue offers and the catalogue knows no scene.

namespace runclips {

/// The run controller's source: a clock's speed-up ticks, looping, for as long as it lasts.
inline constexpr const char* ClockSpeedUp = "ClockSpeedUp";

} // namespace runclips

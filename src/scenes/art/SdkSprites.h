#pragma once
// The sprites of what the SDKs show over the game: the advertisement's close dial and its halo. The overlays draw them
// by these ids; the catalogue beside them draws each.

namespace sdksprites {

/// The sunken dial behind the countdown, with the empty track its ring runs in.
inline constexpr const char* CountdownDial = "sdk/countdown-dial";
/// The soft light behind what an advertisement offers.
inline constexpr const char* Halo = "sdk/halo";
/// The close button once the countdown has run out.
inline constexpr const char* Close = "sdk/close";

} // namespace sdksprites

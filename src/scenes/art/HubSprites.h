#pragma once
// Every sprite id the hub scene shows beyond the run's; the catalogue beside it draws each under the same
// id. The hub also shows run sprites (the reapers, the portal, the coin, the theme scenery) by their ids.

namespace hubsprites {

// The room.
inline constexpr const char* Room = "hub/room";
/// The basic furniture set, standing in the room.
inline constexpr const char* FurnitureBasic = "hub/furniture-basic";
inline constexpr const char* MusicNotes = "hub/music-notes";
inline constexpr const char* Title = "hub/title";

// The interface.
inline constexpr const char* Play = "hub/ui/play";
inline constexpr const char* Sound = "hub/ui/sound";
inline constexpr const char* Leaderboard = "hub/ui/leaderboard";
inline constexpr const char* Credits = "hub/ui/credits";
/// The sign-in button's two looks: signed out (sign in) and signed in (sign out).
inline constexpr const char* SignIn = "hub/ui/sign-in";
inline constexpr const char* SignOut = "hub/ui/sign-out";
inline constexpr const char* RewardAd = "hub/ui/reward-ad";
inline constexpr const char* MusicOn = "hub/ui/music-on";
inline constexpr const char* MusicOff = "hub/ui/music-off";
inline constexpr const char* SfxOn = "hub/ui/sfx-on";
inline constexpr const char* SfxOff = "hub/ui/sfx-off";
inline constexpr const char* ArrowLeft = "hub/ui/arrow-left";
inline constexpr const char* ArrowRight = "hub/ui/arrow-right";
inline constexpr const char* Back = "hub/ui/back";
inline constexpr const char* Lock = "hub/ui/lock";
inline constexpr const char* Unlocked = "hub/ui/unlocked";
inline constexpr const char* Card = "hub/ui/card";
inline constexpr const char* Veil = "hub/ui/veil";
/// The portal's light as it opens for a run, over whatever the interface shows.
inline constexpr const char* PortalLight = "hub/ui/portal-light";
/// The counters of the top bar: buffs held and special souls held.
inline constexpr const char* CountPlate = "hub/ui/count-plate";

} // namespace hubsprites

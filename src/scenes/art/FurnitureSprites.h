#pragma once
// The sprite ids of the hub's furniture: the three sets standing in the room, their glows, and the
// furniture menu's pieces. The catalogue draws each under the same id; the basic set's own picture is
// hubsprites::FurnitureBasic.

namespace furnituresprites {

// The room.
/// The japanese and norse sets, in the basic set's box.
inline constexpr const char* Japanese = "hub/furniture-japanese";
inline constexpr const char* Norse = "hub/furniture-norse";
/// The light each set gives the room: the gramophone's gleam, the paper lantern, the brazier's fire.
inline constexpr const char* GlowBasic = "hub/glow-basic";
inline constexpr const char* GlowJapanese = "hub/glow-japanese";
inline constexpr const char* GlowNorse = "hub/glow-norse";

// The menu.
/// The main menu's way into the furniture menu.
inline constexpr const char* MenuButton = "hub/ui/furniture";
/// Each set's crest, heading its page of the menu.
inline constexpr const char* CrestBasic = "hub/ui/crest-basic";
inline constexpr const char* CrestJapanese = "hub/ui/crest-japanese";
inline constexpr const char* CrestNorse = "hub/ui/crest-norse";

} // namespace furnituresprites

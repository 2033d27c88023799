#pragma once
#include "draw/Color.h"

/// The dusk palette that every sprite and screen is drawn from: cold violets behind, luminous teal souls
/// and warm gold in front, so that what the player collects always outshines the scenery.
namespace draw::palette {

// Sky and scenery, darkest furthest up; the layers step from violet to indigo as they come closer.
inline constexpr Color kSkyTop = Color::hex(0x120A2E);         ///< Top of the sky gradient.
inline constexpr Color kSkyBottom = Color::hex(0x4A2468);      ///< Bottom of the sky gradient.
inline constexpr Color kHorizon = Color::hex(0xB35A7A);        ///< The last warm light at the horizon.
inline constexpr Color kSceneryFar = Color::hex(0x3C2A66);     ///< Far hills and ruins.
inline constexpr Color kSceneryMid = Color::hex(0x2B1F52);     ///< Middle layer.
inline constexpr Color kSceneryNear = Color::hex(0x1C1438);    ///< Nearest layer and ground.
inline constexpr Color kMoon = Color::hex(0xF3E9D2);           ///< The moon.

// Souls: a saturated body around a near-white core, with a halo of the body colour.
inline constexpr Color kSoulTeal = Color::hex(0x1FC8B4);       ///< Body of a common soul.
inline constexpr Color kSoulCyan = Color::hex(0x66E6FF);       ///< Rim light and wisp of a soul.
inline constexpr Color kSoulCore = Color::hex(0xEFFFFC);       ///< The bright centre of a soul.
inline constexpr Color kSoulGlow = Color::hex(0x3EE0D0, 0.55f); ///< Halo around souls and magic.
inline constexpr Color kSpecialSoul = Color::hex(0xE070FF);    ///< Body of a special soul kept for the farm.

// Currency.
inline constexpr Color kGold = Color::hex(0xF2B431);           ///< Coin face.
inline constexpr Color kGoldLight = Color::hex(0xFFE28A);      ///< Coin highlight.
inline constexpr Color kGoldDark = Color::hex(0xA8701A);       ///< Coin rim and engraving.

// Health and danger.
inline constexpr Color kHealthGreen = Color::hex(0x5FD46A);    ///< Health bar when healthy; the health pickup.
inline constexpr Color kHealthRed = Color::hex(0xE0454F);      ///< Health bar when low.
inline constexpr Color kDanger = Color::hex(0xE8263F);         ///< Obstacles and anything that kills.

// The reaper.
inline constexpr Color kBone = Color::hex(0xEEE4CB);           ///< Skull and bony hands.
inline constexpr Color kBoneShade = Color::hex(0xB9AA8A);      ///< Shadowed bone.
inline constexpr Color kRobe = Color::hex(0x3A2C5E);           ///< Hooded robe.
inline constexpr Color kRobeShade = Color::hex(0x251B40);      ///< Folds and the hood's inside.
inline constexpr Color kSteel = Color::hex(0xC9D3E6);          ///< Scythe blade.

/// The one outline colour of every sprite.
inline constexpr Color kInk = Color::hex(0x120820);

// User interface.
/// Panel body. Solid: what a panel covers is not drawn, where a see-through body would have the whole
/// scene under it drawn every frame for a faint glimpse of it.
inline constexpr Color kPanel = Color::hex(0x1E1238);
inline constexpr Color kPanelBorder = Color::hex(0x8A6AD6);    ///< Panel rim.
inline constexpr Color kButton = Color::hex(0x7048C0);         ///< Button at rest.
inline constexpr Color kButtonPressed = Color::hex(0x4C2E8E);  ///< Button held down.
inline constexpr Color kButtonDisabled = Color::hex(0x4A4558); ///< Button that cannot be used now.
inline constexpr Color kText = Color::hex(0xF5EFFF);           ///< Text on panels and buttons.
inline constexpr Color kTextDim = Color::hex(0xA99CC4);        ///< Secondary text and disabled labels.

} // namespace draw::palette

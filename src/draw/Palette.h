#pragma once
#include "draw/Rgba.h"

/// The dusk palette that every sprite and screen is drawn from: cold violets behind, luminous teal souls
/// and warm gold in front, so that what the player collects always outshines the scenery.
namespace draw::palette {

// Sky and scenery, darkest furthest up; the layers step from violet to indigo as they come closer.
inline constexpr Rgba kSkyTop = Rgba::hex(0x120A2E);      ///< Top of the sky gradient.
inline constexpr Rgba kSkyBottom = Rgba::hex(0x4A2468);   ///< Bottom of the sky gradient.
inline constexpr Rgba kHorizon = Rgba::hex(0xB35A7A);     ///< The last warm light at the horizon.
inline constexpr Rgba kSceneryFar = Rgba::hex(0x3C2A66);  ///< Far hills and ruins.
inline constexpr Rgba kSceneryMid = Rgba::hex(0x2B1F52);  ///< Middle layer.
inline constexpr Rgba kSceneryNear = Rgba::hex(0x1C1438); ///< Nearest layer and ground.
inline constexpr Rgba kMoon = Rgba::hex(0xF3E9D2);        ///< The moon.

// Souls: a saturated body around a near-white core, with a halo of the body colour.
inline constexpr Rgba kSoulTeal = Rgba::hex(0x1FC8B4);        ///< Body of a common soul.
inline constexpr Rgba kSoulCyan = Rgba::hex(0x66E6FF);        ///< Rim light and wisp of a soul.
inline constexpr Rgba kSoulCore = Rgba::hex(0xEFFFFC);        ///< The bright centre of a soul.
inline constexpr Rgba kSoulGlow = Rgba::hex(0x3EE0D0, 0.55f); ///< Halo around souls and magic.
inline constexpr Rgba kSpecialSoul = Rgba::hex(0xE070FF);     ///< Body of a special soul kept for the farm.

// Currency.
inline constexpr Rgba kGold = Rgba::hex(0xF2B431);      ///< Coin face.
inline constexpr Rgba kGoldLight = Rgba::hex(0xFFE28A); ///< Coin highlight.
inline constexpr Rgba kGoldDark = Rgba::hex(0xA8701A);  ///< Coin rim and engraving.

// Health and danger.
inline constexpr Rgba kHealthGreen = Rgba::hex(0x5FD46A); ///< Health bar when healthy; the health pickup.
inline constexpr Rgba kHealthRed = Rgba::hex(0xE0454F);   ///< Health bar when low.
inline constexpr Rgba kDanger = Rgba::hex(0xE8263F);      ///< Obstacles and anything that kills.

// The reaper.
inline constexpr Rgba kBone = Rgba::hex(0xEEE4CB);      ///< Skull and bony hands.
inline constexpr Rgba kBoneShade = Rgba::hex(0xB9AA8A); ///< Shadowed bone.
inline constexpr Rgba kRobe = Rgba::hex(0x3A2C5E);      ///< Hooded robe.
inline constexpr Rgba kRobeShade = Rgba::hex(0x251B40); ///< Folds and the hood's inside.
inline constexpr Rgba kSteel = Rgba::hex(0xC9D3E6);     ///< Scythe blade.

/// The one outline colour of every sprite.
inline constexpr Rgba kInk = Rgba::hex(0x120820);

// User interface.
/// Panel body. Solid: what a panel covers is not drawn, where a see-through body would have the whole
/// scene under it drawn every frame for a faint glimpse of it.
inline constexpr Rgba kPanel = Rgba::hex(0x1E1238);
inline constexpr Rgba kPanelBorder = Rgba::hex(0x8A6AD6);    ///< Panel rim.
inline constexpr Rgba kButton = Rgba::hex(0x7048C0);         ///< Button at rest.
inline constexpr Rgba kButtonPressed = Rgba::hex(0x4C2E8E);  ///< Button held down.
inline constexpr Rgba kButtonDisabled = Rgba::hex(0x4A4558); ///< Button that cannot be used now.
inline constexpr Rgba kText = Rgba::hex(0xF5EFFF);           ///< Text on panels and buttons.
inline constexpr Rgba kTextDim = Rgba::hex(0xA99CC4);        ///< Secondary text and disabled labels.

} // namespace draw::palette

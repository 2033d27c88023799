#pragma once
#include <string_view>

/// The names scene code gives engine::Sprite::sprite and engine::Image::sprite; the catalogue draws each.
namespace art::ids {

// The cast, in the world.
inline constexpr std::string_view kSoul = "soul";          ///< A glowing soul drifting left.
inline constexpr std::string_view kReaper = "reaper";      ///< The hooded reaper with his scythe.
inline constexpr std::string_view kSoulCoin = "soul-coin"; ///< The soul currency's coin.

// The backdrop behind everything, stretched over the screen.
inline constexpr std::string_view kSky = "backdrop/sky"; ///< Dusk: deep violet above, warm at the horizon.

// The interface: rounded pieces that the renderer stretches by nine slices, so corners keep their radius.
inline constexpr std::string_view kPanel = "ui/panel";                    ///< Translucent deep-violet panel.
inline constexpr std::string_view kButton = "ui/button";                  ///< A button at rest.
inline constexpr std::string_view kButtonPressed = "ui/button-pressed";   ///< A button held down.
inline constexpr std::string_view kButtonDisabled = "ui/button-disabled"; ///< A button that cannot be used now.
inline constexpr std::string_view kBar = "ui/bar";                        ///< A bar's fill, light so a tint colours it.
inline constexpr std::string_view kBarFrame = "ui/bar-frame";             ///< The trough a bar fills.

} // namespace art::ids

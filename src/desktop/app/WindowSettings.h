#pragma once
#include "desktop/app/Display.h"
#include "desktop/app/KeysAndPads.h"

#include <SDL.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

/// What the window remembers between starts, in a file of its own beside the save ("window.ini"):
/// where it stood, how large it was, whether it filled the screen, and whether the keys and the pads
/// play. The save file's layout is fixed, and the game's settings.ini is the player's to write.
struct WindowSettings {
    std::optional<WindowPlace> place;
    ControlsUse controls;
};

inline constexpr std::string_view kWindowSettingsFile = "window.ini";

/// The settings in "name=value" lines; a line it does not know, or a value it cannot read, is left out.
WindowSettings parseWindowSettings(std::string_view text);
std::string formatWindowSettings(const WindowSettings& settings);

/// The data directory's settings; the defaults where there is no file.
WindowSettings readWindowSettings(const std::string& dataDir);
/// Replaces the file atomically, as the save is; false if it could not be written.
bool writeWindowSettings(const std::string& dataDir, const WindowSettings& settings);

/// A place whose window would show on no screen (a screen unplugged since) goes to the middle of the
/// first screen, keeping its size.
WindowPlace onAScreen(WindowPlace place, std::span<const SDL_Rect> screens);

} // namespace desktop

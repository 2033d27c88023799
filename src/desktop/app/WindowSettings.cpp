/*
 * Keeps the window's place and the control switches in a small text file of name=value lines, and
 * brings a remembered window back onto a screen. Reading is lenient: a missing file, an unknown
 * name or a bad value leaves a default and is no error. What formatWindowSettings writes,
 * parseWindowSettings reads back, so a new setting needs a line in both.
 */
#include "desktop/app/WindowSettings.h"

#include "progress/AtomicFile.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

/// Enough of a window's title bar on a screen to take it by and drag it back.
constexpr int kGrip = 48;

// The whole text must be the number: "-20" is read, while "12px", "+5" and an empty value give
// none.
std::optional<int> whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> onOff(std::string_view text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

const char* onOff(bool value) { return value ? "on" : "off"; }

// On a 1920 by 1080 screen at 0, 0 the window's right edge must reach 48, its left edge may be at
// most 1872, and its top must lie from -24 to 1032. The top has the tighter limit above, as the
// title bar is there.
bool overlaps(const WindowPlace& place, const SDL_Rect& screen) {
    return place.x + place.width >= screen.x + kGrip && place.x <= screen.x + screen.w - kGrip &&
           place.y >= screen.y - kGrip / 2 && place.y <= screen.y + screen.h - kGrip;
}

std::string pathIn(const std::string& dataDir) { return dataDir + "/" + std::string(kWindowSettingsFile); }

} // namespace

WindowSettings parseWindowSettings(std::string_view text) {
    WindowSettings settings;
    std::optional<int> x, y, width, height;
    bool fullScreen = false;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string_view name = std::string_view(line).substr(0, eq);
        const std::string_view value = std::string_view(line).substr(eq + 1);
        // When a name comes twice the last line counts, even a bad one: "x=5" and then "x=?" leave
        // no x, and so no place.
        if (name == "x") x = whole(value);
        if (name == "y") y = whole(value);
        if (name == "width") width = whole(value);
        if (name == "height") height = whole(value);
        if (name == "full_screen") fullScreen = onOff(value).value_or(false);
        if (name == "keys") settings.controls.keys = onOff(value).value_or(true);
        if (name == "pads") settings.controls.pads = onOff(value).value_or(true);
    }
    // A place is remembered whole or not at all, and never smaller than a window can be used at.
    constexpr int kSmallest = 160;
    if (x && y && width && height && *width >= kSmallest && *height >= kSmallest)
        settings.place = WindowPlace{*x, *y, *width, *height, fullScreen};
    return settings;
}

std::string formatWindowSettings(const WindowSettings& settings) {
    std::ostringstream text;
    // Without a place its five lines are left out, which reads back as no place.
    if (const std::optional<WindowPlace>& p = settings.place)
        text << "x=" << p->x << "\ny=" << p->y << "\nwidth=" << p->width << "\nheight=" << p->height
             << "\nfull_screen=" << onOff(p->fullScreen) << "\n";
    text << "keys=" << onOff(settings.controls.keys) << "\npads=" << onOff(settings.controls.pads) << "\n";
    return text.str();
}

WindowSettings readWindowSettings(const std::string& dataDir) {
    std::ifstream file(pathIn(dataDir));
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return parseWindowSettings(text.str());
}

bool writeWindowSettings(const std::string& dataDir, const WindowSettings& settings) {
    const std::string text = formatWindowSettings(settings);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // False when the file could not be replaced; the caller decides what to do then.
    return replaceFileAtomically(pathIn(dataDir), {bytes, text.size()}) == FileWriteError::none;
}

WindowPlace onAScreen(WindowPlace place, std::span<const SDL_Rect> screens) {
    // With no screens known there is nothing to judge by, so the place stays as it is.
    if (screens.empty()) return place;
    for (const SDL_Rect& screen : screens)
        if (overlaps(place, screen)) return place;
    const SDL_Rect& first = screens.front();
    // Centred on the first screen with its size kept: 800 wide on 1920 starts 560 in, while a
    // window wider than the screen sticks out equally on both sides.
    place.x = first.x + (first.w - place.width) / 2;
    place.y = first.y + (first.h - place.height) / 2;
    return place;
}

} // namespace desktop

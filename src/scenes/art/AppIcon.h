#pragma once
#include "draw/Image.h"
#include "draw/Painter.h"

// The program's icon in the desktop's menus and software centres: the reaper under a rising moon on
// the dusk sky, in a rounded square.
namespace art {

/// Design size of the icon, square.
inline constexpr int kAppIconSize = 256;

/// Paints the icon in design units, within kAppIconSize x kAppIconSize.
void drawAppIcon(draw::Painter& painter);

/// The icon drawn on a transparent size x size image.
[[nodiscard]] draw::Image paintAppIcon(int size);

} // namespace art

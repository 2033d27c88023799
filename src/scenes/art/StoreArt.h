#pragma once
#include "draw/Painter.h"

// The wardrobe's sprites, in the design sizes of their recipes (SpriteCatalog.cpp).
namespace art {

inline constexpr int kStoreButtonWidth = 300, kStoreButtonHeight = 110;
inline constexpr int kTabMarkWidth = 280, kTabMarkHeight = 120;
inline constexpr int kStageWidth = 400, kStageHeight = 120;

void drawStoreBuy(draw::Painter& painter);
void drawStoreEquip(draw::Painter& painter);
void drawStoreTabMark(draw::Painter& painter);
void drawStoreStage(draw::Painter& painter);

} // namespace art

/*
 * Declares the tutorial's painters, with the box sizes and slice margins that the catalogue and
 * the painters share.
 */
#pragma once
#include "draw/Painter.h"

// The tutorial's sprites, in the design sizes of their recipes (SpriteCatalog.cpp).
namespace art {

inline constexpr int kGuideWidth = 200, kGuideHeight = 260;
// Twice the slice must stay below the size, or no middle is left to stretch: 120 - 2 * 48 leaves
// 24 here, and the spot's 160 - 2 * 76 leaves 8.
inline constexpr int kBubbleSize = 120, kBubbleSlice = 48;
inline constexpr int kHandWidth = 100, kHandHeight = 140;
inline constexpr int kTapRingSize = 120;
inline constexpr int kDimWidth = 32, kDimHeight = 90;
inline constexpr int kSpotSize = 160, kSpotSlice = 76;
inline constexpr int kPromptSize = 60;
inline constexpr int kTypingWidth = 120, kTypingHeight = 40;

void drawGuideRight(draw::Painter& painter);
void drawGuideLeft(draw::Painter& painter);
void drawBubble(draw::Painter& painter);
void drawHand(draw::Painter& painter);
void drawTapRing(draw::Painter& painter);
void drawDim(draw::Painter& painter);
void drawSpot(draw::Painter& painter);
void drawPrompt(draw::Painter& painter);
void drawTyping(draw::Painter& painter);

} // namespace art

#pragma once

/// The level of both music players while they may be heard; they go silent at 0, never by stopping.
inline constexpr float kMusicVolume = 0.8f;

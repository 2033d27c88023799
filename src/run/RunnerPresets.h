#pragma once
#include <string>
#include <vector>

/// One spawn of a soul wave: a copy of `Objects` slot `object` at `SpawnPoints` slot `point`.
struct WaveSpawn {
    int object = 0;
    int point = 0;
};

/// The spawns of one step, made in the same frame, in this order.
using WaveStep = std::vector<WaveSpawn>;

/// A soul wave pattern: its name and its steps in order.
struct WavePattern {
    std::string name;
    std::vector<WaveStep> steps;
};

/// How many patterns the wave chooser draws from: `Preset1` to `Preset10`, slots 0 to 9.
inline constexpr int RandomWavePatterns = 10;
/// The slot of `TutPreset`, which opens the tutorial's run.
inline constexpr int TutorialWavePattern = 10;

/// The eleven patterns: `Preset1` to `Preset10`, then `TutPreset`.
const std::vector<WavePattern>& wavePatterns();

/// Reads a pattern written as "object/point" entries, steps joined by ',' and spawns of one step by '+'.
std::vector<WaveStep> parseWaveSteps(const std::string& text);

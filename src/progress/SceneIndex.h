#pragma once

namespace scenes {

/// Build indices of the game's three scenes, by which the engine loads them. They live beside the
/// progress state because every game folder that changes scene (start-up, run, hub) already sees it,
/// while none of them may see the folder that builds the scenes.
enum SceneIndex : int { kStartup = 0, kHub = 1, kRun = 2 };

} // namespace scenes

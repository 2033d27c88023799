#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// The title card the start-up scene shows while the SDKs start: the game's name over the reaper in
/// the graveyard at dusk, the run's own scenery standing still. Pure look: no game code reads it.
void buildTitleCard(engine::Engine& engine);

} // namespace scenes

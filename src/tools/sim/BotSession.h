#pragma once
#include "app/Options.h"

#include <ostream>

namespace engine {
class AudioBackend;
}

namespace sim {

class AppDriver;
class Bot;

/// Puts a player who has finished the tutorial (with the options' pet and buffs) into the run scene
/// and lets the autopilot play the options' runs, writing a line per run and the totals.
/// The progress state loads the save file of the data directory, if there is one; the tutorial is
/// marked completed either way, as the autopilot plays only the ordinary run. Nothing is saved:
/// only the hub writes the save file, and the autopilot never goes there.
/// Returns 0 when every run was played, 1 when the time limit came first.
int playBotRuns(AppDriver& driver, const app::BotOptions& options, double maxSeconds, std::ostream& out);

/// The set-up of playBotRuns without the playing: progress, advertising, the autopilot (its sounds
/// forwarded to forwardTo) and the run scene. The app's frames then play the runs.
Bot& startBotRuns(AppDriver& driver, const app::BotOptions& options, engine::AudioBackend* forwardTo);

} // namespace sim

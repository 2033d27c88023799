#pragma once

namespace sim {

class ScriptRunner;

/// The script commands of the keyboard, the pad and the window's focus: each feeds the engine the raw
/// event a player's key, pad or window would, and lets the frames pass in which it acts.
void addControlCommands(ScriptRunner& runner);

} // namespace sim

#pragma once
#include "platform/Engine.h"

class RunnerController;

namespace runinterface {

/// Builds every interface object of the run under the canvas (the bars, texts, buttons, the start
/// prompt, results, revive offer, pause menu, notices and buff effects) and hands each to the run
/// controller's references.
void buildInterface(engine::GameObject& canvas, RunnerController& runner);

} // namespace runinterface

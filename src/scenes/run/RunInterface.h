#pragma once
#include "platform/Engine.h"
#include "scenes/tutorial/TutorialTemplate.h"

class RunnerController;

namespace runinterface {

/// Builds every interface object of the run under the canvas (the bars, texts, buttons, the start
/// prompt, results, revive offer, pause menu, notices and buff effects) and hands each to the run
/// controller's references.
void buildInterface(engine::GameObject& canvas, RunnerController& runner);

/// Fills in the tutorial's places of the run: the reaper to drag, just under his start, and the results'
/// way home.
void placeTutorial(tutorialscene::Places& places);

} // namespace runinterface

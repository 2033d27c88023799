#pragma once
#include "platform/Engine.h"
#include "scenes/tutorial/TutorialTemplate.h"

class HubController;

namespace hubfarm {

/// Builds the farm into the hub scene: the graveyard beside the room with its three graves, their
/// triggers and the 24 plant objects, the farm's canvas with the graves' buttons, bars, markers, the
/// purchase dialog, the seed menu and the notices, the camera rig that carries the view out and back,
/// and the farm's door on the main menu. Call it once the room, its interface and its furniture stand:
/// the camera move hides some of them.
void buildFarm(engine::Engine& e, HubController& hub);

/// Fills in the tutorial's places on the farm (its canvas has the room's units) and the farm door's:
/// the door, grave 1, the seed menu's swindler soul beside grave 1, the way back, and the panels over
/// the door, the way back and graves 2 and 3.
void placeTutorial(tutorialscene::Places& places);

} // namespace hubfarm

#pragma once
#include "platform/GameObject.h"
#include "scenes/tutorial/TutorialTemplate.h"

class HubController;

namespace hubinterface {

/// Builds the hub's interface under canvas and fills every interface reference of hub: the `UI`
/// slots (the store's, the furniture's, the farm's and the unused ones as hidden places), the counters,
/// the theme selection with its strip, the sound panel, the credits, the sign-in and advertisement
/// buttons and the intro overlay.
void buildInterface(engine::GameObject& canvas, HubController& hub);

/// Fills in the tutorial's places of the room's interface: the start-reaping button, the first theme's
/// play button and the panels over the menu.
void placeTutorial(tutorialscene::Places& places);

} // namespace hubinterface

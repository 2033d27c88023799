/*
 * Moves the view between the hub's room and its farm with two timed routines, GoFarm and GoHub,
 * that show and hide objects in steps. Both refuse taps on both canvases first and give them back
 * at the end to the destination alone. The class-wide flag Farm rises as soon as the way out
 * starts and falls only when the way back is over, so other hub code can tell from it that the
 * room is not fully back.
 */
#include "hub/CameraTransition.h"

#include "audio/HubMusic.h"
#include "hub/Furniture.h"
#include "platform/TapGroup.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "tutorial/TutorialFlags.h"

namespace {

/// The tutorial is still running; without a progress state there is no one to guide.
bool TutorialRuns() {
    const GameController* game = GameController::Instance;
    return game && !game->CompletedTutorial;
}

} // namespace

CameraTransition::CameraTransition() {
    expose("cameramove", &CameraTransition::cameramove);
    expose("camerareturn", &CameraTransition::camerareturn);
}

void CameraTransition::Show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void CameraTransition::TakeTaps(engine::GameObject* object, bool takes) {
    if (object) engine::TapGroup::setTakesTaps(*object, takes);
}

void CameraTransition::HoldBothViews() const {
    TakeTaps(canvas, false);
    TakeTaps(FarmCanvas, false);
}

void CameraTransition::ShowBack(bool shown) const {
    for (std::size_t slot = 0; slot < 2 && slot < back.size(); ++slot)
        Show(back[slot], shown);
}

void CameraTransition::onStart() { Farm = false; }

void CameraTransition::cameramove() { startRoutine(GoFarm()); }

void CameraTransition::camerareturn() { startRoutine(GoHub()); }

engine::Routine CameraTransition::GoFarm() {
    HoldBothViews();
    Show(camera, true);
    Farm = true;
    Show(FarmCanvas, true);
    if (TutorialRuns()) TutorialController::inFarm = true;
    Show(cloth, false);
    co_await engine::WaitSeconds{0.46f};
    Show(furniture, false);
    // The two waits add up to the one-second move: 0.46 + 0.54.
    co_await engine::WaitSeconds{0.54f};
    Show(canvas, false);
    Show(homeUI, false);
    ShowBack(true);
    TakeTaps(FarmCanvas, true);
    // A return that ended while this move ran has left the farm: its music stays the room's.
    if (Farm) HubMusic::Switch(HubMusic::Farm);
}

engine::Routine CameraTransition::GoHub() {
    HoldBothViews();
    const bool tutorial = TutorialRuns();
    // During the tutorial a guide that does not yet allow it leaves the canvas hidden and the
    // music unchanged; the rest of the routine runs either way.
    if (!tutorial || ZizeR::CanContinue) {
        Show(canvas, true);
        goFarm = true;
        HubMusic::SwitchToFurnitureSet(Furniture::FurnitureSet);
        if (tutorial) {
            ZizeL::FarmBack = true;
            ZizeL::planted = false;
            TutorialController::goStore = true;
        }
    }
    ShowBack(false);
    co_await engine::WaitSeconds{0.25f};
    Show(furniture, true);
    co_await engine::WaitSeconds{0.5f};
    Show(cloth, true);
    co_await engine::WaitSeconds{0.25f};
    goFarm = false;
    // Cleared only after 0.25 + 0.5 + 0.25 seconds, so Furniture::FurnitureConfirm keeps ignoring
    // presses for the whole way back.
    Farm = false;
    if (TutorialRuns()) TutorialController::inFarm = false;
    Show(FarmCanvas, false);
    Show(camera, false);
    Show(homeUI, true);
    TakeTaps(canvas, true);
}

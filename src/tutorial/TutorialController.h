#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "tutorial/TutorialLinks.h"

#include <cstddef>
#include <vector>

class GameController;

/// The first play's guide across the hub, the first run and the farm. A fresh copy of the tutorial object
/// is made in every hub and run scene until the tutorial is completed; on every physics step it shows and
/// hides its guides, boxes, hands and blocking panels from a few class-wide flags that the hub, the run,
/// the farm camera and the guides set. Those flags outlive the scenes and carry the course from one copy
/// to the next; nothing of it is saved.
class TutorialController : public engine::Component {
public:
    ENGINE_COMPONENT(TutorialController)

    /// Makes NextBox callable by name.
    TutorialController();

    /// The hub guide (ZizeR) and the run and farm guide (ZizeL), by `TutGuide`.
    std::vector<engine::GameObject*> ZizeTuts;
    /// Eight pointing hands, by `HandSlot`: start reaping, the first theme, drag to start the run, back to
    /// the hub after death, the farm, grave 1, the swindler soul, leave the farm.
    std::vector<engine::GameObject*> Hand;
    /// The run guide's own text, hidden on the return to the hub and on the farm.
    engine::GameObject* ZizeLtext = nullptr;
    /// The continue button of the boxes; bound to NextBox.
    engine::GameObject* Button = nullptr;
    /// Eight panels that take the taps on the parts of the hub and farm not to be used yet, by `TutBlock`.
    std::vector<engine::GameObject*> HomeUIBlock;
    /// Five boxes, by `TutBox`: one framing the whole tutorial run, the run boxes, the last hub box.
    std::vector<engine::GameObject*> TutBoxes;
    /// What the object is attached to: the scene's "Canvas", or the farm's "FarmCanvas".
    engine::GameObject* canvas = nullptr;
    /// The object's own audio source; the controller only ever stops it.
    engine::AudioSource* ausc = nullptr;
    /// The run's and the hub's flags (scene values).
    TutorialLinks links;

    /// The theme selection was opened during the tutorial.
    static inline bool InSr = false;
    /// The farm is shown during the tutorial; set and cleared by the farm camera.
    static inline bool inFarm = false;
    /// The farm step is done and the player is back in the hub for the last box.
    static inline bool goStore = false;
    /// The current box: 0 until the tutorial's run starts, then 1 to 4.
    static inline int box = 0;

    void onStart() override;
    void fixedUpdate() override;

    /// The continue button: the next run box, the guide of the drag, or, on box 4, the closing text.
    void NextBox();

    /// Every class-wide flag of the tutorial back to a fresh app's value.
    static void resetClassWide();
    /// Registers the class-wide fields of the tutorial and its guides with the script runner.
    static void registerFields();

private:
    static GameController& Progress();
    static bool InRun();
    void AttachTo(const char* tag);
    void PanelsOff();
    void HubPanelsOn();
    void StepHub();
    void StepRun();
    void StepFarm();
    void StepStore();
};

#pragma once
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "tutorial/TutorialLinks.h"

#include <vector>

/// The guide of the run and the farm: asks for the drag that starts the first run, then leads through
/// tapping grave 1, planting the swindler soul and leaving the farm. In the run the tutorial simply hides
/// it; on the farm it leaves with its own routine once the farm step is done.
class ZizeL : public engine::Component {
public:
    ENGINE_COMPONENT(ZizeL)

    /// Its animator; the trigger "Out" plays the leave.
    engine::Animator* anim = nullptr;
    /// The guide's speech, shown after its entry wait in the run and on the farm.
    engine::GameObject* TextsGame = nullptr;
    /// The farm texts, by `FarmText`: tap the grave, plant, leave the farm.
    std::vector<engine::GameObject*> TextsFarm;
    /// Shown while a text is being typed.
    engine::GameObject* Button = nullptr;
    /// The typing sound, stopped when the guide leaves.
    engine::AudioSource* typeWriter = nullptr;
    /// The farm text the leave hides; 0 from the guide's start on the farm.
    int textFarm = 0;
    /// Until the guide has begun to leave on the way to the last box.
    bool justStore = false;
    /// The run's flag that lets the drag start the run, and the hub's grave 1 (scene values).
    TutorialLinks links;

    /// The current text is typed out: the run's first touch and the farm's gated buttons may act.
    static inline bool CanContinue = false;
    /// The drag step of the run is on.
    static inline bool Drag = false;
    /// The tap-the-grave step of the farm is on.
    static inline bool FarmGrave = false;
    /// The plant step of the farm is on.
    static inline bool planted = false;
    /// The leave-the-farm step is on.
    static inline bool FarmBack = false;

    void onStart() override;
    void fixedUpdate() override;

    engine::Routine Game();
    engine::Routine Farm();
    engine::Routine Out();
};

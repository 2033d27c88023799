#include "tutorial/ZizeL.h"

#include "progress/GameController.h"
#include "tutorial/TutShow.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSlots.h"

#include <cstddef>

using tutshow::show;

namespace {

/// How long the guide takes to walk in before its text appears.
constexpr float kEntrySeconds = 0.834f;
/// How long its leave plays before it is gone.
constexpr float kLeaveSeconds = 0.5f;

bool InRun() { return GameController::Instance->inGame; }

} // namespace

void ZizeL::onStart() {
    anim = gameObject().get<engine::Animator>();
    justStore = true;
    if (InRun() && !TutorialController::inFarm) {
        Drag = true;
        startRoutine(Game());
    }
    if (TutorialController::inFarm) {
        show(TextsGame, false);
        textFarm = 0;
        startRoutine(Farm());
    }
}

void ZizeL::fixedUpdate() {
    if (!CanContinue)
        show(Button, true);
    else if (TutorialController::box != 4)
        show(Button, false);
    if (FarmGrave) show(TextsFarm, slot(FarmText::Grave), true);
    if (planted) {
        FarmGrave = false;
        show(TextsFarm, slot(FarmText::Grave), false);
        show(TextsFarm, slot(FarmText::Plant), true);
    }
    if (FarmBack) {
        planted = false;
        show(TextsFarm, slot(FarmText::Plant), false);
        show(TextsFarm, slot(FarmText::Leave), true);
    }
    if (TutorialController::goStore && justStore) {
        FarmBack = false;
        justStore = false;
        startRoutine(Out());
    }
    if (!InRun()) Drag = false;
}

engine::Routine ZizeL::Game() {
    co_await engine::WaitSeconds{kEntrySeconds};
    show(TextsGame, true);
    Drag = true;
    // The run's portal clears canStart half a second after the scene opens: boxes tapped away before
    // then would leave the drag unable to start the run.
    TutorialLinks::write(links.canStart, true);
}

engine::Routine ZizeL::Farm() {
    co_await engine::WaitSeconds{kEntrySeconds};
    show(TextsGame, true);
    // A save from before the tutorial was finished may already hold a plant in grave 1, which then
    // takes no tap: the grave and plant steps are done, and the guide leads on to the way back.
    if (TutorialLinks::read(links.grave1plant))
        FarmBack = true;
    else
        FarmGrave = true;
}

engine::Routine ZizeL::Out() {
    if (anim) anim->setTrigger("Out");
    show(TextsFarm, std::size_t(textFarm), false);
    show(TextsGame, false);
    if (typeWriter) typeWriter->stop();
    co_await engine::WaitSeconds{kLeaveSeconds};
    gameObject().setActive(false);
}

/*
 * Drives the hub guide through timed routines: onStart picks one entry from the run's progress
 * flags, fixedUpdate keeps prompt, button and texts in step with the tutorial's state, and Out
 * ends the guide by hiding its object. The static textHub links them, since it names the text to
 * show or hide and, at 2, makes Out report completion through the links.
 */
#include "tutorial/ZizeR.h"

#include "progress/GameController.h"
#include "tutorial/TutShow.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSlots.h"

#include <cstddef>

using tutshow::show;

namespace {

/// How long a guide takes to walk in before its text appears.
constexpr float kEntrySeconds = 0.834f;
/// How long its leave plays before it is gone.
constexpr float kLeaveSeconds = 0.5f;

const GameController& Progress() { return *GameController::Instance; }

// A negative int cast straight to std::size_t would become a huge index, so -1 gives slot 0.
std::size_t slotOf(int text) { return std::size_t(text < 0 ? 0 : text); }

} // namespace

ZizeR::ZizeR() { expose("Next", &ZizeR::Next); }

void ZizeR::awake() { show(ButtonText, false); }

void ZizeR::onStart() {
    const GameController& game = Progress();
    anim = gameObject().get<engine::Animator>();
    CanContinue = false;
    handHub = false;
    justStarted = true;
    justSR = false;
    show(Button, false);
    // returnHub takes precedence: when it is set, Final alone starts, whatever inGame says. Only
    // the greeting resets textHub; the other entries keep the value it already has.
    if (!game.inGame && !game.returnHub) {
        textHub = 0;
        startRoutine(StartHub());
    }
    if (game.inGame && !game.returnHub) startRoutine(StartGame());
    if (game.returnHub) startRoutine(Final());
}

void ZizeR::fixedUpdate() {
    const bool lastBox = TutorialController::box == 4;
    // justSR latches the reaction, so Out starts once here although InSr may stay true for many
    // steps.
    if (TutorialController::InSr && !justSR) {
        show(TextsHub, slot(HubText::Return), false);
        show(ButtonText, false);
        show(TextsHub, slotOf(textHub), false);
        justSR = true;
        startRoutine(Out());
    }
    show(ButtonText, CanContinue && !justStarted);
    if (!CanContinue)
        show(Button, true);
    else if (!lastBox)
        show(Button, false);
    if (TutorialLinks::read(links.PlayerDead)) handHubReturn = true;
    if (TutorialController::inFarm) {
        if (typeWriter) typeWriter->stop();
        startRoutine(Out());
    }
    if (Progress().returnHub) show(TextsHub, slotOf(textHub), true);
    if (!lastBox) {
        show(Button, false);
    } else {
        show(Button, true);
        show(TextsHub, slot(HubText::Return), false);
        // Takes effect in the text on the next step: with returnHub set and textHub at 1, this
        // step ends with slot 1 hidden, and the next shows slot 2.
        textHub = 2;
    }
}

void ZizeR::Next() { startRoutine(Out()); }

engine::Routine ZizeR::StartHub() {
    show(ButtonText, false);
    handHub = true;
    co_await engine::WaitSeconds{kEntrySeconds};
    justStarted = false;
    show(TextsHub, slot(HubText::Greeting), true);
}

engine::Routine ZizeR::StartGame() {
    show(ButtonText, false);
    co_await engine::WaitSeconds{kEntrySeconds};
    justStarted = false;
}

engine::Routine ZizeR::Final() {
    show(ButtonText, false);
    show(TextsHub, slot(HubText::Return), false);
    co_await engine::WaitSeconds{kEntrySeconds};
    justStarted = false;
    show(TextsHub, slotOf(textHub), true);
    // textHub is read after the wait, so a change to 2 during the entry still brings up the
    // closing text.
    if (textHub == 2) {
        show(TextsHub, slot(HubText::Closing), true);
        show(Button, true);
    }
}

engine::Routine ZizeR::Out() {
    if (anim) anim->setTrigger("Out");
    show(ButtonText, false);
    show(TextsHub, slotOf(textHub), false);
    if (typeWriter) typeWriter->stop();
    co_await engine::WaitSeconds{kLeaveSeconds};
    gameObject().setActive(false);
    if (textHub == 2) TutorialLinks::write(links.tutComp, true);
}

/*
 * Runs the tutorial by polling: until it is completed, every physics step calls StepHub, StepRun,
 * StepFarm and StepStore, which read class-wide flags and show or hide scene objects to match.
 * Several steps set the same object, and the last one to do so wins, so their order matters.
 * NextBox, called from the continue button, moves the course on between boxes. Because the flags
 * are static, a fresh copy in the next scene picks up where the last one stopped.
 */
#include "tutorial/TutorialController.h"

#include "platform/Engine.h"
#include "progress/GameController.h"
#include "tutorial/TutShow.h"
#include "tutorial/TutorialSlots.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"

using tutshow::show;

TutorialController::TutorialController() { expose("NextBox", &TutorialController::NextBox); }

// Dereferences the instance without a test, so a GameController must exist before this component
// starts.
GameController& TutorialController::Progress() { return *GameController::Instance; }

bool TutorialController::InRun() { return Progress().inGame; }

void TutorialController::AttachTo(const char* tag) {
    // A scene without that canvas (the farm before it is built) leaves the object where it is.
    if (engine::GameObject* target = engine().findWithTag(tag)) {
        canvas = target;
        // This is called on every physics step in some states, so the parent is changed only when
        // it differs.
        if (gameObject().parent() != target) gameObject().setParent(target, false);
    }
    gameObject().localPosition = {0, 0, 0};
}

void TutorialController::PanelsOff() {
    // Hides slots 0 to kHubBlocks - 1. Callers that want a panel to stay must show it again after
    // this call.
    for (std::size_t at = 0; at < kHubBlocks; ++at)
        show(HomeUIBlock, at, false);
}

void TutorialController::HubPanelsOn() {
    for (const TutBlock panel :
         {TutBlock::MenuColumn, TutBlock::ReapButton, TutBlock::AdCorner2, TutBlock::StoreCorner})
        show(HomeUIBlock, slot(panel), true);
    // The panels take taps, so hiding this one opens the way to the farm while the others still
    // block.
    show(HomeUIBlock, slot(TutBlock::FarmDoor), false);
    show(HomeUIBlock, slot(TutBlock::AdCorner1), false);
}

void TutorialController::onStart() {
    const GameController& game = Progress();
    ausc = gameObject().get<engine::AudioSource>();
    // inFarm must be read here, before it is cleared below: a copy that starts while the farm is
    // shown is not moved to the hub's canvas.
    if (!inFarm) AttachTo("Canvas");
    ZizeL::CanContinue = false;
    InSr = inFarm = goStore = false;
    gameObject().localScale = InRun() ? engine::Vec3{0.5f, 0.5f, 0.5f} : engine::Vec3{1, 1, 1};
    if (InRun()) {
        show(TutBoxes, slot(TutBox::RunFrame), true);
        show(TutBoxes, slot(TutBox::RunSouls), true);
        // Box numbers double as slots of TutBoxes in NextBox, so this must match the box just
        // shown.
        box = 1;
        show(Button, true);
        InSr = false;
    }
    // Back from the run, this fresh copy goes straight to the farm step: the hub guide moves to
    // text 1, and the hand points at the farm door, whose panel is taken away.
    if (game.returnHub) {
        show(ZizeTuts, slot(TutGuide::Hub), true);
        show(ZizeLtext, false);
        show(Hand, slot(HandSlot::FarmDoor), true);
        show(Hand, slot(HandSlot::ReturnToHub), false);
        ZizeR::textHub = 1;
        show(HomeUIBlock, slot(TutBlock::FarmDoor), false);
        for (const TutBlock panel : {TutBlock::MenuColumn, TutBlock::AdCorner1, TutBlock::ReapButton})
            show(HomeUIBlock, slot(panel), true);
    }
    // Needed for a start on the farm too, where AttachTo has not reset the position.
    gameObject().localPosition = {0, 0, 0};
}

void TutorialController::fixedUpdate() {
    const GameController& game = Progress();
    if (!game.CompletedTutorial) {
        StepHub();
        StepRun();
        StepFarm();
        StepStore();
    }
    if (game.CompletedTutorial) engine().destroy(gameObject());
}

/// Steps 1 to 6: the guide and panels of the hub, and the theme selection.
void TutorialController::StepHub() {
    const GameController& game = Progress();
    if (!InRun()) gameObject().localScale = {1, 1, 1};
    if (!InRun() && !game.PlayIntro && !InSr && !inFarm && !game.returnHub) show(ZizeTuts, slot(TutGuide::Hub), true);
    // Only for the hub guide's first text. ReapButton is left out of these panels, so the button
    // the hand points at stays free.
    if (ZizeR::textHub == 0 && !game.returnHub && !game.inGame) {
        for (const TutBlock panel :
             {TutBlock::MenuColumn, TutBlock::FarmDoor, TutBlock::AdCorner1, TutBlock::StoreCorner})
            show(HomeUIBlock, slot(panel), true);
        show(Hand, slot(HandSlot::Reap), true);
    }
    if (InRun()) {
        PanelsOff();
        show(ZizeTuts, slot(TutGuide::Hub), false);
    }
    // box stays 4 after the last box is closed and goStore cleared; without that test the panels
    // would come back then.
    if (game.returnHub && !goStore && box != 4) HubPanelsOn();
    if (InSr) {
        PanelsOff();
        show(Hand, slot(HandSlot::Reap), false);
        show(Hand, slot(HandSlot::FirstTheme), true);
        if (ausc) ausc->stop();
    } else {
        show(Hand, slot(HandSlot::FirstTheme), false);
    }
}

/// Steps 7 to 12: the drag, the run's own box, its death and the way home.
void TutorialController::StepRun() {
    show(Hand, slot(HandSlot::Drag), ZizeL::Drag);
    // A one-time signal: it is written back to false below, so this block runs once each time the
    // flag is raised.
    if (TutorialLinks::read(links.tutDeac)) {
        box = 3;
        ZizeL::Drag = false;
        TutorialLinks::write(links.tutDeac, false);
        show(ZizeTuts, slot(TutGuide::Left), false);
        show(TutBoxes, slot(TutBox::RunPlaying), true);
        if (ausc) ausc->stop();
    }
    if (InRun() && TutorialLinks::read(links.PlayerDead)) {
        // Latched in a static flag, so the hand stays on in the run whatever PlayerDead reads
        // later.
        ZizeR::handHubReturn = true;
        show(TutBoxes, slot(TutBox::RunPlaying), false);
    }
    if (ZizeR::handHubReturn && InRun()) {
        show(Hand, slot(HandSlot::ReturnToHub), true);
        show(ZizeTuts, slot(TutGuide::Hub), false);
    } else if (!InRun()) {
        show(Hand, slot(HandSlot::ReturnToHub), false);
    }
    // Comes after StepHub, so handHub has the final say over this hand, whatever StepHub set.
    show(Hand, slot(HandSlot::Reap), ZizeR::handHub);
    if (!InRun()) show(TutBoxes, slot(TutBox::RunFrame), false);
}

/// Steps 13 to 16: the farm's guide, hands and panels.
void TutorialController::StepFarm() {
    const GameController& game = Progress();
    if (inFarm) {
        show(ZizeTuts, slot(TutGuide::Left), true);
        show(ZizeLtext, false);
        show(Hand, slot(HandSlot::FarmDoor), false);
        // Must come before the two farm panels are shown, since it clears panels as a group.
        PanelsOff();
        show(HomeUIBlock, slot(TutBlock::FarmWayBack), true);
        show(HomeUIBlock, slot(TutBlock::FarmGraves), true);
        AttachTo("FarmCanvas");
        gameObject().localScale = {1, 1, 1};
    } else if (game.returnHub && !goStore && !game.inGame) {
        show(ZizeTuts, slot(TutGuide::Hub), true);
    }
    if (ZizeL::FarmGrave) {
        // The branch above may just have shown the hub guide, so it is hidden after that.
        show(ZizeTuts, slot(TutGuide::Hub), false);
        show(Hand, slot(HandSlot::SwindlerSeed), false);
        show(Hand, slot(HandSlot::Grave1), true);
    } else {
        show(Hand, slot(HandSlot::Grave1), false);
    }
    // Set after the FarmGrave branch, so planted alone decides whether this hand is seen.
    show(Hand, slot(HandSlot::SwindlerSeed), ZizeL::planted);
    if (ZizeL::FarmBack) {
        show(Hand, slot(HandSlot::FarmBack), true);
        // The way back opens only once the last farm text is typed: left earlier, the farm would set
        // no goStore and the last box could never come.
        if (ZizeL::CanContinue) show(HomeUIBlock, slot(TutBlock::FarmWayBack), false);
    } else {
        show(Hand, slot(HandSlot::FarmBack), false);
    }
}

/// Step 17: back from the farm, the last box once the camera is home.
void TutorialController::StepStore() {
    if (!goStore) return;
    // Repeats on every physics step until NextBox closes box 4 and clears goStore. The panels
    // below are taken away even while goFarm is still set.
    if (!TutorialLinks::read(links.goFarm)) {
        show(TutBoxes, slot(TutBox::LastBox), true);
        show(ZizeTuts, slot(TutGuide::Left), false);
        show(Button, true);
        ZizeL::FarmBack = false;
        box = 4;
    }
    PanelsOff();
    show(HomeUIBlock, slot(TutBlock::FarmWayBack), false);
    show(HomeUIBlock, slot(TutBlock::FarmGraves), false);
    if (ausc) ausc->stop();
    AttachTo("Canvas");
}

void TutorialController::NextBox() {
    // From box 1 a press shows slot 2 and hides slot 1. The else keeps that same press from also
    // closing box 2; the next one does that, brings in the drag guide and sets canStart.
    if (box <= 1 && Progress().inGame) {
        ++box;
        show(TutBoxes, std::size_t(box), true);
        if (box >= 2) show(TutBoxes, std::size_t(box - 1), false);
    } else if (box == 2) {
        show(TutBoxes, slot(TutBox::RunHealth), false);
        show(ZizeTuts, slot(TutGuide::Left), true);
        show(Button, false);
        TutorialLinks::write(links.canStart, true);
    }
    // Closing the last box clears goStore, which stops StepStore from showing it again on the next
    // step.
    if (box == 4) {
        show(TutBoxes, slot(TutBox::LastBox), false);
        show(Button, false);
        goStore = false;
        show(ZizeTuts, slot(TutGuide::Hub), true);
        ZizeR::textHub = 2;
    }
}

// Statics survive scene changes, so a flag added to the controller or its guides must be reset
// here as well.
void TutorialController::resetClassWide() {
    InSr = inFarm = goStore = false;
    box = 0;
    ZizeR::CanContinue = ZizeR::handHub = ZizeR::handHubReturn = false;
    ZizeR::textHub = 0;
    ZizeL::CanContinue = ZizeL::Drag = ZizeL::FarmGrave = ZizeL::planted = ZizeL::FarmBack = false;
}

#include "tutorial/TutorialController.h"

#include "platform/Engine.h"
#include "progress/GameController.h"
#include "tutorial/TutShow.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"

using tutshow::show;

TutorialController::TutorialController() {
    expose("NextBox", &TutorialController::NextBox);
}

GameController& TutorialController::Progress() { return *GameController::Instance; }

bool TutorialController::InRun() { return Progress().inGame; }

void TutorialController::AttachTo(const char* tag) {
    // A scene without that canvas (the farm before it is built) leaves the object where it is.
    if (engine::GameObject* target = engine().findWithTag(tag)) {
        canvas = target;
        if (gameObject().parent() != target) gameObject().setParent(target, false);
    }
    gameObject().localPosition = {0, 0, 0};
}

void TutorialController::PanelsOff() {
    for (std::size_t slot = 0; slot <= 5; ++slot) show(HomeUIBlock, slot, false);
}

void TutorialController::HubPanelsOn() {
    for (const std::size_t slot : {0, 3, 4, 5}) show(HomeUIBlock, slot, true);
    show(HomeUIBlock, 1, false);
    show(HomeUIBlock, 2, false);
}

void TutorialController::onStart() {
    const GameController& game = Progress();
    ausc = gameObject().get<engine::AudioSource>();
    if (!inFarm) AttachTo("Canvas");
    ZizeL::CanContinue = false;
    InSr = inFarm = goStore = false;
    gameObject().localScale = InRun() ? engine::Vec3{0.5f, 0.5f, 0.5f} : engine::Vec3{1, 1, 1};
    if (InRun()) {
        show(TutBoxes, 0, true);
        show(TutBoxes, 1, true);
        box = 1;
        show(Button, true);
        InSr = false;
    }
    if (game.returnHub) {
        show(ZizeTuts, 0, true);
        show(ZizeLtext, false);
        show(Hand, 4, true);
        show(Hand, 3, false);
        ZizeR::textHub = 1;
        show(HomeUIBlock, 1, false);
        for (const std::size_t slot : {0, 2, 3}) show(HomeUIBlock, slot, true);
    }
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
    if (!InRun() && !game.PlayIntro && !InSr && !inFarm && !game.returnHub) show(ZizeTuts, 0, true);
    if (ZizeR::textHub == 0 && !game.returnHub && !game.inGame) {
        for (const std::size_t slot : {0, 1, 2, 5}) show(HomeUIBlock, slot, true);
        show(Hand, 0, true);
    }
    if (InRun()) {
        PanelsOff();
        show(ZizeTuts, 0, false);
    }
    if (game.returnHub && !goStore && box != 4) HubPanelsOn();
    if (InSr) {
        PanelsOff();
        show(Hand, 0, false);
        show(Hand, 1, true);
        if (ausc) ausc->stop();
    } else {
        show(Hand, 1, false);
    }
}

/// Steps 7 to 12: the drag, the run's own box, its death and the way home.
void TutorialController::StepRun() {
    show(Hand, 2, ZizeL::Drag);
    if (TutorialLinks::read(links.tutDeac)) {
        box = 3;
        ZizeL::Drag = false;
        TutorialLinks::write(links.tutDeac, false);
        show(ZizeTuts, 1, false);
        show(TutBoxes, 3, true);
        if (ausc) ausc->stop();
    }
    if (InRun() && TutorialLinks::read(links.PlayerDead)) {
        ZizeR::handHubReturn = true;
        show(TutBoxes, 3, false);
    }
    if (ZizeR::handHubReturn && InRun()) {
        show(Hand, 3, true);
        show(ZizeTuts, 0, false);
    } else if (!InRun()) {
        show(Hand, 3, false);
    }
    show(Hand, 0, ZizeR::handHub);
    if (!InRun()) show(TutBoxes, 0, false);
}

/// Steps 13 to 16: the farm's guide, hands and panels.
void TutorialController::StepFarm() {
    const GameController& game = Progress();
    if (inFarm) {
        show(ZizeTuts, 1, true);
        show(ZizeLtext, false);
        show(Hand, 4, false);
        PanelsOff();
        show(HomeUIBlock, 6, true);
        show(HomeUIBlock, 7, true);
        AttachTo("FarmCanvas");
        gameObject().localScale = {1, 1, 1};
    } else if (game.returnHub && !goStore && !game.inGame) {
        show(ZizeTuts, 0, true);
    }
    if (ZizeL::FarmGrave) {
        show(ZizeTuts, 0, false);
        show(Hand, 6, false);
        show(Hand, 5, true);
    } else {
        show(Hand, 5, false);
    }
    show(Hand, 6, ZizeL::planted);
    if (ZizeL::FarmBack) {
        show(Hand, 7, true);
        // The way back opens only once the last farm text is typed: left earlier, the farm would set
        // no goStore and the last box could never come.
        if (ZizeL::CanContinue) show(HomeUIBlock, 6, false);
    } else {
        show(Hand, 7, false);
    }
}

/// Step 17: back from the farm, the last box once the camera is home.
void TutorialController::StepStore() {
    if (!goStore) return;
    if (!TutorialLinks::read(links.goFarm)) {
        show(TutBoxes, 4, true);
        show(ZizeTuts, 1, false);
        show(Button, true);
        ZizeL::FarmBack = false;
        box = 4;
    }
    PanelsOff();
    show(HomeUIBlock, 6, false);
    show(HomeUIBlock, 7, false);
    if (ausc) ausc->stop();
    AttachTo("Canvas");
}

void TutorialController::NextBox() {
    if (box <= 1 && Progress().inGame) {
        ++box;
        show(TutBoxes, std::size_t(box), true);
        if (box >= 2) show(TutBoxes, std::size_t(box - 1), false);
    } else if (box == 2) {
        show(TutBoxes, 2, false);
        show(ZizeTuts, 1, true);
        show(Button, false);
        TutorialLinks::write(links.canStart, true);
    }
    if (box == 4) {
        show(TutBoxes, 4, false);
        show(Button, false);
        goStore = false;
        show(ZizeTuts, 0, true);
        ZizeR::textHub = 2;
    }
}

void TutorialController::resetClassWide() {
    InSr = inFarm = goStore = false;
    box = 0;
    ZizeR::CanContinue = ZizeR::handHub = ZizeR::handHubReturn = false;
    ZizeR::textHub = 0;
    ZizeL::CanContinue = ZizeL::Drag = ZizeL::FarmGrave = ZizeL::planted = ZizeL::FarmBack = false;
}

/*
 * Chooses tapping or dragging once, at start; a later change of ZizeL::Drag is not followed.
 */
#include "tutorial/TutHand.h"

#include "progress/GameController.h"
#include "tutorial/ZizeL.h"

void TutHand::onStart() {
    anim = gameObject().get<engine::Animator>();
    if (!anim) return;
    anim->setBool("Drag", false);
    if (GameController::Instance->inGame && ZizeL::Drag) anim->setBool("Drag", true);
}

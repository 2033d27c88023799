/*
 * Clears the rig animator's "Move" while goFarm is set; without an animator it does nothing.
 */
#include "hub/FarmCameraReturn.h"

#include "hub/CameraTransition.h"
#include "platform/GameObject.h"

void FarmCameraReturn::onStart() { anim = gameObject().get<engine::Animator>(); }

void FarmCameraReturn::fixedUpdate() {
    if (CameraTransition::goFarm && anim) anim->setBool("Move", false);
}

/*
 * Publishes the farm's state by name to the script runner. Most entries bind directly to a member
 * or a static flag, while the rig's "Move" goes through a getter and a setter because its value
 * lives in the animator.
 */
#include "hub/CameraTransition.h"
#include "hub/Farm.h"
#include "hub/FarmCameraReturn.h"
#include "platform/Fields.h"

void Farm::registerFields() {
    using engine::Fields;
// The name is built from the member itself, as in "Farm.grave1Dis", so renaming a member also
// changes the name scripts must use.
#define DUSKVALE_MEMBER(field) Fields::addMember("Farm." #field, &Farm::field);
    DUSKVALE_MEMBER(grave1Dis)
    DUSKVALE_MEMBER(grave2Dis)
    DUSKVALE_MEMBER(grave3Dis)
    DUSKVALE_MEMBER(Notification)
#undef DUSKVALE_MEMBER
    Fields::addStatic("CameraTransition.Farm", &CameraTransition::Farm);
    Fields::addStatic("CameraTransition.goFarm", &CameraTransition::goFarm);
    // The rig's "Move", as its animator holds it; no value while the rig is hidden.
    Fields::add({"FarmCameraReturn.Move", Fields::Kind::Bool,
                 []() -> std::optional<double> {
                     // Found afresh on each call, so no pointer to a rig is kept between calls.
                     const FarmCameraReturn* rig = engine::Engine::exists()
                                                       ? engine::Engine::current().findComponent<FarmCameraReturn>()
                                                       : nullptr;
                     if (!rig || !rig->anim) return std::nullopt;
                     return rig->anim->getBool("Move") ? 1.0 : 0.0;
                 },
                 [](double value) {
                     FarmCameraReturn* rig = engine::Engine::exists()
                                                 ? engine::Engine::current().findComponent<FarmCameraReturn>()
                                                 : nullptr;
                     if (!rig || !rig->anim) return false;
                     // Any nonzero number means true. While goFarm is set, a true written here is
                     // cleared again on the rig's next physics step.
                     rig->anim->setBool("Move", value != 0);
                     return true;
                 }});
}

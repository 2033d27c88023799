/*
 * Holds taps back by subtree: one closed group up the parent chain outweighs open ones nearer the
 * object.
 */
#include "platform/TapGroup.h"

#include "platform/GameObject.h"

namespace engine {

bool TapGroup::allowsTaps(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const TapGroup* group = o->get<TapGroup>(); group && !group->takesTaps) return false;
    return true;
}

void TapGroup::setTakesTaps(GameObject& object, bool takes) {
    TapGroup* group = object.get<TapGroup>();
    // A new group starts open, so takes must still be applied.
    if (!group) group = &object.add<TapGroup>();
    group->takesTaps = takes;
}

} // namespace engine

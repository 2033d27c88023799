#pragma once
#include "platform/Component.h"

namespace engine {

class GameObject;

/// Makes its object and everything under it take no taps while `takesTaps` is false: its buttons are not
/// pressed and its images let taps through. A view is given one while it moves, so that no tap acts on it
/// before it has settled, nor once it is leaving.
class TapGroup : public Component {
public:
    ENGINE_COMPONENT(TapGroup)

    bool takesTaps = true;

    /// Whether no group at or above object holds its taps back.
    static bool allowsTaps(const GameObject& object);
    /// Sets the taps of object's own group, giving it one if it has none.
    static void setTakesTaps(GameObject& object, bool takes);
};

} // namespace engine

#pragma once
#include "platform/Component.h"

/// Labels a plant object with the grave it stands on: the grave's trigger tagged "Grave1" ("Grave2",
/// "Grave3") tags the plant "Plant1" ("Plant2", "Plant3"), which is how a harvest finds the plant to
/// remove. A plant must overlap exactly one grave's trigger, and carry a body or stand on a grave that
/// has one, or no contact is ever reported.
class Harvest : public engine::Component {
public:
    ENGINE_COMPONENT(Harvest)

    /// Declared for the scene; nothing reads or writes them.
    bool grave1 = false;
    bool grave2 = false;
    bool grave3 = false;

    /// Takes the grave's number from the trigger it begins to overlap.
    void onTriggerEnter(engine::GameObject& other) override;
};

#pragma once
#include "platform/ButtonRole.h"
#include "platform/Component.h"
#include "platform/Vec.h"

#include <optional>
#include <string>

namespace engine {

/// A button of the interface, bound to one operation by name of one component. A tap that begins and
/// ends on it, with nothing drawn over it at either end, presses it; only an active, visible,
/// interactable button outside any group that holds its taps back can be.
class Button : public Component {
public:
    ENGINE_COMPONENT(Button)

    Component* target = nullptr;
    std::string operation;
    bool interactable = true;
    /// The tappable rectangle in canvas units, centred on the object.
    Vec2 size{200, 80};
    /// Held down by a finger that began on it (the renderer shows the pressed look).
    bool held = false;
    /// What a key or a pad button that stands for it presses it as.
    ButtonRole role = ButtonRole::None;

    /// Active in the scene, under an active canvas, interactable, and in no group that takes no taps.
    bool pressable() const;
    /// Whether a screen point lies inside the rectangle.
    bool contains(Vec2 screen) const;
    /// The rectangle's centre in screen pixels.
    Vec2 screenCentre() const;
    /// The middle of the part of the rectangle that lies on the screen, where a finger taps it; none
    /// where no part does.
    std::optional<Vec2> onScreenMiddle() const;
    /// Runs the bound operation, as a completed tap does. A target without that operation is
    /// reported to NameCheck.
    void click();
    /// Checks the binding once the button is in the scene: a misspelt operation is reported before
    /// anyone taps it.
    void onStart() override;
    /// "Class.operation", as scripts name it.
    std::string binding() const;
};

} // namespace engine

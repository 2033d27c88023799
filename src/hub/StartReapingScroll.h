#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <vector>

class HubController;

/// The theme selection panel's strip of theme cards, two pages of it, slid from one page to the other
/// by two arrows. During the tutorial the strip stays on the first page without arrows.
class StartReapingScroll : public engine::Component {
public:
    ENGINE_COMPONENT(StartReapingScroll)

    /// Makes the arrows callable by name.
    StartReapingScroll();

    /// The strip that carries the cards. It moves within its parent's space, which `movePos` share.
    engine::GameObject* themes = nullptr;
    /// The strip's positions for page 0 and page 1.
    std::vector<engine::GameObject*> movePos;
    /// 0 the left arrow (back to page 0, shown on page 1), 1 the right arrow (on to page 1, shown on page 0).
    std::vector<engine::GameObject*> Buttons;
    /// The current page, 0 or 1.
    int buttonPressed = 0;
    /// The hub, read for the tutorial's completion and the last chosen theme.
    HubController* hub = nullptr;

    /// Units per second of scaled time the strip slides at.
    static constexpr float kSlideSpeed = 50;

    /// The panel opens: on page 1 after a theme 3 run, else on page 0, at once.
    void onEnable() override;
    /// Slides the strip towards its page and shows the arrow that leads away from it on arrival.
    void update() override;

    /// The right arrow: on page 0, turns to page 1.
    void Right();
    /// The left arrow: on page 1, turns to page 0.
    void Left();

    /// Registers the fields with the script runner.
    static void registerFields();

private:
    bool TutorialDone() const;
    engine::Vec3 Target() const;
    void ShowArrow(int slot, bool shown) const;
    /// Holds the strip on page 0 without arrows, as the tutorial wants it.
    void HoldFirstPage();
};

#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

/// On each kind's text object of the daily panel: strikes the text through once the day's challenge
/// has been rewarded. It looks when the text first shows, so a panel opened before the reward keeps
/// its plain text until the next hub visit.
class DailChalText : public engine::Component {
public:
    ENGINE_COMPONENT(DailChalText)

    /// The text it styles; its own object's text when the scene leaves it empty.
    engine::Text* text = nullptr;

    /// Takes its own object's text if none is set.
    void awake() override;
    /// Strikethrough while `GameController.newChallenge` is true, normal otherwise.
    void onStart() override;
};

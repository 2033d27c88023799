#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <vector>

/// The hub's daily panel: when the panel first opens in a hub visit, it shows the text object of the
/// day's kind. The panel object carries it; the hub opens and closes the panel.
class DailyCtrl : public engine::Component {
public:
    ENGINE_COMPONENT(DailyCtrl)

    /// One text object per kind, by kind number; the scene leaves them all hidden.
    std::vector<engine::GameObject*> dailyChallenge;

    /// Shows the slot of `GameController.dailyChallenge`; a number with no slot shows none.
    void onStart() override;

    /// Registers what the open panel shows with the script runner: `DailyCtrl.shown` (the kind whose
    /// text is shown, -1 for none) and `DailChalText.strikethrough`; both read-only.
    static void registerFields();
};

#pragma once
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "tutorial/TutorialLinks.h"

#include <vector>

/// The hub's guide: greets the player and sends them into the first run, sends them to the farm after
/// it, and gives the closing text whose button ends the tutorial. It leaves when the theme selection
/// opens, when the farm opens, and through that button.
class ZizeR : public engine::Component {
public:
    ENGINE_COMPONENT(ZizeR)

    /// Makes Next callable by name.
    ZizeR();

    /// Its animator; the trigger "Out" plays the leave.
    engine::Animator* anim = nullptr;
    /// The greeting, the text on the return from the run and the closing text, by `HubText`.
    std::vector<engine::GameObject*> TextsHub;
    /// The prompt shown once the current text is typed.
    engine::GameObject* ButtonText = nullptr;
    /// The guide's own button, shown only on the last box; bound to Next.
    engine::GameObject* Button = nullptr;
    /// The typing sound, stopped when the guide leaves.
    engine::AudioSource* typeWriter = nullptr;
    /// From the guide's start until its entry wait is over; the prompt stays hidden meanwhile.
    bool justStarted = false;
    /// The guide has reacted to the theme selection opening.
    bool justSR = false;
    /// The hub's flag that the closing text sets (scene value).
    TutorialLinks links;

    /// The current text is typed out: the tutorial's gated buttons may act. Written by the typewriter.
    static inline bool CanContinue = false;
    /// Show the hand at the start-reaping button.
    static inline bool handHub = false;
    /// Show the hand at the return-to-hub button after the tutorial run's death.
    static inline bool handHubReturn = false;
    /// The hub text on show: 0 the greeting, 1 after the run, 2 the closing text.
    static inline int textHub = 0;

    void awake() override;
    void onStart() override;
    void fixedUpdate() override;

    /// The guide's button: it leaves, and on the closing text that ends the tutorial.
    void Next();

    engine::Routine StartHub();
    engine::Routine StartGame();
    engine::Routine Final();
    engine::Routine Out();
};

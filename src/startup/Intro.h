#pragma once
#include "platform/Component.h"

#include <optional>

/// The start-up scene's component: starts the social and advertising SDKs, then moves on to the hub.
class Intro : public engine::Component {
public:
    ENGINE_COMPONENT(Intro)

    /// The log line when the social SDK reports that it could not start.
    static constexpr const char* socialFailedLine = "Social SDK failed to initialize";

    void awake() override;
    void onStart() override;

    /// Starts the social SDK, or signals the app's activation to it once it has started: what the
    /// start-up scene does for it.
    static void SetUpSocial();
    /// Gives the advertising SDK its key, listener and consent: what the start-up scene does for it.
    static void SetUpAdvertising();

    /// The social SDK's initialisation ended. Class-wide, like the next: the SDK keeps its callbacks
    /// for the app's lifetime, long after the start-up scene and this component are gone.
    static void InitCallback();
    /// The social SDK hides the game (false) or shows it again (true). Hiding stops time; showing
    /// gives back the time scale that was in force when it hid the game, so a paused run stays paused.
    static void OnHideGame(bool isGameShown);

private:
    engine::Routine Change();

    /// The time scale in force when the game was hidden; none while it is shown.
    static inline std::optional<float> timeScaleWhenHidden;
};

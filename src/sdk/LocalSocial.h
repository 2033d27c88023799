#pragma once
#include "platform/sdk/Social.h"
#include "sdk/CallbackQueue.h"

#include <optional>

namespace engine {

/// The local social SDK: initialisation that takes a moment, and the window's visibility reported to
/// the game. Callbacks run in update(), in order: the init callback in the update where
/// initialiseSeconds of real time have passed since initialise(), a visibility change in the update
/// after the app reported it. Visibility changes are reported from the initialise() call on.
class LocalSocial final : public Social {
public:
    /// An SDK whose initialisation takes initialiseSeconds of real time.
    explicit LocalSocial(double initialiseSeconds = 0.25);

    bool isInitialised() const override;
    void activateApp() override;
    /// While initialising, only the callbacks are replaced; once initialised, completion is reported again.
    void initialise(InitCallback onInitialised, VisibilityCallback onVisibilityChanged) override;

    /// Advances initialisation by a frame's real duration, then calls back.
    void update(double realSeconds);
    /// The app tells whether its window is shown (false when minimised or hidden).
    void setWindowVisible(bool visible);

    /// Whether the window was last reported shown.
    bool windowVisible() const;
    /// How many app activations were signalled while initialised.
    int activations() const;

private:
    void finishInitialising();

    double initialiseSeconds_;
    std::optional<double> initialisingFor_;
    bool initialised_ = false;
    bool windowVisible_ = true;
    int activations_ = 0;
    InitCallback onInitialised_;
    VisibilityCallback onVisibilityChanged_;
    CallbackQueue callbacks_;
};

} // namespace engine

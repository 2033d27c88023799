#pragma once
#include <functional>

namespace engine {

/// The social SDK as the game calls it. Both callbacks run later on the main thread.
class Social {
public:
    /// Called once initialisation has ended, whether or not it succeeded (ask isInitialised).
    using InitCallback = std::function<void()>;
    /// Called with false when the SDK hides the game and with true when it shows it again.
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    virtual ~Social() = default;

    /// True once initialisation has succeeded.
    virtual bool isInitialised() const = 0;
    /// Tells the SDK that the app has been activated (started or brought back).
    virtual void activateApp() = 0;
    /// Starts initialisation; registers the two callbacks.
    virtual void initialise(InitCallback onInitialised, VisibilityCallback onVisibilityChanged) = 0;
};

} // namespace engine

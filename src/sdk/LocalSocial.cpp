/*
 * Plays a social SDK whose initialisation takes time. initialise() stores the callbacks and starts
 * a clock, update() advances it, and both completion and visibility changes go through callbacks_,
 * which update() runs last.
 */
#include "sdk/LocalSocial.h"

#include "sdk/RealTime.h"
#include "sdk/SdkAnswers.h"

#include <algorithm>
#include <utility>

namespace engine {
LocalSocial::LocalSocial(double initialiseSeconds) : initialiseSeconds_(initialiseSeconds) {}

bool LocalSocial::isInitialised() const { return initialised_; }

void LocalSocial::activateApp() {
    // Activations signalled before initialisation is complete are not counted.
    if (initialised_) ++activations_;
}

void LocalSocial::initialise(InitCallback onInitialised, VisibilityCallback onVisibilityChanged) {
    onInitialised_ = std::move(onInitialised);
    onVisibilityChanged_ = std::move(onVisibilityChanged);
    if (initialised_) return finishInitialising();
    if (!initialisingFor_) initialisingFor_ = 0.0;
}

void LocalSocial::update(double realSeconds) {
    // A negative duration counts as zero. With 0.25 s to wait and frames of 0.1 s, the third
    // update completes.
    if (initialisingFor_) {
        *initialisingFor_ += std::max(0.0, realSeconds);
        if (hasReached(*initialisingFor_, initialiseSeconds_)) {
            initialisingFor_.reset();
            initialised_ = true;
            finishInitialising();
        }
    }
    callbacks_.runAll();
}

void LocalSocial::setWindowVisible(bool visible) {
    if (visible == windowVisible_) return;
    SdkAnswers::tell(SdkAnswer::Kind::WindowVisible, visible);
    windowVisible_ = visible;
    if (!onVisibilityChanged_) return;
    // The queued call keeps its own copy of the callback and the value, so a later initialise() or
    // change does not alter it.
    callbacks_.post([callback = onVisibilityChanged_, visible] { callback(visible); });
}

bool LocalSocial::windowVisible() const { return windowVisible_; }

int LocalSocial::activations() const { return activations_; }

void LocalSocial::finishInitialising() {
    if (!onInitialised_) return;
    callbacks_.post([callback = onInitialised_] { callback(); });
}

} // namespace engine

#pragma once
#include <SDL.h>

#include <map>

namespace engine {
class LocalSdks;
}

namespace desktop {

class Display;
class SdkOverlays;

/// Turns the window's events into the engine's raw input: the mouse is touch 0, fingers are touches
/// 1 and up, space is the space key. Taps that end while an SDK overlay is shown also go to the overlay.
class EventPump {
public:
    EventPump(Display& display, SdkOverlays& overlays, engine::LocalSdks& sdks);

    /// Handles every pending event; false once the window was closed.
    bool pump();
    /// One event; false when it closes the app.
    bool handle(const SDL_Event& event);

private:
    int touchId(SDL_FingerID finger);
    void windowEvent(const SDL_WindowEvent& event);

    Display& display_;
    SdkOverlays& overlays_;
    engine::LocalSdks& sdks_;
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace desktop

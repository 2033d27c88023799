#pragma once
#include <SDL.h>
#include <map>

namespace engine {
class LocalSdks;
}

namespace desktop {

class SdkOverlays;

/// Which of the keyboard and the game pads the player plays with; the remembered settings say.
struct ControlsUse {
    bool keys = true;
    bool pads = true;
};

/// Turns the keyboard's and the game pads' events into the engine's raw keys and pad buttons: the
/// arrows and W and S are the keys that steer, any pad plugged in (or out) while the game runs is
/// taken (or let go). While an SDK overlay is shown it takes them: Escape or B is its way out, Enter
/// or A its way on.
class KeysAndPads {
public:
    KeysAndPads(SdkOverlays& overlays, engine::LocalSdks& sdks);
    ~KeysAndPads();
    KeysAndPads(const KeysAndPads&) = delete;
    KeysAndPads& operator=(const KeysAndPads&) = delete;

    void use(ControlsUse use) { use_ = use; }
    /// Handles a key or pad event; false for any other, which it leaves alone.
    bool handle(const SDL_Event& event);

private:
    void key(const SDL_KeyboardEvent& event);
    void padButton(const SDL_ControllerButtonEvent& event);
    void stick(const SDL_ControllerAxisEvent& event);
    void plugged(int deviceIndex);
    void unplugged(SDL_JoystickID id);
    /// What an overlay does with a key or pad press: true when one was shown and took it.
    bool toOverlay(bool wayOn);

    SdkOverlays& overlays_;
    engine::LocalSdks& sdks_;
    ControlsUse use_;
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

} // namespace desktop

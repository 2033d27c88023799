#pragma once
#include "desktop/app/KeysAndPads.h"
#include "platform/Vec.h"

#include <SDL.h>
#include <map>
#include <set>

namespace engine {
class LocalSdks;
}

namespace desktop {

class Display;
class SdkOverlays;

/// Turns the window's events into the engine's raw input: the mouse is touch 0, fingers are touches
/// 1 and up, space is the space key. A touch that begins while an SDK overlay is shown belongs to the
/// overlay to its end, and none of it reaches the game; its release is the overlay's tap. A touch that
/// begins while the screen still shows the scene left behind reaches nothing at all. The other keys
/// and the game pads go through KeysAndPads; a window that loses the focus tells the engine.
class EventPump {
public:
    EventPump(Display& display, SdkOverlays& overlays, engine::LocalSdks& sdks);

    /// Handles every pending event; false once the window was closed. While the screen still shows
    /// the scene left behind (the next one waits for its pictures), nothing the player starts then
    /// reaches the game: they cannot see what they would press.
    bool pump(bool sceneUnseen = false);
    /// One event; false when it closes the app.
    bool handle(const SDL_Event& event);
    /// Whether the window was uncovered, resized or shown again since the last call: what it showed is
    /// gone and must be drawn again, changed or not.
    bool takeExposed();
    /// From now on the player's touches, keys and window reach nothing of the game (a replay plays
    /// the recorded ones); closing, full screen and redrawing still work.
    void watchOnly() { watchOnly_ = true; }
    /// Which of the keyboard and the pads the game listens to.
    void use(ControlsUse use) { keysAndPads_.use(use); }

private:
    /// A touch, a drag or a release of the player's.
    void playerInput(const SDL_Event& event);
    int touchId(SDL_FingerID finger);
    void touchDown(int touch, engine::Vec2 at);
    void touchMove(int touch, engine::Vec2 at);
    void touchUp(int touch, engine::Vec2 at);
    void windowEvent(const SDL_WindowEvent& event);

    Display& display_;
    SdkOverlays& overlays_;
    engine::LocalSdks& sdks_;
    std::map<SDL_FingerID, int> fingers_;
    /// Touches that began on an overlay.
    std::set<int> overlayTouches_;
    /// Touches that began while the scene was unseen: none of them reaches the game.
    std::set<int> unseenTouches_;
    bool sceneUnseen_ = false;
    bool exposed_ = false;
    bool watchOnly_ = false;
    KeysAndPads keysAndPads_;
};

} // namespace desktop

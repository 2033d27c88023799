/*
 * Routes SDL's keyboard and controller events to the engine, or to an SDK overlay while one is up.
 * handle sorts the events; a press of a confirm or cancel control is first offered to toOverlay,
 * which turns it into a tap on the overlay's button, and other presses reach the engine only while
 * the SDKs do not block input. Releases go straight to the engine. Open controllers are kept by
 * joystick instance id from being plugged in until they are unplugged or this object ends.
 */
#include "desktop/app/KeysAndPads.h"

#include "desktop/app/SdkOverlays.h"
#include "platform/Keys.h"
#include "platform/Pad.h"
#include "sdk/LocalSdks.h"

#include <optional>

namespace desktop {
namespace {

// The same mapping decides in handle which keys are taken at all, so a key added here is also
// taken from whatever handles events after it.
std::optional<engine::Key> engineKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
        return engine::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::Key::Enter;
    case SDLK_UP:
    case SDLK_w:
        return engine::Key::Up;
    case SDLK_DOWN:
    case SDLK_s:
        return engine::Key::Down;
    case SDLK_LEFT:
        return engine::Key::Left;
    case SDLK_RIGHT:
        return engine::Key::Right;
    default:
        return std::nullopt;
    }
}

std::optional<engine::PadButton> engineButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return engine::PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return engine::PadButton::B;
    case SDL_CONTROLLER_BUTTON_START:
        return engine::PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return engine::PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return engine::PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return engine::PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return engine::PadButton::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

KeysAndPads::KeysAndPads(SdkOverlays& overlays, engine::LocalSdks& sdks) : overlays_(overlays), sdks_(sdks) {
    // SDL reports the pads already plugged in as added once its game controller part has started.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Controllers are closed while SDL's controller part still runs. SDL counts the starts of a
// subsystem, so only a start that succeeded is matched by a quit.
KeysAndPads::~KeysAndPads() {
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool KeysAndPads::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // key relies on this check: it reads the mapped key without testing it again. A mapped key
        // counts as handled even when the keyboard is switched off.
        if (!engineKey(event.key.keysym.sym)) return false;
        if (use_.keys) key(event.key);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (use_.pads) padButton(event.cbutton);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (use_.pads) stick(event.caxis);
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        // Pads are opened and closed even while switched off, so switching them on needs no
        // replugging. SDL gives a device index here but an instance id on removal.
        plugged(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        unplugged(event.cdevice.which);
        return true;
    default:
        return false;
    }
}

void KeysAndPads::key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const std::optional<engine::Key> k = engineKey(event.keysym.sym);
    // Releases come before the overlay and blocking checks, so a key held while an overlay opens
    // does not stay pressed in the engine.
    if (event.type == SDL_KEYUP) {
        engine::Keys::release(*k);
        return;
    }
    const bool overlaysIt = *k == engine::Key::Escape || *k == engine::Key::Enter;
    if (overlaysIt && toOverlay(*k == engine::Key::Enter)) return;
    if (!sdks_.blocksInput()) engine::Keys::press(*k);
}

void KeysAndPads::padButton(const SDL_ControllerButtonEvent& event) {
    const std::optional<engine::PadButton> b = engineButton(event.button);
    if (!b) return;
    if (event.type == SDL_CONTROLLERBUTTONUP) {
        engine::Pad::release(*b);
        return;
    }
    const bool overlaysIt = *b == engine::PadButton::A || *b == engine::PadButton::B;
    if (overlaysIt && toOverlay(*b == engine::PadButton::A)) return;
    if (!sdks_.blocksInput()) engine::Pad::press(*b);
}

void KeysAndPads::stick(const SDL_ControllerAxisEvent& event) {
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // An overlay takes the stick as it takes a finger; SDL's stick grows downwards, the engine's upwards.
    engine::Pad::stick(sdks_.blocksInput() ? 0.0f : -float(event.value) / 32767.0f);
}

void KeysAndPads::plugged(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts the opens of a controller, so the second open of one already held is closed again
    // at once.
    if (pads_.contains(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
}

void KeysAndPads::unplugged(SDL_JoystickID id) {
    const auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    // A pad pulled out with a button or the stick held lets go of them.
    for (size_t b = 0; b < engine::kPadButtonCount; ++b)
        engine::Pad::release(engine::PadButton(b));
    engine::Pad::stick(0);
}

// Checks the ad first, then the sign-in dialog, then the leaderboard. Only the sign-in dialog has
// two answers, so wayOn matters there alone; the others close either way.
bool KeysAndPads::toOverlay(bool wayOn) {
    const OverlayLayout layout = overlayLayout();
    const Box* button = nullptr;
    if (sdks_.ads.overlay())
        button = &layout.adClose;
    else if (sdks_.services.pendingSignInDialog())
        button = wayOn ? &layout.signInAccept : &layout.signInDecline;
    else if (sdks_.services.leaderboardShowing())
        button = &layout.leaderboardClose;
    // With no overlay up, the caller goes on to treat the press as the game's.
    if (!button) return false;
    overlays_.tap(button->centreX, button->centreY);
    return true;
}

} // namespace desktop

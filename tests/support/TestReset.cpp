/*
 * Puts the engine's class-wide state back to its starting values in one call, by asking the engine
 * classes in turn and writing the screen size directly. Nothing is touched until the check that no
 * Engine exists has passed.
 */
#include "support/TestReset.h"

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/LocalDate.h"
#include "platform/Log.h"
#include "platform/NameCheck.h"
#include "platform/Pad.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/WindowFocus.h"
#include "platform/sdk/Sdk.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void TestReset::everything() {
    if (Engine::exists()) {
        // Putting the clock and the input back under a running engine would leave it half fresh.
        std::fputs("TestReset::everything() called while an engine runs\n", stderr);
        // Ends the whole test program, since a plain return would let the next test start on state
        // that was never put back.
        std::abort();
    }
    Time::reset();
    Input::reset();
    Keys::reset();
    Pad::reset();
    WindowFocus::reset();
    Random::restart();
    Sdk::reset();
    Audio::setBackend(nullptr);
    Resources::setClipLibrary({});
    LocalDate::setDayOfMonth(0);
    Log::clear();
    Log::setQuiet(false);
    Screen::width = Screen::defaultWidth;
    Screen::height = Screen::defaultHeight;
    NameCheck::setFatal(true);
    NameCheck::forgetLogged();
}

} // namespace engine

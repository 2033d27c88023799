/*
 * Runs the start-up scene: waking begins the social SDK, and starting sets up advertising and then
 * a routine that loads the hub after 1.33 seconds. The social SDK answers through two static
 * callbacks, which share the remembered time scale and need no live component.
 */
#include "startup/Intro.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "progress/SceneIndex.h"
#include "startup/AdEventListener.h"

namespace {

/// The SDKs' consent flag, as the game passes it.
constexpr const char* kUserConsent = "false";

} // namespace

void Intro::awake() { SetUpSocial(); }

void Intro::SetUpSocial() {
    engine::Social& social = engine::Sdk::social();
    // An SDK that is already running gets only the activation signal; on a first start
    // InitCallback sends it once initialisation has ended.
    if (social.isInitialised()) {
        social.activateApp();
        return;
    }
    social.initialise(&Intro::InitCallback, &Intro::OnHideGame);
}

void Intro::InitCallback() {
    engine::Social& social = engine::Sdk::social();
    if (social.isInitialised())
        social.activateApp();
    else
        engine::Log::error(socialFailedLine);
}

void Intro::OnHideGame(bool isGameShown) {
    if (!isGameShown) {
        // A second hide in a row must not take the hidden game's 0 for the scale to give back.
        if (!timeScaleWhenHidden) timeScaleWhenHidden = engine::Time::timeScale;
        engine::Time::timeScale = 0.0f;
        return;
    }
    // Hidden at 0.5, the game gets 0.5 back; a show with no hide before it sets 1. The reset lets
    // the next hide record a new scale.
    engine::Time::timeScale = timeScaleWhenHidden.value_or(1.0f);
    timeScaleWhenHidden.reset();
}

void Intro::onStart() {
    SetUpAdvertising();
    startRoutine(Change());
}

void Intro::SetUpAdvertising() {
    engine::Advertising& ads = engine::Sdk::ads();
    ads.setKey(engine::Sdk::settings().adKey());
    ads.initialise();
    ads.setListenerObject(AdEventListener::objectName);
    ads.setUserConsent(kUserConsent);
}

engine::Routine Intro::Change() {
    co_await engine::WaitSeconds{1.33f};
    engine().loadScene(scenes::kHub);
}

#include "audio/HubMusic.h"

#include "audio/MusicClips.h"
#include "audio/MusicFields.h"
#include "platform/GameObject.h"
#include "progress/GameController.h"

namespace {

bool isSet(const bool* flag) { return flag && *flag; }

float volumeNow(const HubMusic::Hub& hub) {
    const GameController* progress = GameController::Instance;
    const bool adShowing = progress && progress->adShowing;
    return isSet(hub.music) && !adShowing ? kMusicVolume : 0.0f;
}

} // namespace

void HubMusic::Switch(const engine::AudioClip& clip) {
    if (!audioSrc) return;
    audioSrc->clip = clip;
    audioSrc->play();
}

void HubMusic::SwitchToFurnitureSet(int furnitureSet) {
    switch (furnitureSet) {
    case 0:
        Switch(Basic);
        break;
    case 1:
        Switch(BathHouse);
        break;
    case 2:
        Switch(Valhalla);
        break;
    default:
        break;
    }
}

void HubMusic::onStart() {
    audioSrc = gameObject().get<engine::AudioSource>();
    Basic = engine::Resources::loadClip(musicclips::kFurnitureSets[0]);
    Valhalla = engine::Resources::loadClip(musicclips::kFurnitureSets[2]);
    BathHouse = engine::Resources::loadClip(musicclips::kFurnitureSets[1]);
    Farm = engine::Resources::loadClip(musicclips::kFarm);
    // A new source is at full volume: the first notes already obey the rule of the physics steps.
    if (audioSrc) audioSrc->volume = volumeNow(hub);
    // Every flag that holds switches again, so the last equipped set of the three plays.
    if (isSet(hub.furniture1E)) Switch(Basic);
    if (isSet(hub.furniture2E)) Switch(BathHouse);
    if (isSet(hub.furniture3E)) Switch(Valhalla);
}

void HubMusic::fixedUpdate() {
    if (audioSrc) audioSrc->volume = volumeNow(hub);
}

void HubMusic::onDestroy() {
    if (audioSrc && audioSrc == gameObject().get<engine::AudioSource>()) audioSrc = nullptr;
}

void HubMusic::registerFields() {
    registerMusicFields("HubMusic", &audioSrc,
                        {{"Basic", &Basic}, {"Valhalla", &Valhalla}, {"BathHouse", &BathHouse}, {"Farm", &Farm}});
}

HubMusic& addHubMusic(engine::Engine& e, const HubMusic::Hub& hub) {
    engine::GameObject& player = e.create("HubMusic");
    // The loops are written to run seamlessly for as long as the hub stays open.
    player.add<engine::AudioSource>().loop = true;
    HubMusic& music = player.add<HubMusic>();
    music.hub = hub;
    return music;
}

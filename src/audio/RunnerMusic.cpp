/*
 * Starts one theme loop for a run and from then on changes only its volume. onStart fills the
 * class-wide source and clips, Music picks the clip from the progress flags, and fixedUpdate keeps
 * the volume in step with advertisements until onDestroy releases the source.
 */
#include "audio/RunnerMusic.h"

#include "audio/MusicClips.h"
#include "audio/MusicFields.h"
#include "platform/GameObject.h"
#include "progress/GameController.h"

void RunnerMusic::onStart() {
    audioSrc = gameObject().get<engine::AudioSource>();
    Basic = engine::Resources::loadClip(musicclips::kThemes[0]);
    Japanese = engine::Resources::loadClip(musicclips::kThemes[1]);
    Valhalla = engine::Resources::loadClip(musicclips::kThemes[2]);
    Stonewall = engine::Resources::loadClip(musicclips::kThemes[3]);
    // Music reads the source and the clips, so it starts after both are set.
    startRoutine(Music());
}

engine::Routine RunnerMusic::Music() {
    const GameController* progress = GameController::Instance;
    if (audioSrc && progress) {
        // Set before play, so with music off the loop starts unheard.
        audioSrc->volume = progress->music ? kMusicVolume : 0.0f;
        const std::pair<bool, const engine::AudioClip*> themes[] = {
            {progress->theme1E, &Basic},
            {progress->theme2E, &Japanese},
            {progress->theme3E, &Valhalla},
            {progress->theme4E, &Stonewall},
        };
        // Every flag that holds plays again, so the last equipped theme of the four is heard.
        for (const auto& [equipped, clip] : themes) {
            if (!equipped) continue;
            audioSrc->clip = *clip;
            audioSrc->play();
        }
    }
    // This await is what makes the function a coroutine, as its Routine return type needs.
    co_await engine::NextFrame{};
}

void RunnerMusic::fixedUpdate() {
    const GameController* progress = GameController::Instance;
    if (!audioSrc || !progress) return;
    if (progress->adShowing)
        audioSrc->volume = 0;
    else if (progress->music)
        audioSrc->volume = kMusicVolume;
}

void RunnerMusic::onDestroy() {
    // A newer player may have put its own source in the shared pointer; the comparison keeps this
    // one from clearing it.
    if (audioSrc && audioSrc == gameObject().get<engine::AudioSource>()) audioSrc = nullptr;
}

void RunnerMusic::registerFields() {
    registerMusicFields(
        "RunnerMusic", &audioSrc,
        {{"Basic", &Basic}, {"Japanese", &Japanese}, {"Valhalla", &Valhalla}, {"Stonewall", &Stonewall}});
}

RunnerMusic& addRunnerMusic(engine::Engine& e) {
    engine::GameObject& player = e.create("RunnerMusic");
    // The loops are written to run seamlessly for as long as the run lasts.
    player.add<engine::AudioSource>().loop = true;
    return player.add<RunnerMusic>();
}

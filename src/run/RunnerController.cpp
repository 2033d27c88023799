#include "run/RunnerController.h"

#include "platform/Numbers.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "progress/GameController.h"
#include "run/BackgroundElements.h"
#include "run/ItemEffects.h"
#include "run/RunTags.h"
#include "run/Souls.h"
#include "startup/AdEventListener.h"

RunnerController::RunnerController() {
    expose("Play", &RunnerController::Play);
    expose("Pause", &RunnerController::Pause);
    expose("Continue", &RunnerController::Continue);
    expose("PauseReturnHub", &RunnerController::PauseReturnHub);
    expose("Ad", &RunnerController::Ad);
    expose("NoAd", &RunnerController::NoAd);
    expose("TryAgain", &RunnerController::TryAgain);
    expose("ReturnToHub", &RunnerController::ReturnToHub);
    expose("ClearScreen", &RunnerController::ClearScreen);
    expose("Invincibility", &RunnerController::Invincibility);
    expose("DoubleSouls", &RunnerController::DoubleSouls);
    expose("PetAbility", &RunnerController::PetAbility);
    // These three names are the strings the buff methods pass to `invoke`, so renaming one means
    // changing both places.
    expose("DestroyObjects", &RunnerController::DestroyObjects);
    expose("NotInvincible", &RunnerController::NotInvincible);
    expose("StopDoubleSouls", &RunnerController::StopDoubleSouls);
}

GameController& RunnerController::Progress() {
    // A run scene loaded on its own (a scene script, a test) still plays; its gains go nowhere.
    static GameController standIn;
    return GameController::Instance ? *GameController::Instance : standIn;
}

void RunnerController::Show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void RunnerController::Show(const std::vector<engine::GameObject*>& list, size_t slot, bool shown) {
    if (slot < list.size()) Show(list[slot], shown);
}

// Returns null for a template without a build function, so a caller that uses the result has to
// test it.
engine::GameObject* RunnerController::Spawn(const engine::Template& recipe, engine::Vec3 position) {
    if (!recipe.build) return nullptr;
    return &engine().instantiate(recipe, position);
}

engine::Vec3 RunnerController::PositionOf(const engine::GameObject* place) const {
    return place ? place->position() : gameObject().position();
}

void RunnerController::awake() {
    // Whatever the last scene left running (a slow time cut off by try-again), a run goes at normal
    // speed from its first frame on.
    engine::Time::timeScale = 1;
    // The loaded scene is drawn once before anything in it starts: what the tutorial takes away must
    // already be gone from that first picture.
    if (!Progress().CompletedTutorial) ShowWhatTheTutorialReplaces(false);
}

void RunnerController::ShowWhatTheTutorialReplaces(bool shown) {
    Show(PauseButton, shown);
    Show(ui, slot(RunUi::StartPrompt), shown);
}

void RunnerController::onStart() {
    GameController& game = Progress();
    engine::Sdk::ads().setListenerObject(AdEventListener::objectName);
    ausc = gameObject().get<engine::AudioSource>();
    canWatchAd = true;
    paused = false;
    canDie = true;
    justGotNoHealth = justDied = justHitClock = justFull = false;
    // Its first part places the pet and sets the pet's charge before the scythe adjusts it below.
    startRoutine(GamesStart());
    DailyChallenges();
    if (!game.CompletedTutorial) Spawn(tutCtrl, gameObject().position());
    // Again: the tutorial may have been marked done since the scene was loaded (a script, a test).
    ShowWhatTheTutorialReplaces(game.CompletedTutorial);
    ApplyScythe();
    if (game.deaths > 2) game.deaths = 2;
}

void RunnerController::ApplyScythe() {
    const GameController& game = Progress();
    if (game.scythe4E) PetChargeMax = PetChargeMax + PetChargeMax / items::kScythe4ChargeDivisor;
    if (game.scythe5E) healthGain = items::kScythe5HealthGain;
    abilityLengthI = game.scythe7E ? items::kScythe7InvincibleSeconds : items::kInvincibleSeconds;
    abilityLengthD = game.scythe7E ? items::kScythe7DoubleSoulsSeconds : items::kDoubleSoulsSeconds;
}

engine::Routine RunnerController::GamesStart() {
    healthGain = items::kHealthGain;
    canStart = false;
    startRoutine(PetEquipped());
    startRoutine(SkinEqipped());
    startRoutine(ThemeEquip());
    startRoutine(PortalOut());
    PetCharge = 0;
    Score = 0;
    PetActivated = SpeedUp = start = Invincible = false;
    PointsCalc = 1;
    if (text) text->text = engine::formatInt(Score);
    health = 1;
    Souls::speed = {-10, 0};
    speedUpAgain = speedUpLength;
    distanceIncreaseFactor = 26;
    speedIncreaseFactor = 0;
    distance = 0;
    if (distanceText) distanceText->text = engine::formatInt(engine::roundToInt(distance));
    record = Progress().record;
    PlayerDead = justDied = justGotNoHealth = justHitClock = false;
    CanClearScreen = CanInvincible = CanDouble = true;
    ArmIncreases();
    TimeNextIncrease = 35;
    initialSpeedCap = -14;
    initialSpawnCap = 0.25f;
    healthLoss = 0.0455f;
    newPreset = false;
    zize = engine().findWithTag(tags::Player);
    co_await engine::NextFrame{};
}

// An increase lowers its flag while it waits and raises it afterwards. A wait cut off by
// StopRoutines never raises it, so Play arms all four again when a run resumes.
void RunnerController::ArmIncreases() { IncreaseSpeed = IncreaseDistance = IncreaseSpawnRate = IncreaseHealth = true; }

void RunnerController::update() {
    if (!start) return;
    for (BackgroundElements* tile : backgroundElements)
        if (tile) tile->Move();
}

void RunnerController::Play() {
    // The prompt is the only way in; a press while running, dead or paused would start a second chain of waves.
    if (!canStart || start || PlayerDead || paused) return;
    Show(ui, slot(RunUi::StartPrompt), false);
    PlayerDead = false;
    start = true;
    ArmIncreases();
    startRoutine(SpawnSouls());
}

#pragma once
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "run/RunSlots.h"
#include "run/RunnerPresets.h"
#include "run/Slot.h"

#include <vector>

// The run's class-wide state, initialised once, kept across scene loads and reset by every run start,
// and its tuning values and flags: (C++ type, field name, first value). These tables are the one place
// these fields are written; the fields themselves, the names scripts set and read them by
// ("RunnerController.health") and the reset a test starts from are all generated from them.
// clang-format off
#define DUSKVALE_RUNNER_CLASS_FIELDS(X)                                                              \
    X(float, health, 0)                                                                              \
    X(float, speedUpLength, 5)                                                                       \
    X(float, speedUpAgain, 0)                                                                        \
    X(int, Score, 0)                                                                                 \
    X(float, distance, 0)                                                                            \
    X(bool, start, false)                                                                            \
    X(bool, canStart, false)                                                                         \
    X(bool, PlayerDead, false)                                                                       \
    X(bool, SpeedUp, false)                                                                          \
    X(float, PetCharge, 0)                                                                           \
    X(float, PetChargeMax, 0)                                                                        \
    X(float, healthGain, 0)                                                                          \
    X(bool, PetActivated, false)                                                                     \
    X(bool, Invincible, false)                                                                       \
    X(int, PointsCalc, 0)                                                                            \
    X(bool, newPreset, false)                                                                        \
    X(int, jesterCount, 0)                                                                           \
    X(bool, justDied, false)                                                                         \
    X(bool, justHitClock, false)                                                                     \
    X(bool, specialSoul, false)                                                                      \
    X(bool, tutDeac, false)                                                                          \
    X(bool, paused, false)

#define DUSKVALE_RUNNER_TUNING_FIELDS(X)                                                             \
    X(float, healthLoss, 0.0455f)                                                                    \
    X(float, distanceIncreaseFactor, 0)                                                              \
    X(float, speedIncreaseFactor, 0)                                                                 \
    X(float, record, 0)                                                                              \
    X(float, spawnRate, 0.85f)                                                                       \
    X(int, randomPreset, 0)                                                                          \
    X(bool, IncreaseSpeed, false)                                                                    \
    X(bool, IncreaseDistance, false)                                                                 \
    X(bool, IncreaseSpawnRate, false)                                                                \
    X(bool, IncreaseHealth, false)                                                                   \
    X(bool, justGotNoHealth, false)                                                                  \
    X(bool, justFull, false)                                                                         \
    X(bool, CanClearScreen, false)                                                                   \
    X(bool, CanInvincible, false)                                                                    \
    X(bool, CanDouble, false)                                                                        \
    X(float, abilityLengthI, 8)                                                                      \
    X(float, abilityLengthD, 12)                                                                     \
    X(float, initialSpeedCap, 0)                                                                     \
    X(float, initialSpawnCap, 0)                                                                     \
    X(bool, canWatchAd, true)                                                                        \
    X(bool, canDie, true)                                                                            \
    X(float, TimeNextIncrease, 35)
// clang-format on

class BackgroundElements;
class GameController;

/// The heart of the run scene: owns the class-wide run state that every run component reads and
/// writes, starts the run, advances distance, drains health, makes the run harder over time, shows the
/// run's numbers, detects death and hands over to the end of the run. Buffs, pause, revive, loadout and
/// the soul wave patterns are operations and routines of this class as well.
class RunnerController : public engine::Component {
public:
    ENGINE_COMPONENT(RunnerController)

    /// Makes the buttons' and scheduled operations callable by name.
    RunnerController();

    // Class-wide run state: initialised once, kept across scene loads, reset by every run start.
#define DUSKVALE_CLASS_FIELD(type, name, first) static inline type name = first;
    DUSKVALE_RUNNER_CLASS_FIELDS(DUSKVALE_CLASS_FIELD)
#undef DUSKVALE_CLASS_FIELD

    // Scene-editor references.
    std::vector<engine::Template> Objects;
    engine::GameObject* PauseMenu = nullptr;
    engine::GameObject* PauseButton = nullptr;
    engine::GameObject* portal = nullptr;
    std::vector<BackgroundElements*> backgroundElements;
    /// The start prompt, the results and the revive offer, by `RunUi`.
    std::vector<engine::GameObject*> ui;
    std::vector<engine::Template> Pets;
    std::vector<engine::Template> Skins;
    std::vector<engine::GameObject*> BackGroundElements;
    engine::GameObject* ObstacleDestroyer = nullptr;
    engine::GameObject* Clock = nullptr;
    engine::GameObject* Special = nullptr;
    engine::GameObject* PetReady = nullptr;
    /// The notice banner and its messages, by `RunNotice`.
    std::vector<engine::GameObject*> notifications;
    /// The clear-screen effect, the invincibility shield (a template), the double-souls effect, by `BuffEffect`.
    std::vector<Slot> BuffEffects;
    std::vector<engine::GameObject*> SpawnPoints;
    engine::GameObject* HealthBar = nullptr;
    engine::GameObject* PetChargeBar = nullptr;
    engine::GameObject* PetLocation = nullptr;
    engine::GameObject* ZizeSpawnLocation = nullptr;
    engine::AudioSource* ausc = nullptr;
    engine::GameObject* zize = nullptr;
    engine::Animator* fuelLow = nullptr;
    engine::Animator* PetChargeFull = nullptr;
    engine::Animator* Portal = nullptr;
    engine::Animator* AdMenu = nullptr;
    engine::Text* text = nullptr;
    engine::Text* scoreEnd = nullptr;
    engine::Text* distanceText = nullptr;
    engine::Text* distanceEnd = nullptr;
    engine::Text* YourRecord = nullptr;
    engine::Text* ClearScreenBuff = nullptr;
    engine::Text* InvincibleBuff = nullptr;
    engine::Text* DoublePointsBuff = nullptr;
    engine::Template tutCtrl;

    // Tuning values and flags.
#define DUSKVALE_TUNING_FIELD(type, name, first) type name = first;
    DUSKVALE_RUNNER_TUNING_FIELDS(DUSKVALE_TUNING_FIELD)
#undef DUSKVALE_TUNING_FIELD

    /// The run scene is loaded: time runs at normal speed, whatever the last scene left; during the
    /// tutorial the start prompt and the pause button are hidden before the first frame is drawn.
    void awake() override;
    /// Run start: resets the run state, builds the loadout, opens the portal.
    void onStart() override;
    /// Scrolls the scenery while the run moves.
    void update() override;
    /// Advances distance, drain and difficulty; shows the numbers; detects death.
    void fixedUpdate() override;

    // Buttons.
    /// Start prompt: starts (or, after a revive, resumes) the run.
    void Play();
    /// Shows the pause menu and stops time a quarter second later.
    void Pause();
    /// Leaves the pause; cancels a pause that has not taken effect yet.
    void Continue();
    /// Quits the run from the pause menu to the hub, keeping its souls and distance.
    void PauseReturnHub();
    /// Revive offer: watches the rewarded advertisement and revives.
    void Ad();
    /// Revive offer: declines it and shows the results.
    void NoAd();
    /// Results: a new run, with an interstitial at every second try.
    void TryAgain();
    /// Results: back to the hub.
    void ReturnToHub();
    /// Spends a clear-screen buff: the sweeper runs for 0.33 s.
    void ClearScreen();
    /// Spends an invincibility buff for `abilityLengthI` seconds.
    void Invincibility();
    /// Spends a double-souls buff for `abilityLengthD` seconds.
    void DoubleSouls();
    /// Asks the pet to use its ability once its charge is exactly full.
    void PetAbility();

    // Scheduled by name.
    /// Ends the clear-screen sweep.
    void DestroyObjects();
    /// Ends invincibility.
    void NotInvincible();
    /// Ends double souls.
    void StopDoubleSouls();

    // Soul waves, public so that a scene script or test can start them.
    /// Draws one of the ten patterns uniformly and starts it.
    engine::Routine SpawnSouls();
    /// The tutorial run's opening pattern.
    engine::Routine TutPreset();
    /// Walks one pattern of the wave table, waiting `spawnRate` after every step, then asks for the next.
    engine::Routine PlayPattern(const WavePattern& pattern);

    /// Registers the class-wide and instance fields with the script runner.
    static void registerFields();
    /// Puts the class-wide run state back as a freshly started program holds it, for tests that play
    /// many runs in one process.
    static void resetClassFields();

private:
    /// The progress state; a detached stand-in when the run scene was loaded without one.
    static GameController& Progress();
    /// Shows or hides a scene reference that the scene may leave empty.
    static void Show(engine::GameObject* object, bool shown);
    /// Shows or hides one slot of a scene list, if the list has it.
    static void Show(const std::vector<engine::GameObject*>& list, size_t slot, bool shown);
    /// Places a copy of a template, unless the scene left it empty.
    engine::GameObject* Spawn(const engine::Template& recipe, engine::Vec3 position);
    /// Where a scene position stands; the controller's own position when the scene left it empty.
    engine::Vec3 PositionOf(const engine::GameObject* place) const;

    // Run start and the physics step, in the order the step runs them.
    /// Shows or hides the start prompt and the pause button, for which the tutorial's boxes and drag stand in.
    void ShowWhatTheTutorialReplaces(bool shown);
    engine::Routine GamesStart();
    void ApplyScythe();
    void SetVolume();
    void CountDownToLaterCaps();
    void ShowNumbers();
    void CheckHealth();
    void HandleDeath();
    void HandleTutorialDeath();
    void RunClockSpeedUp();
    void StartTutorialRun();
    void Advance();
    void ChargePet();
    void ArmIncreases();

    /// One of the ways the run grows harder over time. After each wait the value moves on by its
    /// change; the physics step starts the wait again while the value is short of its bound (below it
    /// for a rising value, above it for a falling one). The test comes before the change, so the last
    /// change may pass the bound.
    struct Increase {
        float RunnerController::*value; ///< What grows harder.
        float change;                   ///< Added after each wait.
        float waitSeconds;              ///< Scaled time before each change.
        float bound;                    ///< Where the value stops, unless `cap` is set.
        float RunnerController::*cap;   ///< The run's own bound, which it lowers later; null for `bound`.
        bool RunnerController::*armed;  ///< The flag that may start it, false while it waits.
        bool heldBySpeedUp;             ///< Not started during a clock speed-up.
    };
    /// The health, speed, distance and spawn-rate increases, in the order the step starts them.
    static const Increase increases_[4];
    /// Starts every armed increase whose value is still short of its bound.
    void StartIncreases();
    /// Waits, applies one increase and arms it again.
    engine::Routine RunIncrease(const Increase& increase);

    // Loadout.
    engine::Routine PetEquipped();
    engine::Routine SkinEqipped();
    engine::Routine ThemeEquip();

    // Buffs, pet and notices.
    void BuffChallengeStep();
    engine::Routine PetSound();
    engine::Routine GotSpecial();
    engine::Routine TimeClock();
    engine::Routine AbilityReady();
    engine::Routine Notice(engine::GameObject* notice, float seconds);
    /// Stops every routine of the controller, hiding the notices that the stopped ones would have hidden.
    void StopRoutines();

    // Portal, pause, death, revive, payment and record.
    engine::Routine PortalOut();
    engine::Routine PauseGame();
    engine::Routine PauseHubReturn();
    engine::Routine HubReturn();
    engine::Routine Dead();
    engine::Routine ADclose();
    engine::Routine Revive();
    engine::Routine StartAgain();
    engine::Routine RecordSave();
    void CloseOffer();
    void PayRun();
    void PayRunPartly();
    void ClearOneRunChallenges();
    void ShowResults();

    // The daily challenge and the run's notices.
    /// The run's reward check: pays a completed challenge and shows its notice.
    void DailyChallenges();
    /// The theme-unlock check: unlocks themes 2 and 3 by lifetime distance and shows the notice.
    void Notifications();
    /// Shows the banner with one message of `notifications`.
    void ShowNotification(RunNotice message);
    /// Hides the banner three seconds after it was shown.
    engine::Routine Notification();

    /// The pending pause, cancelled by a Continue that comes before it takes effect.
    engine::RoutineId pauseRoutine_ = 0;
    /// The revive offer, stopped by a decline, a watch or an end without offer.
    engine::RoutineId deadRoutine_ = 0;
    /// Shown by a notice routine that has not hidden it yet; once for each such routine.
    std::vector<engine::GameObject*> noticesShowing_;
    /// The revive offer is on screen and may still be taken or declined.
    bool offerOpen_ = false;
    /// The run's gains are in the progress state: they are never paid twice.
    bool paid_ = false;
    /// A scene change through the portal is under way: the scene's buttons are done.
    bool leaving_ = false;
};

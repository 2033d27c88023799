/*
 * Carries a run from its opening portal to the scene change that ends it, through pause, revive
 * offer, payment and results. A death leads to the offer, and an offer that runs out or is
 * declined saves the record, shows the results and pays the run. Two flags keep the order: `paid_`
 * lets the gains in once and unlocks the results buttons, and `leaving_` blocks further presses
 * once a portal exit has begun. Waits run in scaled time, so a routine that must finish needs a
 * time scale above zero.
 */
#include "daily/DailyChallenge.h"
#include "platform/Numbers.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "progress/GameController.h"
#include "progress/SceneIndex.h"
#include "run/RunnerController.h"
#include "startup/RecordPost.h"
#include "tutorial/TutorialFlags.h"

namespace {

void setPortalBool(engine::Animator* portal, const char* parameter, bool value) {
    if (portal) portal->setBool(parameter, value);
}

void preloadInterstitialIfNone() {
    engine::Advertising& ads = engine::Sdk::ads();
    if (!ads.isInterstitialPreloaded()) ads.preloadInterstitial();
}

} // namespace

// `Play` refuses to start until `canStart` is set half a second in. In the tutorial it stays false
// here, so the prompt cannot start that run.
engine::Routine RunnerController::PortalOut() {
    setPortalBool(Portal, "Return", false);
    setPortalBool(Portal, "PortalOut", true);
    co_await engine::WaitSeconds{0.5f};
    canStart = Progress().CompletedTutorial;
    co_await engine::WaitSeconds{0.5f};
    Show(portal, false);
}

void RunnerController::Pause() {
    // Pausing a dead run would freeze the offer and the portal's way out with it.
    if (paused || PlayerDead || leaving_) return;
    paused = true;
    canDie = false;
    pauseRoutine_ = startRoutine(PauseGame());
    if (!start) Show(ui, slot(RunUi::StartPrompt), false);
}

engine::Routine RunnerController::PauseGame() {
    Show(PauseButton, false);
    Show(PauseMenu, true);
    co_await engine::WaitSeconds{0.25f};
    engine::Time::timeScale = 0;
}

void RunnerController::Continue() {
    if (!paused || leaving_) return;
    // A pause that has not taken effect yet would freeze the game after its menu is gone.
    stopRoutine(pauseRoutine_);
    engine::Time::timeScale = 1;
    Show(PauseMenu, false);
    Show(PauseButton, true);
    canDie = true;
    paused = false;
    // Before the first start, or after a revive, the run is still waiting for its prompt, which
    // `Pause` hid.
    if (!start) Show(ui, slot(RunUi::StartPrompt), true);
}

void RunnerController::PauseReturnHub() {
    GameController& game = Progress();
    if (!game.CompletedTutorial || leaving_) return;
    leaving_ = true;
    // A pause still in its quarter second would otherwise stop time during the portal's wait, and
    // the hub would never load.
    stopRoutine(pauseRoutine_);
    preloadInterstitialIfNone();
    game.inGame = false;
    startRoutine(PauseHubReturn());
}

engine::Routine RunnerController::PauseHubReturn() {
    ClearOneRunChallenges();
    // Must precede the wait below: at time scale 0 it would never end.
    engine::Time::timeScale = 1;
    Show(portal, true);
    setPortalBool(Portal, "PortalIn", true);
    // A quit run keeps its souls and distance, but neither the record nor the daily challenge sees it.
    PayRunPartly();
    co_await engine::WaitSeconds{1};
    engine().loadScene(scenes::kHub);
}

engine::Routine RunnerController::Dead() {
    Show(ui, slot(RunUi::ReviveOffer), true);
    co_await engine::WaitSeconds{5};
    if (AdMenu) AdMenu->setTrigger("Out");
    co_await engine::WaitSeconds{0.25f};
    offerOpen_ = false;
    ShowResults();
    startRoutine(RecordSave());
    // With `deaths` at 1 or more, the next try brings it to 2, when an interstitial is due, so one
    // is requested now.
    if (!engine::Sdk::ads().isInterstitialPreloaded() && Progress().deaths > 0)
        engine::Sdk::ads().preloadInterstitial();
    PayRun();
}

// Stopping `Dead` matters only while the offer is open; once it clears `offerOpen_` it runs to its
// end without another wait.
void RunnerController::CloseOffer() {
    if (offerOpen_) stopRoutine(deadRoutine_);
    offerOpen_ = false;
}

void RunnerController::NoAd() {
    if (!offerOpen_) return;
    CloseOffer();
    startRoutine(ADclose());
}

// Takes over the ending from the stopped `Dead`. Payment comes after the wait, so the results
// buttons do nothing until the results are up.
engine::Routine RunnerController::ADclose() {
    engine::Time::timeScale = 1;
    SpeedUp = false;
    CloseOffer();
    startRoutine(RecordSave());
    if (Progress().CompletedTutorial && AdMenu) AdMenu->setTrigger("Out");
    preloadInterstitialIfNone();
    co_await engine::WaitSeconds{0.25f};
    ShowResults();
    PayRun();
}

void RunnerController::ShowResults() {
    Show(ui, slot(RunUi::ReviveOffer), false);
    Show(ui, slot(RunUi::Results), true);
}

void RunnerController::Ad() {
    engine::Advertising& ads = engine::Sdk::ads();
    if (!offerOpen_ || !canWatchAd || !ads.isRewardedReady()) return;
    // Ends the offer before it pays: the revived run is paid when it ends for good.
    StopRoutines();
    offerOpen_ = false;
    ads.showRewarded();
    startRoutine(Revive());
}

// Score and distance are left alone, so the run goes on from where it died. Clearing `PlayerDead`
// and `start` lets `Play` accept the prompt again, and `canWatchAd` stays false until the next
// scene start, which allows one revive per run.
engine::Routine RunnerController::Revive() {
    co_await engine::WaitSeconds{1};
    canWatchAd = false;
    justGotNoHealth = false;
    PlayerDead = false;
    start = false;
    Show(ui, slot(RunUi::ReviveOffer), false);
    Show(ui, slot(RunUi::StartPrompt), true);
    health = 1;
    if (HealthBar) HealthBar->localScale = {1, 1, 1};
}

// Tests `paid_` before `PayRunPartly` sets it, so a run already paid in part never reaches the
// challenge counts.
void RunnerController::PayRun() {
    if (paid_) return;
    PayRunPartly();
    GameController& game = Progress();
    daily::Count(game, daily::Event::RunDistance, distance);
    daily::Count(game, daily::Event::RunScore, float(Score));
}

void RunnerController::PayRunPartly() {
    if (paid_) return;
    paid_ = true;
    GameController& game = Progress();
    game.coins = engine::saturatingAdd(game.coins, Score);
    game.distanceTravelledForPlant += distance;
    game.LifetimeDistance += distance;
}

void RunnerController::ClearOneRunChallenges() { daily::SingleRunReset(Progress()); }

// A tie keeps the old record. With a record of 500 and a run of 420, 500 is both shown and posted.
engine::Routine RunnerController::RecordSave() {
    GameController& game = Progress();
    if (distance > record) {
        record = distance;
        game.record = distance;
    }
    if (YourRecord) YourRecord->text = engine::formatInt(engine::roundToInt(record));
    leaderboard::postRecord(record, leaderboard::logReportAnswer);
    co_await engine::NextFrame{};
}

void RunnerController::TryAgain() {
    // Only the results screen leads on, and only once.
    if (!paid_ || leaving_) return;
    GameController& game = Progress();
    // The reward check comes before the reset, while this run's one-run progress still stands.
    DailyChallenges();
    ClearOneRunChallenges();
    if (!game.CompletedTutorial) return;
    leaving_ = true;
    // From 0, the first try makes this 1 and shows nothing; the second makes it 2, and
    // `StartAgain` shows an interstitial and returns it to 0. If none is loaded it stays at 2, so
    // the following try asks again.
    if (game.deaths <= 1) game.deaths += 1;
    startRoutine(StartAgain());
}

engine::Routine RunnerController::StartAgain() {
    GameController& game = Progress();
    Show(portal, true);
    setPortalBool(Portal, "PortalIn", true);
    engine::Advertising& ads = engine::Sdk::ads();
    if (game.deaths > 1 && ads.isInterstitialPreloaded()) {
        ads.showInterstitial();
        game.deaths = 0;
    }
    co_await engine::WaitSeconds{1};
    engine().loadScene(scenes::kRun);
}

void RunnerController::ReturnToHub() {
    if (!paid_ || leaving_) return;
    leaving_ = true;
    preloadInterstitialIfNone();
    startRoutine(HubReturn());
}

engine::Routine RunnerController::HubReturn() {
    GameController& game = Progress();
    if (!game.CompletedTutorial) {
        game.returnHub = true;
        ZizeR::handHubReturn = false;
        // The tutorial's farm step needs a soul to plant.
        if (game.SwindlerSoul <= 0) game.SwindlerSoul = 1;
    }
    ClearOneRunChallenges();
    if (game.CompletedTutorial) game.inGame = false;
    Show(portal, true);
    setPortalBool(Portal, "PortalIn", true);
    co_await engine::WaitSeconds{1};
    engine().loadScene(scenes::kHub);
}

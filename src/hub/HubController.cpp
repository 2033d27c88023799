/*
 * Runs the hub scene on a working copy of the player's progress. The copy is filled in awake,
 * onStart arranges the opening view from it, and each physics step then refreshes the counts,
 * saves and decides whether the main menu is up. Once the tutorial is complete, saveplayer sends
 * the copy both to the save and back to the shared progress. Button handlers open and close the
 * sub-views, mostly by setting flags that SubViewOpen combines with those of the furniture menu
 * and the farm camera. Choosing a theme marks it and loads the run scene a second later.
 */
#include "hub/HubController.h"

#include "audio/SoundSFX.h"
#include "daily/ThemeUnlocks.h"
#include "hub/CameraTransition.h"
#include "hub/Furniture.h"
#include "platform/FileOps.h"
#include "platform/Numbers.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "progress/SceneIndex.h"
#include "tutorial/TutorialFlags.h"

#include <cmath>

namespace {

/// The size an unlocked theme's label is shown at.
constexpr float kUnlockedLabelScale = 0.003825417f;

constexpr float kIntroSeconds = 6.45f;
constexpr float kMusicOnDelay = 0.5f;
/// Long enough to read the cause and the folder.
constexpr float kSaveNoticeSeconds = 5;

} // namespace

HubController::HubController() {
    expose("Music", &HubController::Music);
    expose("SFX", &HubController::SFX);
    expose("GrammarPhone", &HubController::GrammarPhone);
    expose("SoundBack", &HubController::SoundBack);
    expose("StartReaping", &HubController::StartReaping);
    expose("backSR", &HubController::backSR);
    expose("Play1", &HubController::Play1);
    expose("Play2", &HubController::Play2);
    expose("Play3", &HubController::Play3);
    expose("Play4", &HubController::Play4);
    expose("credits", &HubController::credits);
    expose("creditsBack", &HubController::creditsBack);
    expose("saveplayer", &HubController::saveplayer);
    expose("GoogleSign", &HubController::GoogleSign);
    expose("Leaderboard", &HubController::Leaderboard);
    expose("WatchAdForSoul", &HubController::WatchAdForSoul);
    // StartMusic and IntroScene are also started by name through invoke in this file, so the
    // exposed names and those strings must stay the same.
    expose("StartMusic", &HubController::StartMusic);
    expose("IntroScene", &HubController::IntroScene);
    expose("FurnitureMenu", &HubController::FurnitureMenu);
    ExposeStore();
    expose("CloseDailyChallenge", &HubController::CloseDailyChallenge);
    ExposeFarm();
    // The store's, the furniture's, the farm's and the daily panel's operations join these with their views.
}

GameController& HubController::Progress() {
    // A hub scene loaded on its own (a test) still works; its copy-back goes nowhere.
    static GameController standIn;
    return GameController::Instance ? *GameController::Instance : standIn;
}

void HubController::Show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void HubController::Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown) {
    if (slot < list.size()) Show(list[slot], shown);
}

void HubController::SetText(engine::Text* text, const std::string& words) {
    if (text) text->text = words;
}

void HubController::SetSprite(engine::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void HubController::SetPortal(const char* parameter, bool value) const {
    if (Portal) Portal->setBool(parameter, value);
}

// Done before onStart, which already reads copied fields such as CompletedTutorial and Coins; Farm
// and Furniture take their starting values from the same fields.
void HubController::awake() { copySavedFieldsToHub(Progress(), *this); }

void HubController::onStart() {
    GameController& game = Progress();
    SetUpServices();
    PlaceTutorial();
    // There are two openings. With the intro, the overlay covers the hub and IntroScene finishes
    // the set-up when the time is up. Without it, the portal animation plays, and the daily
    // challenge opens at once if the tutorial is complete.
    if (game.PlayIntro) {
        ShowUI(HubSlot::IntroOverlay, true);
        SignInAtLaunch();
        invoke("IntroScene", kIntroSeconds);
    } else {
        SetPortal("PortalOut", true);
        PreloadInterstitial();
        if (CompletedTutorial) OpenDailyChallenge();
        startRoutine(ShowInter());
        startRoutine(GameReturn());
    }
    // Comes before ShowLockedDistances, so a theme that becomes owned on this visit is already
    // skipped there and keeps its "Unlocked" text.
    UnlockThemes();
    ShowStartTexts();
    ShowLockedDistances();
    RollOverDay();
    JustPressedTab = false;
    PostRecord();
    inSR = false;
    inShop = false;
}

void HubController::PlaceTutorial() {
    GameController& game = Progress();
    // During the intro the guide is not created here, because IntroScene creates it at the end;
    // doing both would put two guides in the scene. A tutorial already at the store step gets none
    // from either place.
    if (CompletedTutorial || TutorialController::goStore || game.PlayIntro) return;
    if (tutCtrl.build) engine().instantiate(tutCtrl, gameObject().position());
    game.inGame = false;
}

void HubController::UnlockThemes() {
    // Each theme has two neighbouring entries in ThemeTexts: slots 0 and 1 for theme 2, slots 2
    // and 3 for theme 3.
    UnlockTheme(theme2P, daily::kTheme2Distance, 0, TotalDistanceJapan, 0);
    UnlockTheme(theme3P, daily::kTheme3Distance, 2, TotalDistanceNorse, 1);
}

void HubController::UnlockTheme(bool& owned, float threshold, std::size_t firstText, engine::Text* distance,
                                std::size_t unlockLabel) {
    // owned refers to the hub's own flag, so setting it here is the unlock itself. Reaching the
    // threshold exactly is enough, and a theme already owned is never locked again; its labels are
    // still set below, on every hub start.
    if (!owned && LifetimeDistance >= threshold) owned = true;
    if (!owned) return;
    Show(ThemeTexts, firstText, false);
    Show(ThemeTexts, firstText + 1, false);
    SetText(distance, "Unlocked");
    if (unlockLabel < UnlockTexts.size() && UnlockTexts[unlockLabel])
        UnlockTexts[unlockLabel]->localScale = {kUnlockedLabelScale, kUnlockedLabelScale, kUnlockedLabelScale};
}

void HubController::ShowLockedDistances() {
    // The target after the slash is drawn beside the text. Rounded down, so that a theme still locked
    // never reads as reached: 4999999.5 of 5000000 shows 4999999.
    const std::string travelled = engine::formatGeneral(std::floor(LifetimeDistance)) + "/";
    if (!theme2P) SetText(TotalDistanceJapan, travelled);
    if (!theme3P) SetText(TotalDistanceNorse, travelled);
}

void HubController::ShowStartTexts() {
    SetText(Souls, engine::formatInt(Coins));
    SetSprite(MusicButton, music ? MusicOn : MusicOff);
    SetSprite(SFXbutton, sfx ? SFXon : SFXoff);
    ShowUI(HubSlot::Grave2ForSale, !grave2P);
    ShowUI(HubSlot::Grave3ForSale, !grave3P);
    SetText(SwindlerNumber, engine::formatInt(SwindlerSoul));
    SetText(InvincibleNumber, engine::formatInt(ArmoredSoul));
    SetText(DoubleNumber, engine::formatInt(MoneySoul));
}

void HubController::IntroScene() {
    GameController& game = Progress();
    if (CompletedTutorial) {
        OpenDailyChallenge();
        LoadRewardedIfNone();
    } else {
        ShowUI(HubSlot::MainMenu, true);
        if (!TutorialController::goStore && tutCtrl.build) engine().instantiate(tutCtrl, gameObject().position());
    }
    // Cleared on the shared progress, not on this scene's object, so a later return to the hub
    // takes the opening without the intro. It also stops SubViewOpen from counting the intro as an
    // open view.
    game.PlayIntro = false;
    ShowUI(HubSlot::IntroOverlay, false);
}

engine::Routine HubController::GameReturn() {
    co_await engine::WaitSeconds{0.4f};
    // The "PortalOut" set in onStart is taken back before "Return" is raised, so the two are not
    // both true.
    SetPortal("PortalOut", false);
    SetPortal("Return", true);
    ShowUI(HubSlot::IntroOverlay, false);
}

void HubController::fixedUpdate() {
    ShowCounts();
    // Saving precedes CompleteTutorial, so in the step that completes the tutorial nothing is
    // saved yet; the first save follows one step later.
    saveplayer();
    TellSaveProblem();
    DailyChallenges();
    KeepMainMenu();
    ShowSignInButton();
    CompleteTutorial();
    ShowPlantingMarkers();
    ShowRewardAd();
}

void HubController::onDestroy() { SaveSystem::waitForWrites(); }

void HubController::TellSaveProblem() {
    if (!CompletedTutorial) return;
    const engine::FileError problem = SaveSystem::problem();
    if (problem == engine::FileError::none) {
        // A spell without a problem forgets what was told, so a failure that comes back later is
        // announced again.
        toldSaveProblems = 0;
        return;
    }
    // One bit for each kind of error, so a failure that lasts over many steps is told once while a
    // different kind still gets its own notice. An error numbered 3, for example, uses the value
    // 8. The kinds must number fewer than the bits of an unsigned int.
    const unsigned bit = 1u << unsigned(problem);
    if (toldSaveProblems & bit) return;
    toldSaveProblems |= bit;
    SetText(saveNoticeWhy, std::string("Progress cannot be saved: ") + engine::describeFileError(problem));
    SetText(saveNoticeWhere, "in " + engine::Storage::persistentDataPath());
    startRoutine(ShowSaveNotice());
}

engine::Routine HubController::ShowSaveNotice() {
    Show(saveNotice, true);
    co_await engine::WaitSeconds{kSaveNoticeSeconds};
    Show(saveNotice, false);
}

void HubController::ShowCounts() {
    const std::string souls = engine::formatInt(Coins);
    SetText(Souls, souls);
    SetText(SoulsFur, souls);
    SetText(SoulsFarm, souls);
    // The same order as the buffs in Farm::Harvest, by plant type. A shorter buffs list shows only
    // the first counts.
    const int held[3] = {ClearScreenBuff, InvincibilityBuff, DoublePointsBuff};
    for (std::size_t i = 0; i < 3 && i < buffs.size(); ++i)
        SetText(buffs[i], engine::formatInt(held[i]));
}

// The intro counts as a sub-view as well, which keeps KeepMainMenu from raising the menu under it.
bool HubController::SubViewOpen() const {
    return Progress().PlayIntro || Furniture::InMenu || InCredits || showDaily || inSR || inShop ||
           CameraTransition::Farm;
}

void HubController::KeepMainMenu() {
    const bool intro = Progress().PlayIntro;
    const bool subView = SubViewOpen();
    if (CompletedTutorial) {
        // An open sub-view only stops the menu from being raised; nothing is hidden here. Whatever
        // opens a sub-view must hide the menu itself, as credits and StartReaping do.
        if (!subView) {
            ShowUI(HubSlot::IntroOverlay, false);
            ShowUI(HubSlot::MainMenu, true);
        }
        return;
    }
    // During the tutorial the guide, not the sub-views, decides, except while it leads somewhere.
    if (!subView || (!intro && !TutorialController::goStore && !TutorialController::InSr)) {
        ShowUI(HubSlot::IntroOverlay, false);
        ShowUI(HubSlot::MainMenu, true);
    }
    // Comes last because it must win: with goStore set and no sub-view open, the lines above have
    // just shown the menu, and it is hidden again in the same step.
    if (TutorialController::goStore) ShowUI(HubSlot::MainMenu, false);
}

// Keeps the two flags equal: whichever becomes true first sets the other, and neither is cleared
// here.
void HubController::CompleteTutorial() {
    if (tutComp && !CompletedTutorial) CompletedTutorial = true;
    if (CompletedTutorial) tutComp = true;
}

void HubController::ShowPlantingMarkers() {
    // A marker needs both an empty grave and no grave selected, so selecting any one of the three
    // hides all the markers at once.
    const bool noGrave = !graveselected1 && !graveselected2 && !graveselected3;
    ShowUI(HubSlot::Grave1Marker, !grave1plant && noGrave);
    ShowUI(HubSlot::Grave2Marker, !grave2plant && noGrave);
    ShowUI(HubSlot::Grave3Marker, !grave3plant && noGrave);
}

void HubController::saveplayer() {
    // Until the tutorial is complete, neither the save nor the shared progress takes the hub's
    // changes.
    if (!CompletedTutorial) return;
    PlayerData data;
    copySavedFieldsFromHub(*this, data);
    SaveSystem::SaveGame(data);
    // The shared progress gets the same fields as the save, so the two do not drift apart and the
    // next hub's awake starts from the current values.
    copySavedFieldsFromHub(*this, Progress());
}

void HubController::Music() {
    // Switching off takes effect at once. Switching on changes the picture and plays the needle
    // sound immediately, but music becomes true only when StartMusic runs half a second later.
    if (music) {
        music = false;
        SetSprite(MusicButton, MusicOff);
        ShowUI(HubSlot::MusicOnNotes, false);
        SoundSFX::PlaySound("NeedleUp");
        return;
    }
    invoke("StartMusic", kMusicOnDelay);
    SetSprite(MusicButton, MusicOn);
    SoundSFX::PlaySound("NeedleDown");
}

void HubController::StartMusic() {
    music = true;
    ShowUI(HubSlot::MusicOnNotes, true);
}

void HubController::SFX() {
    sfx = !sfx;
    SetSprite(SFXbutton, sfx ? SFXon : SFXoff);
}

void HubController::GrammarPhone() { ShowUI(HubSlot::SoundPanel, true); }

void HubController::SoundBack() {
    ShowUI(HubSlot::SoundPanel, false);
    ShowUI(HubSlot::MainMenu, true);
}

void HubController::StartReaping() {
    if (!CompletedTutorial) {
        // In the tutorial the button does nothing until the guide allows it. InSr, set next, tells
        // the tutorial and KeepMainMenu that the guide led here, whereas inSR below marks the open
        // view in general.
        if (!ZizeR::CanContinue) return;
        TutorialController::InSr = true;
        ZizeR::handHub = false;
    }
    ShowUI(HubSlot::MainMenu, false);
    ShowUI(HubSlot::ThemeSelection, true);
    inSR = true;
    SoundSFX::PlaySound("Portal");
}

// Closing is refused during the tutorial, so the player can only go on to a theme.
void HubController::backSR() {
    if (!CompletedTutorial) return;
    if (StartReapingAnim) StartReapingAnim->setTrigger("Close");
    startRoutine(CloseSR());
}

engine::Routine HubController::CloseSR() {
    co_await engine::WaitSeconds{1};
    ShowUI(HubSlot::ThemeSelection, false);
    ShowUI(HubSlot::MainMenu, true);
    // Held true until the panel is gone, or KeepMainMenu would bring the main menu up during the
    // closing animation.
    inSR = false;
}

// The first theme has no condition, so it can be started during the tutorial; InSr is cleared
// because that step of the guide ends here.
void HubController::Play1() {
    if (!CompletedTutorial) TutorialController::InSr = false;
    LeaveFor(1);
}

void HubController::Play2() {
    if (theme2P) LeaveFor(2);
}

void HubController::Play3() {
    if (theme3P) LeaveFor(3);
}

// Depends on the completed tutorial alone, unlike Play2 and Play3, which need their theme to be
// owned.
void HubController::Play4() {
    if (CompletedTutorial) LeaveFor(4);
}

// Writes all four flags, so the theme chosen for an earlier run does not stay marked beside the
// new one.
void HubController::LeaveFor(int theme) {
    theme1E = theme == 1;
    theme2E = theme == 2;
    theme3E = theme == 3;
    theme4E = theme == 4;
    Progress().inGame = true;
    startRoutine(LoadingGame());
}

engine::Routine HubController::LoadingGame() {
    SetPortal("PortalIn", true);
    // Gives the portal animation a second before the scene is replaced.
    co_await engine::WaitSeconds{1};
    engine().loadScene(scenes::kRun);
}

void HubController::credits() {
    Show(Credits, 0, true);
    // Without this flag KeepMainMenu would find no sub-view open and show the main menu again over
    // the credits at the next physics step.
    InCredits = true;
    ShowUI(HubSlot::MainMenu, false);
    ShowUI(HubSlot::TopBar, false);
}

void HubController::creditsBack() {
    Show(Credits, 0, false);
    InCredits = false;
    ShowUI(HubSlot::MainMenu, true);
    // KeepMainMenu restores only the main menu, so the top bar has to be brought back here.
    ShowUI(HubSlot::TopBar, true);
}

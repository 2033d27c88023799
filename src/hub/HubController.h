#pragma once
#include "hub/HubSlots.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/sdk/GameServices.h"
#include "progress/SavedFields.h"

#include <cstddef>
#include <string>
#include <vector>

class GameController;

/// The controller of the hub, the home between runs. It holds a working copy of the saved progress,
/// shows it, drives the main menu and its sub-views through the `UI` slots, toggles music and sound
/// effects, unlocks and starts the run themes, signs the player in, posts the record and offers the
/// advertisements. Once the tutorial is complete it writes the working copy back to the progress state
/// and to the save file on every physics step: the hub is the only place that saves.
class HubController : public engine::Component {
public:
    ENGINE_COMPONENT(HubController)

    /// Makes the buttons' and scheduled operations callable by name.
    HubController();

    // Scene-editor references.
    /// The hub's interface, `kHubSlots` objects by `HubSlot`; the store's, the furniture's and the farm's
    /// slots belong to those views.
    std::vector<engine::GameObject*> UI;
    /// The gleams shown when grave 2 (slot 0) or grave 3 (slot 1) is bought.
    std::vector<engine::GameObject*> GraveParticles;
    /// The seed menu (`HubSlot::SeedMenu`), moved beside the grave it plants.
    engine::GameObject* seedmenu = nullptr;
    /// The price of grave 2 and of grave 3; grave 1 is always owned.
    static constexpr int kGravePrice = 2500;
    /// Where `seedmenu` stands beside graves 1, 2 and 3, in its parent's units.
    static constexpr engine::Vec3 SeedMenuAt[3] = {{1010, 41, 0}, {212, 86, 0}, {-540, 100, 0}};
    /// The theme selection panel's animator: "Close" slides it away.
    engine::Animator* StartReapingAnim = nullptr;
    /// The equip menu's animator; held for the scene, no hub operation uses it.
    engine::Animator* EquipMenuanim = nullptr;
    /// The music and sound-effects buttons' images and the sprite ids they show.
    engine::Image* MusicButton = nullptr;
    engine::Image* SFXbutton = nullptr;
    std::string MusicOn, MusicOff, SFXon, SFXoff;
    /// The portal the reaper leaves and returns through: bools "PortalOut", "Return", "PortalIn".
    engine::Animator* Portal = nullptr;
    /// The daily challenge panel's animator: "Out" slides the panel away.
    engine::Animator* dailyMenu = nullptr;

    // The working copy of the saved progress: one field for each row of the saved field table, in its
    // order and with its types; the soul count is `Coins` here.
    DUSKVALE_SAVED_FIELDS(DUSKVALE_DECLARE_HUB_FIELD)

    /// Show `Coins` on the main screen, the furniture screen and the farm screen.
    engine::Text* Souls = nullptr;
    engine::Text* SoulsFur = nullptr;
    engine::Text* SoulsFarm = nullptr;
    /// The locked themes 2 and 3: the lifetime distance so far, or "Unlocked".
    engine::Text* TotalDistanceJapan = nullptr;
    engine::Text* TotalDistanceNorse = nullptr;
    /// Slots 0 and 1 belong to theme 2, 2 and 3 to theme 3; hidden once the theme is unlocked.
    std::vector<engine::GameObject*> ThemeTexts;
    /// Slot 0 is the credits panel.
    std::vector<engine::GameObject*> Credits;
    /// The labels that mark themes 2 and 3 unlocked: scaled to their shown size on unlocking.
    std::vector<engine::GameObject*> UnlockTexts;
    /// The held `SwindlerSoul`, `ArmoredSoul` and `MoneySoul` counts.
    engine::Text* SwindlerNumber = nullptr;
    engine::Text* InvincibleNumber = nullptr;
    engine::Text* DoubleNumber = nullptr;
    /// The held `ClearScreenBuff`, `InvincibilityBuff` and `DoublePointsBuff` counts, slots 0 to 2.
    std::vector<engine::Text*> buffs;
    /// The sign-in button's image: `In` while signed out, `Out` while signed in.
    engine::Image* GoogleSignButton = nullptr;
    std::string In, Out;
    /// Which grave the seed menu and the purchase dialog act on; at most one is set.
    bool graveselected1 = false;
    bool graveselected2 = false;
    bool graveselected3 = false;
    /// The farm component; no hub operation uses it.
    engine::Component* farmScript = nullptr;
    /// The tutorial controller's template, placed at this object when the tutorial begins or goes on.
    engine::Template tutCtrl;
    /// The daily challenge panel (it carries `DailyCtrl`) and the hub's notice.
    engine::GameObject* dailyCtrl = nullptr;
    engine::GameObject* noti = nullptr;
    /// The button that offers the rewarded advertisement: shown while one is ready.
    engine::GameObject* RewardAd = nullptr;
    /// The notice that the progress cannot be saved, its line saying why and its line saying where.
    engine::GameObject* saveNotice = nullptr;
    engine::Text* saveNoticeWhy = nullptr;
    engine::Text* saveNoticeWhere = nullptr;

    /// Set by the tutorial's guide when its last hub text closes; completes the tutorial.
    static inline bool tutComp = false;
    /// Declared for the scene; nothing reads or writes it.
    static inline std::string leaderboard;
    /// The day of the month at hub start and its difference from `initialLogIn`.
    float timeNow = 0;
    float timeDif = 0;
    /// The credits panel is open.
    bool InCredits = false;
    /// A store tab was pressed; cleared at hub start.
    bool JustPressedTab = false;
    /// The daily challenge panel is open.
    bool showDaily = false;
    /// The theme selection panel is open.
    bool inSR = false;
    /// The equip menu is open; cleared at hub start.
    static inline bool inShop = false;
    /// The causes of failed saves told in this visit since the saves last worked, one bit per cause.
    unsigned toldSaveProblems = 0;

    /// The hub scene's object is created: the working copy is copied from the progress state.
    void awake() override;
    /// Hub start: the launch start with the intro, or the return start with the portal; themes, texts,
    /// the record's posting.
    void onStart() override;
    /// Shows the counts, saves, keeps the main menu and the buttons in step with the game.
    void fixedUpdate() override;
    /// The hub scene ends (a run is loaded, the app ends): waits until its saves are on the disk.
    void onDestroy() override;

    // Buttons.
    /// Switches music off at once, or on half a second later.
    void Music();
    /// Switches the sound effects.
    void SFX();
    /// Opens the sound panel.
    void GrammarPhone();
    /// Closes the sound panel.
    void SoundBack();
    /// Opens the theme selection, unless the tutorial forbids it now.
    void StartReaping();
    /// Closes the theme selection; does nothing while the tutorial runs.
    void backSR();
    /// The four themes' play buttons; a locked theme's does nothing.
    void Play1();
    void Play2();
    void Play3();
    void Play4();
    /// Opens and closes the credits.
    void credits();
    void creditsBack();
    /// Once the tutorial is complete: writes the save file from the working copy and copies it back
    /// into the progress state. Called on every physics step as well.
    void saveplayer();
    /// Signs in, or signs out while signed in.
    void GoogleSign();
    /// Opens the leaderboard screen while signed in; plays its sound either way.
    void Leaderboard();
    /// Shows a ready rewarded advertisement and pays 150 souls at once.
    void WatchAdForSoul();
    /// Opens the furniture menu on the page of the equipped set.
    void FurnitureMenu();
    /// Open the equip menu on its skin, scythe or pet page.
    void Wardrobe();
    void WeaponRack();
    void Pets();
    /// Switch the equip menu's page; the store then previews the equipped items and clears its selection.
    void TabSkin();
    void TabScythe();
    void TabPets();
    /// The daily panel's close button: the panel slides out and the main menu comes back.
    void CloseDailyChallenge();
    /// The farm's graves: an owned, empty one opens the seed menu beside it; an unbought one opens
    /// the purchase dialog. Grave 1 is always owned and waits for the guide during the tutorial.
    void Grave1();
    void Grave2();
    void Grave3();
    /// The purchase dialog: buys the selected grave for 2500 souls (too few buy nothing and keep the
    /// dialog open), or closes it.
    void confirm();
    void cancel();
    /// The seed menu: plants a held swindler, armored or money soul in the selected grave.
    void SwindlerPlant();
    void ArmoredPlant();
    void MoneyPlant();
    /// Closes the seed menu once the tutorial is complete; no grave stays selected.
    void plantback();
    /// Timed routine: shows the hub's notice `noti` for three seconds of scaled time. Started by the
    /// farm's planting when it completes the planting challenge (kind 12); each start hides the notice
    /// three seconds after itself, even while a later one shows it.
    engine::Routine ShowNoti();
    /// Timed routine: shows `saveNotice` for five seconds of scaled time.
    engine::Routine ShowSaveNotice();

    // Scheduled by name.
    /// The end of `Music`'s switching on.
    void StartMusic();
    /// The end of the launch intro, 6.45 s after the hub started.
    void IntroScene();

    /// The completion of every sign-in request: writes its log line, changes nothing. Class-wide, since
    /// the answer may come after the hub scene is gone.
    static void SignInCallback(bool success);

    /// Registers the class-wide and instance fields with the script runner.
    static void registerFields();

private:
    /// The progress state; a detached stand-in when the hub was loaded without one.
    static GameController& Progress();
    /// Shows or hides a scene reference that the scene may leave empty.
    static void Show(engine::GameObject* object, bool shown);
    /// Shows or hides one slot of a scene list, if the list has it.
    static void Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown);
    /// Shows or hides one `UI` slot.
    void ShowUI(HubSlot which, bool shown) const { Show(UI, slot(which), shown); }
    static void SetText(engine::Text* text, const std::string& words);
    static void SetSprite(engine::Image* image, const std::string& sprite);
    void SetPortal(const char* parameter, bool value) const;

    // Hub start and the physics step, in the order they run.
    void PlaceTutorial();
    void UnlockThemes();
    void UnlockTheme(bool& owned, float threshold, std::size_t firstText, engine::Text* distance,
                     std::size_t unlockLabel);
    void ShowLockedDistances();
    void ShowStartTexts();
    void ShowCounts();
    /// Tells the player, once per cause, that the saves do not reach the disk.
    void TellSaveProblem();
    /// Whether a view other than the main menu is open, as the main menu's rule on each step sees it.
    bool SubViewOpen() const;
    void KeepMainMenu();
    void CompleteTutorial();
    void ShowPlantingMarkers();
    /// Leaves for the run with exactly theme `theme` (1 to 4) chosen.
    void LeaveFor(int theme);

    // Sign-in, leaderboard and advertisements.
    void SetUpServices();
    void SignInAtLaunch();
    void PostRecord();
    void PreloadInterstitial();
    void LoadRewardedIfNone();
    void ShowSignInButton();
    void ShowRewardAd();

    // The farm's graves.
    void ExposeFarm();
    /// Plants a soul of type (0 swindler, 1 armored, 2 money) in the selected grave, if one is held;
    /// true when it did.
    bool Plant(int type);
    /// Opens the seed menu for an owned, empty grave (1 to 3) at its place beside the grave.
    void OpenSeedMenu(int grave);
    /// Makes grave (1 to 3) the only selected one; 0 selects none.
    void SelectGrave(int grave);

    // The store's pages.
    void ExposeStore();
    /// Hides the main menu and opens the equip menu on page `page` with tab mark `mark`.
    void OpenStore(HubSlot page, HubSlot mark);
    /// Shows page `page` and tab mark `mark` of the equip menu and hides the other two of each.
    void ShowStorePage(HubSlot page, HubSlot mark) const;

    // Timed routines.
    engine::Routine LoadingGame();
    engine::Routine CloseSR();
    engine::Routine GameReturn();
    engine::Routine ShowInter();
    engine::Routine LoadAd();

    // The daily challenge.
    /// The day's draw at hub start, on the working copy; keeps `timeNow` and `timeDif`.
    void RollOverDay();
    /// The hub's reward check, on the working copy; the hub shows no notice for it.
    void DailyChallenges();
    /// Opens the daily panel over the main menu.
    void OpenDailyChallenge();
    /// The end of `CloseDailyChallenge`: the "Out" animation, then the panel gives way to the menu.
    engine::Routine closeDaily();

    /// The score report's answer, made once and reused by every later hub start.
    static inline engine::GameServices::ScoreCallback scoreReported_;
};

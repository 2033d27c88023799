// The assembled run scene: its loadout, its references and its scenery, as the run controller uses them.
#include "scenes/run/RunScene.h"

#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/SceneIndex.h"
#include "run/BackgroundElements.h"
#include "run/Pets.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"
#include "run/Zize.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunTemplates.h"
#include "scenes/sounds/ClipCatalog.h"
#include "scenes/sounds/RunClips.h"
#include "support/TestReset.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kRunScene = scenes::kRun;

// Tests first choose a loadout on the progress object and then call begin, which loads the scene
// built from it. Changes made to the loadout after begin come too late for that scene.
class RunScene : public EngineTest {
protected:
    RunScene() {
        RunnerController::resetClassFields();
        game = &e.create("Progress").add<GameController>();
        // The progress object is created before the scene is loaded and must survive the load, or
        // the scene would find no loadout.
        game->gameObject().dontDestroyOnLoad();
        game->CompletedTutorial = true;
        // Only registers the builder; nothing is built until begin loads the scene, which leaves a
        // test time to set its flags.
        e.addScene(kRunScene, scenes::buildRunScene);
    }

    /// One item of every family equipped: skin, scythe and pet number n, theme t.
    void equip(int n, int theme = 1) {
        bool* skins[] = {&game->skin1E, &game->skin2E, &game->skin3E, &game->skin4E,
                         &game->skin5E, &game->skin6E, &game->skin7E};
        bool* scythes[] = {&game->scythe1E, &game->scythe2E, &game->scythe3E, &game->scythe4E,
                           &game->scythe5E, &game->scythe6E, &game->scythe7E};
        bool* pets[] = {&game->pet1E, &game->pet2E, &game->pet3E, &game->pet4E,
                        &game->pet5E, &game->pet6E, &game->pet7E};
        bool* themes[] = {&game->theme1E, &game->theme2E, &game->theme3E, &game->theme4E};
        // Numbers count from 1 and indices from 0, so 3 sets index 2 and clears the other six. A
        // number outside 1 to 7 clears them all.
        for (int i = 0; i < 7; ++i)
            *skins[i] = *scythes[i] = *pets[i] = (i == n - 1);
        for (int i = 0; i < 4; ++i)
            *themes[i] = (i == theme - 1);
    }

    // May be called again to load the scene afresh. The runner is looked up each time, because a
    // pointer from the previous load refers to an object of the old scene. The two frames let the
    // new components start.
    void begin() {
        e.loadSceneNow(kRunScene);
        frames(2);
        runner = e.findComponent<RunnerController>();
        ASSERT_NE(runner, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1.0f / 60);
    }

    engine::Engine e;
    GameController* game = nullptr;
    RunnerController* runner = nullptr;
};

/// The object that carries the pet's component, whatever pet it is.
engine::GameObject* petObject(engine::Engine& e) {
    // Each pet type is asked for in turn and the last one met is kept. It stays null when the
    // scene holds no pet, which callers must check.
    const engine::Component* found = nullptr;
    auto take = [&](const engine::Component& c) { found = &c; };
    e.forEachComponent<Toby>(take);
    e.forEachComponent<Cerberus>(take);
    e.forEachComponent<Samurai>(take);
    e.forEachComponent<DullahanHead>(take);
    e.forEachComponent<Rats>(take);
    e.forEachComponent<Huginn>(take);
    e.forEachComponent<Brick>(take);
    return found ? &found->gameObject() : nullptr;
}

TEST_F(RunScene, EachLoadoutPlacesOneReaperWithItsScytheAndPetRidingAlong) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("item " + std::to_string(n));
        equip(n);
        begin();
        // Scenes are loaded one after another here, so a count of one also proves that the reaper
        // of the previous loadout is gone.
        ASSERT_EQ(e.countWithTag(tags::Player), 1);
        engine::GameObject* reaper = e.findWithTag(tags::Player);
        EXPECT_EQ(runner->zize, reaper);
        EXPECT_TRUE(reaper->parent() && reaper->parent()->compareTag(tags::Canvas)) << "the reaper rides in the canvas";
        const Zize* zize = reaper->get<Zize>();
        // Slots follow the item numbers less one: item 3 must show slot 2 and hide the others.
        for (size_t slot = 0; slot < zize->scythe.size(); ++slot)
            EXPECT_EQ(zize->scythe[slot]->activeSelf(), int(slot) == n - 1) << "scythe slot " << slot;
        const engine::GameObject* pet = petObject(e);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->parent(), reaper) << "the pet follows the reaper";
        // The reaper stands where the run places him, well inside the stop zones.
        EXPECT_EQ(reaper->position(), runlayout::kReaperStart);
    }
}

TEST_F(RunScene, EveryReferenceTheRunUsesIsFilled) {
    equip(1);
    begin();
    RunnerController& r = *runner;
    // Pointers of different types share one list as plain addresses. A failure names the position
    // counted from 0, so keep the order in mind: 2 is portal and 14 is Portal.
    const std::vector<const void*> references = {r.PauseMenu,
                                                 r.PauseButton,
                                                 r.portal,
                                                 r.ObstacleDestroyer,
                                                 r.Clock,
                                                 r.Special,
                                                 r.PetReady,
                                                 r.HealthBar,
                                                 r.PetChargeBar,
                                                 r.PetLocation,
                                                 r.ZizeSpawnLocation,
                                                 r.ausc,
                                                 r.fuelLow,
                                                 r.PetChargeFull,
                                                 r.Portal,
                                                 r.AdMenu,
                                                 r.text,
                                                 r.scoreEnd,
                                                 r.distanceText,
                                                 r.distanceEnd,
                                                 r.YourRecord,
                                                 r.ClearScreenBuff,
                                                 r.InvincibleBuff,
                                                 r.DoublePointsBuff};
    for (size_t i = 0; i < references.size(); ++i)
        EXPECT_NE(references[i], nullptr) << "reference " << i;
    EXPECT_EQ(r.Objects.size(), 4u);
    EXPECT_EQ(r.Skins.size(), 7u);
    EXPECT_EQ(r.Pets.size(), 7u);
    EXPECT_EQ(r.SpawnPoints.size(), 5u);
    // Asserted rather than expected, because the lines below index into the list and would read
    // past a shorter one.
    ASSERT_EQ(r.ui.size(), 3u);
    EXPECT_TRUE(r.ui[slot(RunUi::StartPrompt)]->activeSelf());
    EXPECT_FALSE(r.ui[slot(RunUi::Results)]->activeSelf());
    EXPECT_FALSE(r.ui[slot(RunUi::ReviveOffer)]->activeSelf());
    ASSERT_EQ(r.BuffEffects.size(), 3u);
    EXPECT_NE(r.BuffEffects[slot(BuffEffect::ClearScreen)].object, nullptr);
    // The shield slot is checked for a recipe that can build its effect, where the other two slots
    // are checked for an object.
    EXPECT_TRUE(r.BuffEffects[slot(BuffEffect::Shield)].recipe.build);
    EXPECT_NE(r.BuffEffects[slot(BuffEffect::DoubleSouls)].object, nullptr);
    EXPECT_FALSE(r.ObstacleDestroyer->activeSelf());
    // Reached through the runner's reference, since the object is switched off at the start of a
    // run.
    EXPECT_TRUE(r.ObstacleDestroyer->compareTag(tags::Sweeper));
    EXPECT_EQ(e.countWithTag(tags::Death), 1);
    EXPECT_EQ(e.countWithTag(tags::Stop), 4);
    EXPECT_EQ(e.countWithTag(tags::Canvas), 1);
    for (const engine::GameObject* point : r.SpawnPoints)
        EXPECT_GT(point->position().x, runlayout::kHalfWidth) << "spawns come in from beyond the right edge";
}

/// Whether a layer's two tiles, pivots at their left ends, cover the screen without a gap.
bool covers(const engine::GameObject& layer) {
    // Holds the left ends only, because with the pivot there a tile reaches from its position to
    // one tile width further right.
    std::vector<float> lefts;
    for (const engine::GameObject* t : layer.children())
        if (t->get<BackgroundElements>()) lefts.push_back(t->position().x);
    // Anything but exactly two tiles counts as not covering, which also keeps the indexing below
    // in range.
    if (lefts.size() != 2) return false;
    // Recycling swaps which tile is in front, so the order of the children says nothing about left
    // and right.
    std::sort(lefts.begin(), lefts.end());
    const float w = runlayout::kTileWidth;
    // Three conditions: the left tile starts at or before the left edge, the right one starts no
    // later than the left one ends, and it reaches the right edge. Say the half width is 9 and
    // tiles are 20 wide: lefts of -15 and 5 pass, but -15 and 6 leave a gap. The 0.01 allows for
    // rounding.
    return lefts[0] <= -runlayout::kHalfWidth && lefts[1] <= lefts[0] + w + 0.01f &&
           lefts[1] + w >= runlayout::kHalfWidth;
}

TEST_F(RunScene, ChosenThemeAloneShowsAndItsScrollingTilesAlwaysCoverTheScreen) {
    for (int theme = 1; theme <= 4; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        equip(1, theme);
        begin();
        // Must hold before the indexing below, which expects one entry for each of the four
        // themes.
        ASSERT_EQ(runner->BackGroundElements.size(), 4u);
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(runner->BackGroundElements[size_t(t - 1)]->activeSelf(), t == theme);
        const engine::GameObject& scenery = *runner->BackGroundElements[size_t(theme - 1)];
        // Without layers the loop below would check nothing and still pass.
        ASSERT_FALSE(scenery.children().empty());
        // Long enough for the fastest layer to recycle its tiles many times over.
        RunnerController::start = true;
        // 2400 frames make 40 real seconds. Coverage is checked after each one, since a gap could
        // show for just a single frame when a tile is moved.
        for (int frame = 0; frame < 60 * 40; ++frame) {
            // Set back before each frame, so that losses cannot add up over the 40 seconds and end
            // the run along with its scrolling.
            RunnerController::health = 1;
            e.frame(1.0f / 60);
            for (const engine::GameObject* layer : scenery.children())
                ASSERT_TRUE(covers(*layer)) << layer->name() << " at frame " << frame;
        }
    }
}

} // namespace

namespace {

/// The game's own clips on a recording mixer, for as long as a test holds it.
struct RecordedSound {
    engine::RecordingAudioBackend mixer;
    // Create it before loading the scene, so that sounds started during the load reach the mixer
    // and clip lengths can be looked up.
    RecordedSound() {
        engine::Audio::setBackend(&mixer);
        engine::Resources::setClipLibrary(sounds::clipLength);
    }
    // The audio system holds a plain pointer to the mixer. This body runs before the members are
    // destroyed, so the pointer is taken back while the mixer still exists.
    ~RecordedSound() {
        engine::Audio::setBackend(nullptr);
        engine::Resources::setClipLibrary({});
    }
    /// The first call of that kind, if any.
    const engine::RecordingAudioBackend::Event* first(engine::RecordingAudioBackend::Event::Kind kind) const {
        // Events stand in the order they were recorded, so the first match is the earliest. The
        // result points into that list; use it before clearing the list or running more frames.
        for (const auto& event : mixer.events)
            if (event.kind == kind) return &event;
        return nullptr;
    }
};

TEST_F(RunScene, AClockTicksOnTheRunnersSourceUntilItsSpeedUpEnds) {
    using Kind = engine::RecordingAudioBackend::Event::Kind;
    RecordedSound sound;
    game->sfx = true;
    equip(1);
    begin();
    frames(60);
    // The run's music started with the scene: what the clock plays comes after it.
    sound.mixer.events.clear();
    runner->Play();
    // Placed right on the reaper, so he touches it almost at once. The loop below allows six
    // frames for the contact to register.
    e.instantiate(runtemplates::clock(), runlayout::kReaperStart);
    for (int frame = 0; frame < 6 && !RunnerController::SpeedUp; ++frame)
        frames(1);
    ASSERT_TRUE(RunnerController::SpeedUp);
    frames(2);
    const engine::RecordingAudioBackend::Event* ticking = sound.first(Kind::Play);
    ASSERT_NE(ticking, nullptr);
    EXPECT_EQ(ticking->clip, runclips::ClockSpeedUp);
    EXPECT_NE(sounds::findRecipe(ticking->clip), nullptr) << "a clip the game makes, not silence";
    EXPECT_TRUE(ticking->loop);
    EXPECT_FLOAT_EQ(ticking->volume, 0.65f);
    // A stop recorded already would mean the ticking was cut off while the speed-up still ran.
    EXPECT_EQ(sound.first(Kind::Stop), nullptr);
    // A clock speeds the game up to 1.75, so 10 game seconds take 10 / 1.75 = 5.71 real seconds,
    // or 343 frames. The limit of 500 leaves room and still ends the loop if the speed-up never
    // does.
    for (int frame = 0; frame < 500 && RunnerController::SpeedUp; ++frame) // 10 s of game time is 343 frames
        frames(1);
    EXPECT_FALSE(RunnerController::SpeedUp);
    EXPECT_FALSE(RunnerController::PlayerDead) << "the speed-up ran out, not the run";
    EXPECT_NE(sound.first(Kind::Stop), nullptr);
}

TEST_F(RunScene, DogsReachMeetsASoulAheadOfTheBladeAndItsCatcherTakesIt) {
    equip(1);
    // The dog alone: scythe 2 would double the soul it brings.
    game->pet1E = false;
    // Only the pet is exchanged, so scythe 1 from equip stays in hand and the soul counts once.
    game->pet2E = true;
    begin();
    const Cerberus* dog = e.findComponent<Cerberus>();
    ASSERT_NE(dog, nullptr);
    // A full charge sends the dog off; setting it directly saves the run that would fill it.
    RunnerController::PetCharge = RunnerController::PetChargeMax;
    // Ahead of the reaper, out of the blade's reach.
    const engine::Vec3 ahead = runlayout::kReaperStart + engine::Vec3{3, 0, 0};
    // The first of the runner's spawn objects serves as the soul; the score of 1 expected below
    // rests on that.
    e.instantiate(runner->Objects[0], ahead);
    // Stops at the first frame with a score, so the checks below see the state right after the
    // catch and not a later stage of the fetch.
    for (int frame = 0; frame < 6 && RunnerController::Score == 0; ++frame)
        frames(1);
    EXPECT_EQ(RunnerController::Score, 1);
    EXPECT_FALSE(Cerberus::CanMove) << "the fetch took the soul";
    EXPECT_FALSE(dog->soulCatcher->activeSelf()) << "the catcher hides once it has its soul";
}

// One challenge, with progress already at its target so that it counts as met when the scene
// loads, and the exact text its notice must show.
struct RewardCase {
    int kind;
    float progress; ///< the kind's target
    const char* line;
    friend void PrintTo(const RewardCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class ChallengeNotice : public RunScene, public ::testing::WithParamInterface<RewardCase> {};

// A challenge that pays buffs puts nothing in the purse: the notice says what it paid.
TEST_P(ChallengeNotice, SaysWhatTheChallengePaid) {
    equip(1);
    // Both challenge fields are set before begin, since the notice is expected as soon as the
    // scene has started.
    game->dailyChallenge = GetParam().kind;
    game->dailyChallengeProgress = GetParam().progress;
    begin();
    ASSERT_TRUE(game->newChallenge);
    const engine::GameObject* done = e.findAny("ChallengeDone");
    ASSERT_NE(done, nullptr);
    // Being found by name does not mean being visible, so the notice and its parents are checked
    // separately for being switched on.
    EXPECT_TRUE(done->activeInHierarchy());
    const engine::Text* line = nullptr;
    // The notice has several parts; only the child named "Line" carries the reward text. The
    // pointer stays null if that child or its text is absent, and the assertion catches both.
    for (const engine::GameObject* part : done->children())
        if (part->name() == "Line") line = part->get<engine::Text>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, GetParam().line);
}

// Covers the different forms of the sentence: a buff alone, of either sort, souls together with a
// buff, and souls alone. The text is compared word for word, so a change of wording in the game
// needs the same change here.
INSTANTIATE_TEST_SUITE_P(Kinds, ChallengeNotice,
                         ::testing::Values(RewardCase{1, 5, "Reward: 1 clear-screen buff"},
                                           RewardCase{11, 5, "Reward: 1 invincibility buff"},
                                           RewardCase{5, 1000, "Reward: 200 souls and 1 invincibility buff"},
                                           RewardCase{10, 1, "Reward: 150 souls"}));

} // namespace

/*
 * Builds each pet in code beside a reaper and checks how it rides, takes up an ability request,
 * runs for its time and, for the two flyers, lands again. A builder adds the pet's component with
 * the parts it works on, makePet runs it for one frame, and the tests then raise the static
 * RunnerController::PetActivated and advance the engine's clock. That flag and the other statics
 * outlive an engine, so RunFixture resets them in its constructor. PetsBare goes without that
 * fixture and therefore puts them back itself.
 */
#include "RunFixture.h"
#include "support/TestReset.h"

#include <functional>
#include <optional>
#include <ostream>

using namespace runtest;
using engine::GameObject;
using engine::Vec3;

namespace {

// Off the origin, where the reaper stands, so a pet that kept its place can be told from one that
// snapped to him.
constexpr Vec3 kPetAt{-1, 1, 0};
// The perches are local positions under the reaper. They differ from kPetAt, so a match shows that
// the pet moved itself there.
constexpr Vec3 kRavenPerch{-1.539131f, -4.277587f, 0};
constexpr Vec3 kBrickPerch{-2.37f, -2.06f, 0};

/// A pet built in code: its object and whether its ability is running.
struct PetRig {
    GameObject* object = nullptr;
    // The builders' lambdas mostly capture scene objects by reference, so call this only while the
    // engine that created them is alive.
    std::function<bool()> abilityRunning;
};

using PetBuilder = std::function<PetRig(engine::Engine&, GameObject& pet)>;

// The child starts inactive, so a probe that later finds it active knows it was switched on since.
GameObject& hiddenChild(engine::Engine& e, GameObject& parent, const std::string& name) {
    GameObject& child = e.create(name, &parent);
    child.setActive(false);
    return child;
}

// With no ability there is nothing to observe, so the probe is a constant false.
PetRig buildToby(engine::Engine&, GameObject& pet) {
    pet.add<Toby>();
    return {&pet, [] { return false; }};
}

PetRig buildSamurai(engine::Engine&, GameObject& pet) {
    pet.add<engine::Animator>();
    pet.add<Samurai>();
    // The probe dereferences the animator without a null check, so the builder must add one.
    return {&pet, [&pet] { return pet.get<engine::Animator>()->getBool("Destroy"); }};
}

PetRig buildDullahan(engine::Engine& e, GameObject& pet) {
    pet.add<engine::Animator>();
    DullahanHead& head = pet.add<DullahanHead>();
    GameObject& particles = hiddenChild(e, pet, "particles");
    head.abilityParticles = &particles;
    return {&pet, [&particles] {
                // All three signs must hold at once. The exact comparison with 0.4f works as long
                // as the pet assigns that very value; a computed scale could differ in the last
                // bit.
                return DullahanHead::slowTime && engine::Time::timeScale == 0.4f && particles.activeSelf();
            }};
}

PetRig buildRats(engine::Engine& e, GameObject& pet) {
    Rats& rats = pet.add<Rats>();
    GameObject& swarm = hiddenChild(e, pet, "swarm");
    swarm.setTag("RatSwarm");
    rats.ratSwarm = &swarm;
    return {&pet, [&swarm] { return swarm.activeSelf(); }};
}

PetRig buildHuginn(engine::Engine& e, GameObject& pet) {
    // "Pet" is the tag at rest. In flight the probe expects "Hugin", with one n, and PetFlight
    // expects "Pet" back after landing.
    pet.setTag("Pet");
    engine::Animator& anim = pet.add<engine::Animator>();
    Huginn& raven = pet.add<Huginn>();
    GameObject& freeze = hiddenChild(e, pet, "freeze");
    raven.Freeze = &freeze;
    return {&pet, [&pet, &anim, &freeze] {
                // The flight moves the pet from the reaper to the canvas, so the parent tells the
                // two states apart. It is tested for null before its tag is read.
                return pet.compareTag("Hugin") && pet.parent() && pet.parent()->compareTag("Canvas") &&
                       anim.getBool("Fly") && freeze.activeSelf();
            }};
}

PetRig buildBrick(engine::Engine&, GameObject& pet) {
    pet.setTag("Pet");
    engine::Animator& anim = pet.add<engine::Animator>();
    pet.add<Brick>();
    return {&pet, [&pet, &anim] { return pet.parent() && pet.parent()->compareTag("Canvas") && anim.getBool("Fly"); }};
}

/// Names each case of a table by its pet.
struct ByName {
    // Works for any case type with a name member. GoogleTest needs the names in a suite to be
    // unique and made of letters, digits or underscores.
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

class PetTest : public RunFixture {
protected:
    // The order matters: the reaper must exist and the pet must stand at kPetAt before the frame,
    // because in that frame the pet starts and attaches itself to him.
    PetRig makePet(const PetBuilder& build) {
        makeReaper();
        GameObject& pet = e.create("pet");
        pet.localPosition = kPetAt;
        PetRig rig = build(e, pet);
        e.frame(kFrame);
        return rig;
    }
};

struct RideCase {
    const char* name;
    PetBuilder build;
    // Empty for a pet that keeps the world position it was built at; otherwise the local position
    // it takes under the reaper.
    std::optional<Vec3> perch;
};
void PrintTo(const RideCase& c, std::ostream* os) { *os << c.name; }

class PetRiding : public PetTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(PetRiding, FollowsTheReaperFromWhereItStarts) {
    GameObject& pet = *makePet(GetParam().build).object;
    ASSERT_EQ(pet.parent(), reaper);
    if (GetParam().perch)
        EXPECT_EQ(pet.localPosition, *GetParam().perch);
    else
        EXPECT_EQ(pet.position(), kPetAt);
    const Vec3 before = pet.position();
    // No frame runs after the move, so only the parent link can carry the pet. One standing at
    // (-1, 1, 0) must now be at (1, 0, 0).
    reaper->translate({2, -1, 0});
    EXPECT_EQ(pet.position(), (before + Vec3{2, -1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Roster, PetRiding,
    ::testing::Values(RideCase{"Toby", buildToby, std::nullopt}, RideCase{"Samurai", buildSamurai, std::nullopt},
                      RideCase{"Dullahan", buildDullahan, std::nullopt}, RideCase{"Rats", buildRats, std::nullopt},
                      RideCase{"Huginn", buildHuginn, kRavenPerch}, RideCase{"Brick", buildBrick, kBrickPerch}),
    ByName{});

struct AbilityCase {
    const char* name;
    PetBuilder build;
    // Measured in game time, which the time scale stretches: Dullahan's 5 seconds at a scale of
    // 0.4 last 12.5 real seconds.
    double scaledSeconds;
};
void PrintTo(const AbilityCase& c, std::ostream* os) { *os << c.name; }

class PetAbility : public PetTest, public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(PetAbility, TakesUpTheRequestAndRunsForItsTime) {
    PetRig rig = makePet(GetParam().build);
    // Shows that the ability does not start by itself before the request is made.
    steps(5);
    EXPECT_FALSE(rig.abilityRunning());
    RunnerController::PetActivated = true;
    steps(1);
    EXPECT_FALSE(RunnerController::PetActivated);
    EXPECT_TRUE(rig.abilityRunning());
    // Checks just before and just after the end. For 1.5 seconds the ability must still run after
    // 1.4 and be over after 1.6; the margin also absorbs the step already spent.
    scaledSeconds(GetParam().scaledSeconds - 0.1);
    EXPECT_TRUE(rig.abilityRunning());
    scaledSeconds(0.2);
    EXPECT_FALSE(rig.abilityRunning());
}

// Samurai is absent because it holds the request flag until its ability ends, which breaks the
// check one step after the request. It has its own test below.
INSTANTIATE_TEST_SUITE_P(Roster, PetAbility,
                         ::testing::Values(AbilityCase{"Dullahan", buildDullahan, 5.0},
                                           AbilityCase{"Rats", buildRats, 1.5}, AbilityCase{"Huginn", buildHuginn, 2.0},
                                           AbilityCase{"Brick", buildBrick, 1.0}),
                         ByName{});

TEST_F(PetTest, TobyHasNoAbility) {
    makePet(buildToby);
    RunnerController::PetActivated = true;
    steps(10);
    // Nothing takes up the request, so the flag is still set after ten steps.
    EXPECT_TRUE(RunnerController::PetActivated);
}

struct FlightCase {
    const char* name;
    PetBuilder build;
    Vec3 perch;
    double flightSeconds;
};
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class PetFlight : public PetTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(PetFlight, LandsBackOnItsPerchWhereverTheFlightTookIt) {
    // The rig is a temporary, but the object belongs to the scene, so the reference stays valid
    // after this statement.
    GameObject& pet = *makePet(GetParam().build).object;
    RunnerController::PetActivated = true;
    steps(1);
    ASSERT_EQ(pet.parent(), canvas);
    pet.localPosition = {300, -120, 0}; // where the flight animation has carried it
    scaledSeconds(GetParam().flightSeconds + 0.1);
    EXPECT_EQ(pet.parent(), reaper);
    // Landing must set the perch afresh. Keeping the offset from the flight would leave the pet
    // near (300, -120).
    EXPECT_EQ(pet.localPosition, GetParam().perch);
    EXPECT_TRUE(pet.compareTag("Pet"));
    EXPECT_FALSE(pet.get<engine::Animator>()->getBool("Fly"));
}

INSTANTIATE_TEST_SUITE_P(Flyers, PetFlight,
                         ::testing::Values(FlightCase{"Huginn", buildHuginn, kRavenPerch, 2.0},
                                           FlightCase{"Brick", buildBrick, kBrickPerch, 1.0}),
                         ByName{});

TEST_F(PetTest, SamuraiClearsEveryObstacleForOneSecondIncludingNewOnes) {
    makePet(buildSamurai);
    for (float y : {-2.0f, 0.0f, 2.0f})
        makeTagged("Obstacles", {8, y, 0});
    // A bystander with another tag, which shows that the sweep takes obstacles only.
    makeTagged("Soul", {8, 3, 0});
    RunnerController::PetActivated = true;
    steps(1);
    EXPECT_EQ(e.countWithTag("Obstacles"), 0);
    EXPECT_EQ(e.countWithTag("Soul"), 1);
    EXPECT_TRUE(RunnerController::PetActivated); // held until Stop, a second later

    // Half a second in, the sweep is still on, so an obstacle that appears now must go as well.
    scaledSeconds(0.5);
    makeTagged("Obstacles", {8, 0, 0});
    steps(1);
    EXPECT_EQ(e.countWithTag("Obstacles"), 0);

    // Together with the earlier 0.5 this passes the one-second mark, so the next obstacle must
    // survive.
    scaledSeconds(0.6);
    EXPECT_FALSE(RunnerController::PetActivated);
    makeTagged("Obstacles", {8, 0, 0});
    steps(5);
    EXPECT_EQ(e.countWithTag("Obstacles"), 1);
}

TEST_F(PetTest, DullahanSlowsForTwelveAndAHalfRealSecondsAndCancelsClocks) {
    makePet(buildDullahan);
    // A clock taken just before the ability.
    RunnerController::SpeedUp = true;
    // Together with the scale of 1.75 this imitates a speed-up in progress, which the ability has
    // to override.
    RunnerController::speedUpAgain = 3;
    engine::Time::timeScale = 1.75f;
    RunnerController::PetActivated = true;
    steps(1);
    const double activatedAt = engine::Time::realTime;
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.4f);
    EXPECT_FALSE(RunnerController::SpeedUp);
    EXPECT_FLOAT_EQ(RunnerController::speedUpAgain, 0);

    // Clocks taken during the slow time are cleared at each of its next stages.
    auto takeClock = [] {
        RunnerController::SpeedUp = true;
        RunnerController::speedUpAgain += 5;
    };
    scaledSeconds(1);
    takeClock();
    // 1 + 1.1 seconds passes the stage at two seconds, which must wipe the clock taken at one
    // second without ending the slow time.
    scaledSeconds(1.1);
    EXPECT_FALSE(RunnerController::SpeedUp);
    EXPECT_FLOAT_EQ(RunnerController::speedUpAgain, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.4f);
    EXPECT_TRUE(DullahanHead::slowTime);
    takeClock();

    // The limit of 900 frames is 15 real seconds, above the 750 frames that 12.5 seconds take.
    ASSERT_TRUE(framesUntil([] { return !DullahanHead::slowTime; }, 60 * 15));
    EXPECT_NEAR(engine::Time::realTime - activatedAt, 12.5, 0.05);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(RunnerController::SpeedUp);
    EXPECT_FLOAT_EQ(RunnerController::speedUpAgain, 0);
}

TEST_F(PetTest, DullahanSlowAnimationLastsTheFirstTwoSeconds) {
    PetRig rig = makePet(buildDullahan);
    const engine::Animator& anim = *rig.object->get<engine::Animator>();
    RunnerController::PetActivated = true;
    steps(1);
    EXPECT_TRUE(anim.getBool("Slow"));
    scaledSeconds(2.1);
    EXPECT_FALSE(anim.getBool("Slow"));
    EXPECT_TRUE(DullahanHead::slowTime);
}

struct BareCase {
    const char* name;
    std::function<void(GameObject&)> add;
};
void PrintTo(const BareCase& c, std::ostream* os) { *os << c.name; }

// Has no reaper, canvas, camera or animator, so each pet meets null wherever it looks for them.
class PetsBare : public EngineTest, public testing::WithParamInterface<BareCase> {};

TEST_P(PetsBare, APetWithoutSceneReferencesRunsItsAbilityWithoutCrashing) {
    engine::Engine e;
    GameObject& pet = e.create("pet");
    GetParam().add(pet);
    // Full charge is what sets the dog off in the assembled scene, while the other abilities
    // answer to PetActivated. Both are raised so that each pet gets its trigger.
    RunnerController::PetChargeMax = 15;
    RunnerController::PetCharge = 15;
    RunnerController::PetActivated = true;
    e.frame(kFrame);
    Cerberus::Fetch = true;
    // 15 real seconds outlast the longest ability, Dullahan's 12.5, so the endings run without
    // references too.
    for (int i = 0; i < 60 * 15; ++i)
        e.frame(kFrame);
    EXPECT_EQ(pet.parent(), nullptr);
    // These statics would otherwise carry over into the next test in the same process.
    RunnerController::resetClassFields();
    Cerberus::Fetch = false;
    Cerberus::CanMove = true;
}

INSTANTIATE_TEST_SUITE_P(Roster, PetsBare,
                         ::testing::Values(BareCase{"Toby", [](GameObject& p) { p.add<Toby>(); }},
                                           BareCase{"Cerberus", [](GameObject& p) { p.add<Cerberus>(); }},
                                           BareCase{"Samurai", [](GameObject& p) { p.add<Samurai>(); }},
                                           BareCase{"Dullahan", [](GameObject& p) { p.add<DullahanHead>(); }},
                                           BareCase{"Rats", [](GameObject& p) { p.add<Rats>(); }},
                                           BareCase{"Huginn", [](GameObject& p) { p.add<Huginn>(); }},
                                           BareCase{"Brick", [](GameObject& p) { p.add<Brick>(); }}),
                         ByName{});

} // namespace

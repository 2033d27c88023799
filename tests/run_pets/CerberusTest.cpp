/*
 * Follows the pet dog through a fetch: a wide reach notices a soul, the dog starts if its charge
 * is full, and a small catcher body comes up that can collect one soul. The reach and the dog
 * communicate through the static flag Fetch, and CanMove is false while a fetch runs. Both are
 * static and outlive a test, so the setup dirties them and lets the dog's start put them right.
 * Noticing and starting take one physics step each, which is why the tests count steps so closely.
 */
#include "RunFixture.h"

#include <ostream>

using namespace runtest;

namespace {

/// Stands in for a soul: counts the pet bodies that would have collected it.
class SoulProbe : public engine::Component {
public:
    ENGINE_COMPONENT(SoulProbe)
    void onTriggerEnter(engine::GameObject& other) override {
        // Counts contacts with the catcher, which carries the tag Pet, so a test can tell how many
        // souls a fetch would have collected.
        if (other.compareTag("Pet")) ++caught;
    }
    int caught = 0;
};

constexpr engine::Vec3 kDogAt{5, 0, 0};
constexpr engine::Vec3 kInReachOnly{6.5f, 0, 0}; // inside the reach of 2, clear of the catcher

class CerberusTest : public RunFixture {
protected:
    // The reaper has to exist before the dog's first frame, because the dog looks it up and
    // becomes its child on start.
    void SetUp() override {
        makeReaper();
        dogObject = &e.create("dog");
        dogObject->localPosition = kDogAt;
        dogObject->add<engine::Body>();
        dog = &dogObject->add<Cerberus>();
        dog->anim = &dogObject->add<engine::Animator>();

        // Reach and catcher are children of the dog, so both colliders are centred on it and move
        // with it.
        engine::GameObject& reach = e.create("reach", dogObject);
        reach.add<engine::Collider>(2.0f);
        reach.add<CerberusFetch>();

        catcher = &e.create("catcher", dogObject);
        catcher->setTag("Pet");
        catcher->add<engine::Collider>(0.5f);
        catcher->add<CerberusCatchDisappear>();
        // The catcher begins hidden; the dog activates it when a fetch starts.
        catcher->setActive(false);
        dog->soulCatcher = catcher;

        RunnerController::PetChargeMax = 15;
        Cerberus::Fetch = true; // stale from an earlier run: the start must clear it
        Cerberus::CanMove = false;
        // This frame runs the dog's start, so each test begins with Fetch false, CanMove true and
        // the dog attached to the reaper.
        e.frame(kFrame);
    }

    SoulProbe& soulAt(engine::Vec3 at) { return makeTagged("Soul", at).add<SoulProbe>(); }

    // Fills the charge to its maximum of 15 and needs two steps: in the first the reach notices
    // the soul, in the second the dog raises the catcher. The soul is out of the catcher's range,
    // so the catch is still unused on return. A failed ASSERT leaves this helper only, and the
    // calling test runs on.
    void startFetch() {
        RunnerController::PetCharge = 15;
        soulAt(kInReachOnly);
        steps(2);
        ASSERT_TRUE(catcher->activeSelf());
    }

    engine::GameObject* dogObject = nullptr;
    Cerberus* dog = nullptr;
    engine::GameObject* catcher = nullptr;
};

TEST_F(CerberusTest, StartResetsTheFlagsAndJoinsTheReaper) {
    EXPECT_FALSE(Cerberus::Fetch);
    EXPECT_TRUE(Cerberus::CanMove);
    EXPECT_EQ(dog->zize, reaper);
    EXPECT_EQ(dogObject->parent(), reaper);
    // Joining the reaper must not shift the dog in the world.
    EXPECT_EQ(dogObject->position(), kDogAt);
}

struct FetchCase {
    float charge;
    bool soulInReach;
    bool fetches;
};
// GoogleTest finds this by its name and argument types and uses it to describe a failing
// parameter.
void PrintTo(const FetchCase& c, std::ostream* os) {
    *os << "charge " << c.charge << ", soul in reach " << c.soulInReach;
}

class CerberusSelfActivation : public CerberusTest, public ::testing::WithParamInterface<FetchCase> {};

// A charge of 14 out of 15 is not enough, and a full charge without a soul waits unspent. A fetch
// that starts uses up the whole charge.
TEST_P(CerberusSelfActivation, FetchesOnlyWhenFullAndASoulIsInReach) {
    RunnerController::PetCharge = GetParam().charge;
    if (GetParam().soulInReach) soulAt(kInReachOnly);
    steps(30);
    EXPECT_EQ(catcher->activeSelf(), GetParam().fetches);
    EXPECT_EQ(Cerberus::CanMove, !GetParam().fetches);
    EXPECT_EQ(dog->anim->getBool("Fetch"), GetParam().fetches);
    EXPECT_FLOAT_EQ(RunnerController::PetCharge, GetParam().fetches ? 0 : GetParam().charge);
}

INSTANTIATE_TEST_SUITE_P(Charge, CerberusSelfActivation,
                         ::testing::Values(FetchCase{15, true, true}, FetchCase{15, false, false},
                                           FetchCase{14, true, false}, FetchCase{0, true, false}));

TEST_F(CerberusTest, FetchStartsOnTheFirstStepWithASoulInReach) {
    RunnerController::PetCharge = 15;
    // A full charge alone must not start anything, however many steps go by.
    steps(20);
    EXPECT_FALSE(catcher->activeSelf());
    soulAt(kInReachOnly);
    steps(1); // the reach notices the soul after this step's own update
    EXPECT_TRUE(Cerberus::Fetch);
    EXPECT_FALSE(catcher->activeSelf());
    steps(1);
    EXPECT_TRUE(catcher->activeSelf());
    // The dog clears the flag as it starts, so one sighting leads to one fetch.
    EXPECT_FALSE(Cerberus::Fetch);
    EXPECT_FALSE(Cerberus::CanMove);
}

TEST_F(CerberusTest, ASoulLeavingClearsFetchEvenWithAnotherInside) {
    engine::GameObject& first = makeTagged("Soul", kInReachOnly);
    makeTagged("Soul", {5, 1.5f, 0});
    steps(1);
    EXPECT_TRUE(Cerberus::Fetch);
    // Fetch is a plain flag, not a count of souls in reach. The first soul's exit clears it
    // although the second, 1.5 above the dog, is still inside; it takes a new entry to set it
    // again.
    first.setPosition({20, 0, 0});
    steps(1);
    EXPECT_FALSE(Cerberus::Fetch);
    makeTagged("Soul", {3.5f, 0, 0});
    steps(1);
    EXPECT_TRUE(Cerberus::Fetch);
}

TEST_F(CerberusTest, OtherTagsInReachDoNotCount) {
    makeTagged("SpecialSoul", kInReachOnly);
    makeTagged("Fuel", kInReachOnly);
    steps(2);
    EXPECT_FALSE(Cerberus::Fetch);
}

TEST_F(CerberusTest, CatcherTakesAtMostOneSoulPerFetch) {
    startFetch();
    SoulProbe& caught = soulAt(kDogAt);
    steps(1);
    EXPECT_EQ(caught.caught, 1);
    // The catcher hides as soon as it has caught, so a soul placed on the same spot afterwards
    // meets no active collider.
    EXPECT_FALSE(catcher->activeSelf());
    SoulProbe& missed = soulAt(kDogAt);
    steps(5);
    EXPECT_EQ(missed.caught, 0);
    // Lets the fetch run out, after which the dog may move again and the catcher stays hidden.
    scaledSeconds(4.5);
    EXPECT_TRUE(Cerberus::CanMove);
    EXPECT_FALSE(dog->anim->getBool("Fetch"));
    EXPECT_FALSE(catcher->activeSelf());
}

TEST_F(CerberusTest, TwoSoulsReachingTheCatcherInOneStepGiveOne) {
    startFetch();
    SoulProbe& first = soulAt({kDogAt.x, 0.2f, 0});
    SoulProbe& second = soulAt({kDogAt.x, -0.2f, 0});
    steps(1);
    // The sum is checked because either soul may be the one taken. Hiding the catcher on the first
    // contact must also stop the second contact of the same step.
    EXPECT_EQ(first.caught + second.caught, 1);
}

TEST_F(CerberusTest, AnUntouchedCatcherHidesAfterFourAndAHalfSecondsWithTheChargeSpent) {
    startFetch();
    // The checks at 4.4 s and 4.6 s enclose the 4.5 s after which the catcher is hidden.
    scaledSeconds(4.4);
    EXPECT_TRUE(catcher->activeSelf());
    EXPECT_FALSE(Cerberus::CanMove);
    scaledSeconds(0.2);
    EXPECT_FALSE(catcher->activeSelf());
    EXPECT_TRUE(Cerberus::CanMove);
    EXPECT_FALSE(dog->anim->getBool("Fetch"));
    EXPECT_FLOAT_EQ(RunnerController::PetCharge, 0);
}

// added is the progress expected from one complete fetch.
struct ChallengeCase {
    int challenge;
    bool newChallenge;
    float added;
};
void PrintTo(const ChallengeCase& c, std::ostream* os) {
    *os << "challenge " << c.challenge << ", new " << c.newChallenge;
}

class CerberusChallenge : public CerberusTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(CerberusChallenge, AFetchCountsForThePetUseChallenges) {
    progress->dailyChallenge = GetParam().challenge;
    progress->newChallenge = GetParam().newChallenge;
    // Starts at 3 so that a gain and a wrongful reset to zero can be told apart: challenges 0 and
    // 1 end at 4, while challenge 2 and a new challenge stay at 3.
    progress->dailyChallengeProgress = 3;
    startFetch();
    // Waits past the end of the fetch, so counting it a second time on finishing would show.
    scaledSeconds(5);
    EXPECT_FLOAT_EQ(progress->dailyChallengeProgress, 3 + GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CerberusChallenge,
                         ::testing::Values(ChallengeCase{0, false, 1}, ChallengeCase{1, false, 1},
                                           ChallengeCase{2, false, 0}, ChallengeCase{0, true, 0}));

} // namespace

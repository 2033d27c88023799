/*
 * Brings ordinary and special souls into contact with tagged colliders and checks score, pet
 * charge, health, stocks, sounds and effects. The tag of the collider decides the outcome, so most
 * tests place a soul and a collider on the same spot and run one physics step. Score, charge and
 * health are static run state that clearStage resets between cases. Stocks, upgrades and challenge
 * settings belong to the GameController and carry over, so tests either set them again or compare
 * with the value before.
 */
#include "DrifterFixture.h"
#include "run/SpecialSoul.h"

#include <limits>
#include <vector>

using namespace drifters;
using Run = RunnerController;

namespace {

struct SoulsTest : Drifters {
    Souls& soul() {
        Souls& s = drifter<Souls>();
        // The effect template carries the tag that effects() counts, so each collection that
        // spawns one can be seen.
        s.ParticleSystem = effect;
        return s;
    }
    template <class Kind> SpecialSoul<Kind>& special() {
        SpecialSoul<Kind>& s = drifter<SpecialSoul<Kind>>();
        s.ParticleSystem = effect;
        return s;
    }
};

// Changes against the state after resetRun, which is score 0, charge 0 and health 0.5.
struct Gain {
    int score;
    float charge;
    float health;
    int sounds;
    int effects;
};

struct TagCase {
    // Unused places are null and are skipped when the colliders are placed.
    const char* tags[3];
    Gain gain;
};

TEST_F(SoulsTest, EachTagGivesWhatItsRuleSaysAndSameStepContactsAddUp) {
    // A collected soul gives 0.022 health and a lost one costs 0.06. For Scythe with RatSwarm both
    // contacts pay, so the score is 1 + 1 and the health 2 x 0.022 = 0.044, but the charge stays
    // at 1 because the swarm gives none.
    const TagCase cases[] = {
        {{"Scythe"}, {1, 1, 0.022f, 1, 1}},
        {{"Pet"}, {1, 1, 0.022f, 1, 1}},
        {{"Grave1"}, {1, 1, 0.022f, 1, 1}},
        {{"RatSwarm"}, {1, 0, 0.022f, 1, 1}},
        {{"Grave2"}, {1, 1, 0.022f, 1, 1}},
        {{"Death"}, {0, 0, -0.06f, 0, 0}},
        {{"Soul"}, {0, 0, 0, 0, 0}},
        // The scythe and the body both collect, but the soul counts once.
        {{"Scythe", "Grave1", "Pet"}, {1, 1, 0.022f, 1, 1}},
        // The swarm has no such guard: the soul counts twice.
        {{"Scythe", "RatSwarm"}, {2, 1, 0.044f, 2, 2}},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.tags[0] + std::string(c.tags[1] ? "+" : "") + (c.tags[1] ? c.tags[1] : ""));
        soul();
        for (const char* t : c.tags)
            if (t) toucher(t);
        step();
        EXPECT_EQ(Run::Score, c.gain.score);
        EXPECT_FLOAT_EQ(Run::PetCharge, c.gain.charge);
        EXPECT_NEAR(Run::health, 0.5f + c.gain.health, 1e-6);
        EXPECT_EQ(played("SoulCollect"), c.gain.sounds);
        EXPECT_EQ(effects(), c.gain.effects);
        // A soul that was collected or lost must be gone after the step; one that merely met
        // another soul must remain.
        EXPECT_EQ(e.findComponent<Souls>() == nullptr, c.gain.score > 0 || c.gain.health < 0);
        clearStage();
    }
}

struct DrawCase {
    int draw;
    int pointsCalc;
    int score;
    float health;
};

TEST_F(SoulsTest, ScytheTwoDoublesLowDrawsOnly) {
    progress->scythe2E = true;
    // The buff in PointsCalc multiplies the score alone. Draw 0 with a buff of 2 scores 2 x 2 = 4,
    // while the health gain remains 2 x 0.022 = 0.044.
    const DrawCase cases[] = {
        {0, 1, 2, 0.044f},                      // curve value 0
        {20, 1, 2, 0.044f},                     // curve value 1.5, rounded to 2
        {30, 1, 2, 0.044f},                     // the last doubled draw: 31 in a hundred, as the wardrobe tells
        {31, 1, 1, 0.022f}, {99, 1, 1, 0.022f}, // curve value near 10
        {0, 2, 4, 0.044f},                      // the double-souls buff doubles the doubled soul
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.draw);
        // Set in each pass, because clearStage puts it back to 1.
        Run::PointsCalc = c.pointsCalc;
        soul();
        toucher("Scythe");
        // Has to follow the placing of the objects and come directly before the step, so that the
        // soul's doubling draw gets this value.
        seedNextDraw(c.draw);
        step();
        EXPECT_EQ(Run::Score, c.score);
        // Doubling does not reach the pet charge, which rises by 1 in every row.
        EXPECT_FLOAT_EQ(Run::PetCharge, 1);
        EXPECT_NEAR(Run::health, 0.5f + c.health, 1e-6);
        clearStage();
    }
}

TEST_F(SoulsTest, EveryKindLostAtTheEdgeCostsHealthEvenWhileInvincible) {
    Run::Invincible = true;
    soul();
    special<ArmoredKind>();
    special<MoneyKind>();
    special<SwindlerKind>();
    toucher("Death");
    step();
    // Four souls are lost in one step and each one costs its share: 0.5 - 0.24 = 0.26.
    EXPECT_NEAR(Run::health, 0.5f - 4 * 0.06f, 1e-6);
    EXPECT_EQ(Run::Score, 0);
    EXPECT_EQ(e.findComponent<Souls>(), nullptr);
    EXPECT_EQ(e.findComponent<SwindlerSoul>(), nullptr);
    // A special soul lost at the edge must not enter the stock.
    EXPECT_EQ(progress->SwindlerSoul, 0);
}

TEST_F(SoulsTest, ADeadReaperTakesEverySoulAwayUntouched) {
    soul();
    special<MoneyKind>();
    // Set before the first step, so the souls are removed without having touched anything; no
    // points, stock, health change or effect may result.
    Run::PlayerDead = true;
    step();
    EXPECT_EQ(e.findComponent<Souls>(), nullptr);
    EXPECT_EQ(e.findComponent<MoneySoul>(), nullptr);
    EXPECT_EQ(Run::Score, 0);
    EXPECT_FLOAT_EQ(Run::health, 0.5f);
    EXPECT_EQ(progress->MoneySoul, 0);
    EXPECT_EQ(effects(), 0);
}

TEST_F(SoulsTest, SoulsDriftAtTheRunSpeedAndAnOrdinarySoulResetsIt) {
    // A value other than the standard one makes the reset visible: the ordinary soul has to bring
    // -3 back to -10 for the whole run, as the speed is shared.
    Souls::speed = {-3, 0};
    MoneySoul& money = special<MoneyKind>();
    soul();
    step();
    EXPECT_EQ(Souls::speed, (engine::Vec2{-10, 0}));
    Souls::speed = {-20, 0}; // the run controller speeds up
    step();
    // The special soul must pick up the new shared speed in its own field and also pass it on to
    // its body.
    EXPECT_EQ(money.speed, (engine::Vec2{-20, 0}));
    EXPECT_EQ(money.rb->velocity, (engine::Vec2{-20, 0}));
}

TEST_F(SoulsTest, TheRavenHoldsASoulFourSecondsAndItSweepsUpOthersMeanwhile) {
    Souls& caught = soul();
    toucher("Hugin");
    step();
    EXPECT_TRUE(caught.rb->frozen);
    // The held soul takes the tag Grave2, so other souls treat it as a collector and follow the
    // Grave2 rule when they touch it.
    EXPECT_TRUE(caught.gameObject().compareTag("Grave2"));
    EXPECT_EQ(Run::Score, 0);

    // Another soul drifts into the held one and is collected by it.
    for (engine::GameObject* o : e.findAllWithTag("Hugin"))
        e.destroy(*o);
    // The raven's collider is removed first, or it would catch this soul too. At 10 units a second
    // the soul covers the 3 units well within the next second.
    drifter<Souls>({3, 0, 0}).ParticleSystem = effect;
    seconds(1);
    EXPECT_EQ(Run::Score, 1);
    // 3.5 s after the catch the held soul has not been counted yet; the one point is from the soul
    // it swept up.
    seconds(2.5f);
    EXPECT_EQ(Run::Score, 1) << "still held";

    seconds(0.6f);
    // After about 4.1 s the held soul pays out as well, giving two points and two charges in
    // total.
    EXPECT_EQ(Run::Score, 2);
    EXPECT_FLOAT_EQ(Run::PetCharge, 2);
    EXPECT_EQ(e.findComponent<Souls>(), nullptr);
}

struct SpecialCase {
    const char* tag;
    float charge;
    float health;
    int sounds;
};

// stockOf returns a reference to the counter of the kind under test, which lets one function serve
// three kinds. effectOnSweep tells whether a catch under the tag Grave2 leaves an effect; the
// swindler's does not.
template <class Kind> void checkSpecial(SoulsTest& t, int& (*stockOf)(GameController&), bool effectOnSweep) {
    const SpecialCase cases[] = {
        {"Scythe", 1, 0, 1},                                                 // no health from the reaper's catch
        {"Pet", 1, 0, 1},    {"Grave1", 1, 0, 1}, {"RatSwarm", 0, 0.15f, 0}, // the swarm's catch heals, silently
        {"Grave2", 1, 0, 1},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(std::string(Kind::name) + " " + c.tag);
        // The stock keeps growing from case to case, since clearStage leaves the GameController
        // alone, so the check is for one more than before.
        const int stockBefore = stockOf(*t.progress);
        t.special<Kind>();
        t.toucher(c.tag);
        t.step();
        EXPECT_EQ(Run::Score, 1);
        EXPECT_FLOAT_EQ(Run::PetCharge, c.charge);
        EXPECT_NEAR(Run::health, 0.5f + c.health, 1e-6);
        EXPECT_EQ(t.played("SoulCollect"), c.sounds);
        EXPECT_EQ(stockOf(*t.progress), stockBefore + 1);
        // resetRun clears this flag, so each row proves that its own collection set it.
        EXPECT_TRUE(Run::specialSoul);
        const bool effectExpected = std::string(c.tag) != "Grave2" || effectOnSweep;
        EXPECT_EQ(t.effects(), effectExpected ? 1 : 0);
        t.clearStage();
    }
}

TEST_F(SoulsTest, SpecialSoulsCountTheirKindByEachTag) {
    checkSpecial<ArmoredKind>(
        *this, [](GameController& g) -> int& { return g.ArmoredSoul; }, true);
    checkSpecial<MoneyKind>(
        *this, [](GameController& g) -> int& { return g.MoneySoul; }, true);
    checkSpecial<SwindlerKind>(
        *this, [](GameController& g) -> int& { return g.SwindlerSoul; }, false);
}

TEST_F(SoulsTest, ADoubledSpecialSoulDoublesThePointsButNotTheStock) {
    progress->scythe2E = true;
    special<ArmoredKind>();
    toucher("Scythe");
    toucher("Grave1");
    // Draw 0 doubles the soul. Two colliders touch it in the same step, yet it counts once: 2
    // points, 1 in stock and 1 charge.
    seedNextDraw(0);
    step();
    EXPECT_EQ(Run::Score, 2);
    EXPECT_EQ(progress->ArmoredSoul, 1);
    EXPECT_FLOAT_EQ(Run::PetCharge, 1);
}

TEST_F(SoulsTest, SpecialSoulsStepOnlyTheChallengesThatCountThemWhileTheyRun) {
    struct Case {
        int challenge;
        bool fresh;
        float progress;
    };
    // Challenges 6 and 7 count a special soul and 5 does not. The last row is challenge 6 again,
    // marked as new, and a new challenge makes no progress.
    const Case cases[] = {{6, false, 1}, {7, false, 1}, {5, false, 0}, {6, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenge);
        progress->dailyChallenge = c.challenge;
        progress->newChallenge = c.fresh;
        // Must be zeroed here, because progress made in one row would otherwise show up in the
        // next.
        progress->dailyChallengeProgress = 0;
        special<SwindlerKind>();
        toucher("RatSwarm");
        step();
        EXPECT_FLOAT_EQ(progress->dailyChallengeProgress, c.progress);
        clearStage();
    }
}

TEST_F(SoulsTest, ScoreAndStocksHoldAtTheIntLimitWhateverCollects) {
    constexpr int most = std::numeric_limits<int>::max();
    for (const char* tag : {"Scythe", "RatSwarm", "Grave2"}) {
        SCOPED_TRACE(tag);
        // One point below the limit with a buff of 2, so the first soul alone would pass it.
        // Signed overflow is undefined in C++, so the sum has to be held at the limit, not
        // wrapped. The values are set in each pass because clearStage resets the run.
        Run::Score = most - 1;
        Run::PointsCalc = 2;
        progress->MoneySoul = most; // a save file may hold any int
        soul();
        special<MoneyKind>();
        toucher(tag);
        step();
        EXPECT_EQ(Run::Score, most);
        EXPECT_EQ(progress->MoneySoul, most);
        clearStage();
    }
}

TEST_F(SoulsTest, SpecialSoulsIgnoreTheRaven) {
    SwindlerSoul& s = special<SwindlerKind>();
    toucher("Hugin");
    step();
    EXPECT_FALSE(s.rb->frozen);
    // Unlike an ordinary soul, a special one is neither frozen nor given the collector's tag.
    EXPECT_EQ(s.gameObject().tag(), "Untagged");
}

} // namespace

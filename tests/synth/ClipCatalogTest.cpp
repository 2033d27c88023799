/*
 * Checks the table of clip recipes against the clips they render: names and lookup, lengths,
 * loudness, loop seams, and that no two clips sound alike. The suite renders the recipes once, in
 * table order, and the tests share the results, so index i means the same clip in clipRecipes()
 * and in clip(i). Measurements from ClipAnalysis take the place of listening. A disabled test
 * prints the same measurements as a table for a person to read.
 */
#include "scenes/sounds/ClipCatalog.h"

#include "ClipAnalysis.h"
#include "scenes/sounds/RunClips.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace sounds {
namespace {

using synth::Clip;

/// Every clip of the game, rendered once for the whole suite.
class ClipCatalog : public testing::Test {
protected:
    // A recipe that yields no clip still takes its slot, which keeps the later indices in step
    // with clipRecipes().
    static void SetUpTestSuite() {
        clips_ = new std::vector<std::optional<Clip>>();
        for (const ClipRecipe& recipe : clipRecipes()) {
            clips_->push_back(recipe.make());
        }
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    // Valid only between the suite's set-up and tear-down, for i below the number of recipes. The
    // optional may be empty, so tests assert it before they read the clip.
    static const std::optional<Clip>& clip(std::size_t i) { return (*clips_)[i]; }

    static std::vector<std::optional<Clip>>* clips_;
};

// Static because gtest makes a new fixture object for each test, while the rendered clips have to
// outlive them all.
std::vector<std::optional<Clip>>* ClipCatalog::clips_ = nullptr;

TEST_F(ClipCatalog, NamesAreUniqueAndLookedUpExactly) {
    std::set<std::string_view> names;
    for (const ClipRecipe& recipe : clipRecipes()) {
        EXPECT_TRUE(names.insert(recipe.resourceName).second) << recipe.resourceName;
        // Compares addresses: the lookup must hand out the table's own entry, not a copy or
        // another entry of the same name.
        EXPECT_EQ(findRecipe(recipe.resourceName), &recipe);
    }
    const std::vector<std::string_view> listed = resourceNames();
    // Compared as sets, so the order in which the names are listed is free.
    EXPECT_EQ(std::set<std::string_view>(listed.begin(), listed.end()), names);
    // Wrong case and a trailing space both miss, so names are neither folded nor trimmed before
    // the lookup.
    EXPECT_EQ(findRecipe("soulcollect"), nullptr);
    EXPECT_EQ(findRecipe("SoulCollect "), nullptr);
    EXPECT_FALSE(makeClip("BreakObstacle"));
}

// The audio model asks every clip it loads for its length: the recipe's answer must be the rendered
// clip's to the sample, or a one-shot would end early or a source count as playing after its end.
TEST_F(ClipCatalog, EveryLengthFromARecipeIsItsRenderedClips) {
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        const ClipRecipe& recipe = clipRecipes()[i];
        SCOPED_TRACE(std::string(recipe.resourceName));
        ASSERT_TRUE(clip(i));
        // Exact equality of floats, with no tolerance: a recipe's length has to come out as the
        // same value that the rendered sample count gives.
        EXPECT_EQ(clipLength(recipe.resourceName), clip(i)->seconds());
    }
    // A negative length is the answer for an unknown name, so it cannot be mistaken for a very
    // short clip.
    EXPECT_LT(clipLength("BreakObstacle"), 0.0f) << "a name the game does not have";
}

TEST_F(ClipCatalog, EveryClipIsAudibleWithinItsLengthAndRange) {
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        const ClipRecipe& recipe = clipRecipes()[i];
        SCOPED_TRACE(std::string(recipe.resourceName));
        ASSERT_TRUE(clip(i));
        const Clip& c = *clip(i);
        EXPECT_EQ(c.sampleRate, synth::kSampleRate);
        // The bounds depend on the kind: effects last 0.1 to 1.5 s, loops 0.5 to 4 s, and the
        // remaining kind 8 to 30 s.
        if (recipe.kind == ClipKind::Effect) {
            EXPECT_GE(c.seconds(), 0.1f);
            EXPECT_LE(c.seconds(), 1.5f);
            // A one-shot must neither start nor stop with a click.
            EXPECT_LT(std::abs(c.samples.front()), 0.01f);
            EXPECT_LT(std::abs(c.samples.back()), 0.01f);
        } else if (recipe.kind == ClipKind::Loop) {
            EXPECT_GE(c.seconds(), 0.5f);
            EXPECT_LE(c.seconds(), 4.0f);
        } else {
            EXPECT_GE(c.seconds(), 8.0f);
            EXPECT_LE(c.seconds(), 30.0f);
        }
        // Full scale is 1.0; samples beyond it would be clamped on the way to 16 bits. The level
        // below guards against a clip that renders but is close to silence.
        EXPECT_LE(synth::analysis::peak(c.samples), 1.0f);
        EXPECT_GT(synth::analysis::rms(c.samples), 0.03f);
    }
}

TEST_F(ClipCatalog, LoopsJoinWithoutAClick) {
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        // Effects play once and have no seam. An empty slot is passed over here because the length
        // and range tests already fail on it.
        if (clipRecipes()[i].kind == ClipKind::Effect || !clip(i)) {
            continue;
        }
        SCOPED_TRACE(std::string(clipRecipes()[i].resourceName));
        const std::vector<float>& s = clip(i)->samples;
        // Across the seam the wave should move no more than it does around it.
        EXPECT_LE(synth::analysis::seamStepRatio(s, 256), 1.0f);
    }
}

TEST_F(ClipCatalog, TheRunScenesOwnSourcesLoopClipsOfTheCatalogue) {
    const ClipRecipe* speedUp = findRecipe(runclips::ClockSpeedUp);
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->kind, ClipKind::Loop);
}

TEST_F(ClipCatalog, EveryTwoClipsSoundDifferent) {
    std::vector<synth::analysis::Fingerprint> prints;
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        // Stops at the first missing clip, so prints[i] belongs to recipe i when the pairs are
        // named below.
        ASSERT_TRUE(clip(i));
        prints.push_back(synth::analysis::fingerprint(clip(i)->samples, synth::kSampleRate));
    }
    for (std::size_t a = 0; a < prints.size(); ++a) {
        // Starting at a + 1 takes each pair once and never a clip with itself: four clips give six
        // pairs.
        for (std::size_t b = a + 1; b < prints.size(); ++b) {
            EXPECT_GT(synth::analysis::distance(prints[a], prints[b]), 0.25f)
                << clipRecipes()[a].resourceName << " and " << clipRecipes()[b].resourceName;
        }
    }
}

// Run with --gtest_also_run_disabled_tests to see what each clip is like, in place of listening to it.
TEST_F(ClipCatalog, DISABLED_Report) {
    std::printf("%-26s %7s %6s %6s %8s\n", "clip", "seconds", "rms", "peak", "dominant");
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        const Clip& c = *clip(i);
        // printf needs a zero-terminated string, which the temporary std::string provides until
        // the call ends.
        std::printf("%-26s %7.2f %6.3f %6.3f %7.0fHz\n", std::string(clipRecipes()[i].resourceName).c_str(),
                    c.seconds(), synth::analysis::rms(c.samples), synth::analysis::peak(c.samples),
                    synth::analysis::dominantFrequency(c.samples, c.sampleRate));
    }
    std::size_t closestA = 0;
    std::size_t closestB = 1;
    // Larger than a distance can be expected to get, so the first pair replaces it. Of equally
    // close pairs the first one found stays.
    float closest = 1e9f;
    std::vector<synth::analysis::Fingerprint> prints;
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        prints.push_back(synth::analysis::fingerprint(clip(i)->samples, synth::kSampleRate));
    }
    for (std::size_t a = 0; a < prints.size(); ++a) {
        for (std::size_t b = a + 1; b < prints.size(); ++b) {
            const float d = synth::analysis::distance(prints[a], prints[b]);
            if (d < closest) {
                closest = d;
                closestA = a;
                closestB = b;
            }
        }
    }
    std::printf("closest pair: %s and %s, distance %.3f\n", std::string(clipRecipes()[closestA].resourceName).c_str(),
                std::string(clipRecipes()[closestB].resourceName).c_str(), closest);
}

} // namespace
} // namespace sounds

/*
 * Turns the written wave patterns into steps and plays them. Advance starts SpawnSouls when
 * newPreset is up; that draws a pattern and hands it to PlayPattern, which raises newPreset again
 * at the end, so the next wave follows. The tutorial's run opens with TutPreset through the same
 * player.
 */
#include "platform/Random.h"
#include "run/RunnerController.h"

#include <cctype>

namespace {

struct PatternText {
    const char* name;
    const char* steps;
};

// The patterns as level design writes them: slot/point, ',' between steps, '+' within one step.
constexpr PatternText patternTexts[] = {
    {"Preset1", "0/4, 0/4, 0/4, 0/3, 0/3, 0/3, 1/3, 0/4, 0/4, 0/4, 2/4, 1/4, 1/3"},
    {"Preset2", "0/4, 0/4, 1/3, 0/3, 2/3, 0/2, 1/2, 0/1, 0/1, 0/1, 1/1, 0/1, 0/2"},
    {"Preset3", "0/0, 0/0, 1/0, 1/1, 0/1, 1/1, 0/0 + 0/2, 0/0 + 1/2, 0/1, 1/0 + 2/2, 1/1, 0/1, 1/1"},
    {"Preset4", "0/0, 0/0, 1/0, 1/1, 2/2, 0/2, 0/2, 0/2, 1/3, 0/3, 0/3, 0/3, 1/2, 0/3, 0/3"},
    {"Preset5", "1/1, 2/1, 1/3, 0/4, 0/4, 0/4, 0/4, 1/3, 1/2, 0/1, 0/1, 0/1, 1/1, 0/2, 0/2, 2/2"},
    {"Preset6", "0/1, 1/1, 0/2, 2/2, 0/2, 0/3, 0/3, 0/4, 0/4, 0/4, 1/4, 1/3, 2/3, 1/2, 0/1, 0/0, 0/0"},
    {"Preset7", "0/2, 0/2, 0/2, 2/2, 1/3, 0/3, 0/3, 1/1, 0/0, 0/0, 0/0, 0/0, 1/1, 2/2, 1/4, 0/4, 0/4"},
    {"Preset8", "0/4, 0/4, 2/3, 0/2, 0/2, 1/1, 0/0, 0/0, 1/0, 0/0, 0/0, 0/0, 1/0, 1/1, 0/2, 0/2"},
    {"Preset9", "0/0, 1/1, 1/2, 2/2, 0/2, 1/3, 0/3, 0/3, 1/3, 0/2, 0/2, 1/2 + 0/0 + 2/4, 1/0 + 0/4"},
    {"Preset10",
     "0/1, 0/1, 1/1, 0/1, 0/2, 0/2, 1/2 + 0/3, 2/3, 0/3, 1/3, 0/4, 0/4, 1/2, 0/0, 0/0, 0/1, 0/1, 1/2, 0/2, 1/2, 0/2"},
    {"TutPreset", "0/0, 0/1, 0/2, 0/3, 0/4, 2/4, 0/3, 3/2, 0/1, 2/2, 0/2, 0/3, 0/2, 1/3, 0/4"},
};

} // namespace

// "1/0 + 2/2, 1/1" gives two steps: the first with spawns 1/0 and 2/2, the second with 1/1. Other
// characters, spaces included, are skipped and do not end a number.
std::vector<WaveStep> parseWaveSteps(const std::string& text) {
    std::vector<WaveStep> steps(1);
    WaveSpawn spawn;
    int* number = &spawn.object;
    bool any = false;
    const auto endSpawn = [&] {
        // An entry without a digit adds no spawn, so an empty place between two commas stays an
        // empty step, which PlayPattern plays as a pause.
        if (any) steps.back().push_back(spawn);
        spawn = {};
        number = &spawn.object;
        any = false;
    };
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            *number = *number * 10 + (c - '0');
            any = true;
        } else if (c == '/') {
            number = &spawn.point;
        } else if (c == '+') {
            endSpawn();
        } else if (c == ',') {
            endSpawn();
            steps.emplace_back();
        }
    }
    endSpawn();
    // Drops the empty step that a trailing comma or an empty text leaves behind.
    if (steps.back().empty()) steps.pop_back();
    return steps;
}

const std::vector<WavePattern>& wavePatterns() {
    // Built on the first call and kept for the whole program. PlayPattern holds a reference to a
    // pattern across its waits, so the list must not be rebuilt or changed.
    static const std::vector<WavePattern> patterns = [] {
        std::vector<WavePattern> all;
        for (const PatternText& p : patternTexts)
            all.push_back({p.name, parseWaveSteps(p.steps)});
        return all;
    }();
    return patterns;
}

engine::Routine RunnerController::SpawnSouls() {
    // The draw must stay within slots 0 to 9, since slot 10 is the tutorial's pattern.
    randomPreset = engine::Random::range(0, RandomWavePatterns);
    startRoutine(PlayPattern(wavePatterns()[size_t(randomPreset)]));
    co_await engine::NextFrame{};
}

engine::Routine RunnerController::TutPreset() { return PlayPattern(wavePatterns()[TutorialWavePattern]); }

engine::Routine RunnerController::PlayPattern(const WavePattern& pattern) {
    for (const WaveStep& step : pattern.steps) {
        for (const WaveSpawn& spawn : step) {
            // The casts turn a negative index into a huge one, so a single comparison rejects both
            // ends. An unknown slot or an empty spawn point skips that spawn but keeps the step's
            // pause.
            const bool known = size_t(spawn.object) < Objects.size() && size_t(spawn.point) < SpawnPoints.size() &&
                               SpawnPoints[size_t(spawn.point)];
            if (known && Objects[size_t(spawn.object)].build)
                engine().instantiate(Objects[size_t(spawn.object)], SpawnPoints[size_t(spawn.point)]->position());
        }
        // Read afresh at every pause, so a faster rate shortens the rest of this pattern too.
        co_await engine::WaitSeconds{spawnRate};
    }
    // Reached after the last step's pause, so the next wave keeps the same spacing.
    newPreset = true;
}

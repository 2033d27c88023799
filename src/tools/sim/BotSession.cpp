#include "tools/sim/BotSession.h"

#include "app/App.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/ItemFamily.h"
#include "scenes/GameScenes.h"
#include "tools/sim/AppDriver.h"

#include <chrono>

namespace sim {
namespace {

/// Item `item` of the family becomes the one equipped; for the families whose flags are all a run reads.
void equip(GameController& game, ItemFamily family, int item) {
    const auto flags = equippedFlagFields(game, family);
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) *flags[i] = int(i) == item - 1;
}

void equipPet(GameController& game, int pet) {
    bool* const equipped[] = {&game.pet1E, &game.pet2E, &game.pet3E, &game.pet4E,
                              &game.pet5E, &game.pet6E, &game.pet7E};
    bool* const owned[] = {nullptr, &game.pet2P, &game.pet3P, &game.pet4P, &game.pet5P, &game.pet6P, nullptr};
    for (bool* e : equipped)
        *e = false;
    *equipped[pet - 1] = true;
    if (owned[pet - 1]) *owned[pet - 1] = true;
}

/// The progress as the hub leaves it when its play button is pressed.
void prepareProgress(const app::BotOptions& options) {
    scenes::leaveHubForRun();
    GameController* game = GameController::Instance;
    if (!game) return;
    game->CompletedTutorial = true;
    if (options.pet > 0) equipPet(*game, options.pet);
    if (options.scythe > 0) equip(*game, ItemFamily::Scythe, options.scythe);
    if (options.theme > 0) equip(*game, ItemFamily::Theme, options.theme);
    if (options.buffs >= 0) game->ClearScreenBuff = game->InvincibilityBuff = game->DoublePointsBuff = options.buffs;
}

/// A rewarded advertisement asked for in advance, as the hub's own offer would have, so that the
/// first death can already be revived. The SDK was set up with the progress state.
void prepareAdvertising(engine::LocalAdvertising& ads) { ads.loadRewarded(); }

} // namespace

Bot& startBotRuns(AppDriver& driver, const app::BotOptions& options, engine::AudioBackend* forwardTo) {
    app::App& app = driver.app();
    engine::Engine& engine = app.engine();
    scenes::createProgressState(engine);
    prepareProgress(options);
    prepareAdvertising(app.sdks().ads);
    const int level = options.skills.empty() ? app::kHighestSkill : options.skills.front();
    const BotSettings settings{options.revive, options.runs, skillOf(level), options.skillSeed};
    driver.setBot(std::make_unique<Bot>(engine, app.sdks().ads, settings, forwardTo));
    engine.loadSceneNow(scenes::kRun);
    return *driver.bot();
}

int playBotRuns(AppDriver& driver, const app::BotOptions& options, double maxSeconds, std::ostream& out) {
    const double gameStart = engine::Time::time;
    const auto wallStart = std::chrono::steady_clock::now();
    // The headless runner has no mixer: the autopilot's sound tap is the end of the line, so that a
    // hundred runs do not pile up a recording of every sound.
    Bot& bot = startBotRuns(driver, options, nullptr);
    bot.onRunEnd = [&](const RunRecord& run) { out << (options.json ? runJson(run) : runSummary(run)) << "\n"; };
    double elapsed = 0;
    while (!bot.done() && (maxSeconds < 0 || elapsed + kFrameSeconds <= maxSeconds + 1e-9)) {
        driver.app().frame(kFrameSeconds);
        elapsed += kFrameSeconds;
    }
    RunTotals totals;
    totals.gameSeconds = engine::Time::time - gameStart;
    totals.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    totals.peakRssKiB = peakRssKiB();
    out << (options.json ? totalsJson(bot.runs(), totals) : totalsSummary(bot.runs(), totals)) << "\n";
    const bool finished = bot.done();
    driver.setBot(nullptr);
    return finished ? 0 : 1;
}

} // namespace sim

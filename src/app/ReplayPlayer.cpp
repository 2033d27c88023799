/*
 * Replays a recorded session and judges whether it came out the same. ReplayPlayer::start restores
 * the save file, sign-in, seed and day before the app starts; playFrame then hands a frame's
 * events to the game, runs it and compares checksums where the recording has them. Once the frames
 * are used up, checkEnd compares the save file, scene and state, and verdictOf turns both results
 * into a message. The calls must come in that order, since next_ carries the progress between
 * them.
 */
#include "app/ReplayPlayer.h"

#include "app/App.h"
#include "app/Options.h"
#include "app/StateChecksum.h"
#include "platform/FileOps.h"
#include "platform/LocalDate.h"
#include "platform/Random.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"
#include "progress/SaveSystem.h"

#include <filesystem>
#include <fstream>

namespace app {
namespace {

/// The first saved field whose value differs between two save files, for the message.
std::string firstDifference(const std::optional<std::vector<uint8_t>>& recorded,
                            const std::optional<std::vector<uint8_t>>& replayed) {
    // With one file absent, the present one decides the wording. checkEnd calls this only for
    // unequal files, so both being absent does not arise.
    if (!recorded || !replayed) return recorded ? "the replay left no save file" : "the replay left a save file";
    for (size_t i = 0; i < std::min(recorded->size(), replayed->size()); ++i)
        if ((*recorded)[i] != (*replayed)[i]) return "the save files differ from byte " + std::to_string(i);
    // Reached when one file is the beginning of the other: 10 bytes against 12 with the same first
    // 10 differ in length alone.
    return "the save files differ in length";
}

} // namespace

void takeSessionStart(const SessionStart& start, Options& options) {
    options.seed = start.seed;
    options.day = start.day;
    options.startScene = start.scene;
    options.tutorialDone = start.tutorialDone;
}

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

// The source set by start captures this, so it is cleared before the player goes; a later call
// would read a dead saveProblem_.
ReplayPlayer::~ReplayPlayer() { SaveSystem::setProblemSource({}); }

std::optional<std::string> ReplayPlayer::start(App& app, const Starter& startApp) {
    const std::string path = SaveSystem::savePath();
    std::error_code ignored;
    // Done even when the recording has no save file, so that the replay does not begin with one
    // left there before.
    std::filesystem::remove(path, ignored);
    if (const auto& bytes = replay_.start.saveFile) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        if (!out.flush()) return "cannot write the session's save file to " + path;
    }
    app.sdks().services.giveStoredSignIn(replay_.start.storedSignIn);
    // The replay's own disk answers nothing: the game is told what the recorded one told.
    SaveSystem::setProblemSource([this] { return engine::FileError(saveProblem_); });
    engine::Random::seed(replay_.start.seed);
    engine::LocalDate::setDayOfMonth(replay_.start.day);
    if (startApp)
        startApp(replay_.start.scene, replay_.start.tutorialDone);
    else
        app.start(replay_.start.scene, replay_.start.tutorialDone);
    return std::nullopt;
}

void ReplayPlayer::give(App& app, const SessionEvent& event) {
    if (const auto* input = std::get_if<engine::RawInput>(&event))
        engine::Input::feed(*input);
    else if (const auto* answer = std::get_if<engine::SdkAnswer>(&event))
        app.sdks().give(*answer);
    else if (const auto* day = std::get_if<DayChange>(&event))
        engine::LocalDate::setDayOfMonth(day->day);
    else if (const auto* problem = std::get_if<SaveProblemChange>(&event))
        saveProblem_ = problem->problem;
}

bool ReplayPlayer::playFrame(App& app, const std::function<void(float)>& runFrame) {
    if (departedAt_ || next_ >= replay_.frames.size()) return false;
    // next_ moves on before the frame runs, so it is also the frame's number from 1: frames[2] is
    // played with next_ at 3.
    const RecordedFrame& frame = replay_.frames[next_++];
    for (const SessionEvent& event : frame.events)
        give(app, event);
    runFrame(frame.seconds);
    if (!frame.checksum) return true;
    // Frames without a checksum are not compared, so a departure is noticed late: alike at 60 and
    // different at 120 means it first showed somewhere in frames 61 to 120.
    if (*frame.checksum != stateChecksum(app.engine()))
        departedAt_ = long(next_);
    else
        lastAlikeAt_ = long(next_);
    return !departedAt_;
}

std::optional<std::string> ReplayPlayer::checkEnd(App& app) {
    const std::optional<SessionEnd>& end = replay_.end;
    // None is also the answer for a recording without an end and for a replay that departed or has
    // frames left, so it does not by itself mean sameness.
    if (!end || departedAt_ || next_ < replay_.frames.size()) return std::nullopt;
    SaveSystem::waitForWrites();
    std::optional<std::vector<uint8_t>> saveFile;
    std::vector<uint8_t> bytes;
    // A file that cannot be read counts as absent, just as SessionRecorder::end records it.
    if (readFileBytes(SaveSystem::savePath(), SaveSystem::maxFileBytes, bytes) == FileReadError::none)
        saveFile = std::move(bytes);
    if (saveFile != end->saveFile) return firstDifference(end->saveFile, saveFile);
    if (app.engine().sceneIndex() != end->scene)
        return "the session ended in scene " + std::to_string(end->scene) + ", the replay in scene " +
               std::to_string(app.engine().sceneIndex());
    if (stateChecksum(app.engine()) != end->checksum) return "the state at the end differs";
    return std::nullopt;
}

ReplayVerdict verdictOf(const ReplayPlayer& player, const std::optional<std::string>& endDiffers) {
    const long frames = player.framesPlayed();
    if (const auto at = player.departedAt())
        return {false, "the replay departs from the recording at frame " + std::to_string(*at) +
                           ": the state there differs from the recorded one (it was alike at frame " +
                           std::to_string(player.lastAlikeAt()) + ")"};
    if (endDiffers) return {false, "the replay ends elsewhere than the session: " + *endDiffers};
    // A session stopped by a fault has no recorded end either, so this must be tested before the
    // missing end.
    if (player.replay().stoppedByFault)
        return {true, "replayed " + std::to_string(frames) + " frames, to where a fault stopped the session"};
    if (!player.replay().end)
        return {true, "replayed " + std::to_string(frames) + " frames, to where the recording was cut off"};
    return {true, "replayed " + std::to_string(frames) + " frames: the same state, scene and save file as the session"};
}

} // namespace app

#include "app/ReplayRecorder.h"

#include "app/App.h"
#include "app/Options.h"
#include "app/StateChecksum.h"
#include "platform/Engine.h"
#include "platform/FileOps.h"
#include "platform/Input.h"
#include "platform/LocalDate.h"
#include "progress/FileBytes.h"
#include "progress/SaveSystem.h"
#include "sdk/SdkAnswers.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace app {
namespace {

/// Coded bytes held before they are compressed: a second of frames is far less, and the room is
/// there before a fault comes, so that the handler's last byte needs no allocation.
constexpr size_t kCodedRoom = 64 * 1024;
constexpr size_t kFlushAt = kCodedRoom / 2;
/// Frames between two appends to the file: ten seconds' worth. Each append costs the compressed
/// stream a few bytes of its own, and a fault writes whatever is held since the last.
constexpr long kFramesPerAppend = 600;

/// The signals of a fault: a crash, or abort() from a failed check.
constexpr int kFaults[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

} // namespace

SessionRecorder::SessionRecorder(const std::string& path, const SessionStart& start) : path_(path) {
    coded_.reserve(kCodedRoom);
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "cannot write the replay " + path + ": " + std::strerror(errno);
        return;
    }
    zipOpen_ = deflateInit(&zip_, Z_BEST_COMPRESSION) == Z_OK;
    write(reinterpret_cast<const uint8_t*>(kReplayMagic.data()), kReplayMagic.size());
    coder_.start(start);
    day_ = start.day;
    engine::Input::setListener([this](const engine::RawInput& input) { code(input); });
    engine::SdkAnswers::setListener([this](const engine::SdkAnswer& answer) { code(answer); });
    SaveSystem::setProblemSource([this] { return engine::FileError(problem_); });
    recording_ = this;
    installFaultHandlers();
}

SessionRecorder::~SessionRecorder() {
    if (recording_ == this) recording_ = nullptr;
    if (fd_ < 0) return;
    engine::Input::setListener({});
    engine::SdkAnswers::setListener({});
    SaveSystem::setProblemSource({});
    if (!ended_) coder_.stopped();
    flush(true);
    if (zipOpen_) deflateEnd(&zip_);
    ::close(fd_);
}

void SessionRecorder::code(const SessionEvent& event) { coder_.event(event); }

void SessionRecorder::frameBegins() {
    if (fd_ < 0) return;
    // The clock may pass midnight: the day is noted as a frame begins, and a replay sets it there.
    if (const int day = engine::LocalDate::dayOfMonth(); day != day_) {
        day_ = day;
        code(DayChange{day});
    }
    // The writer's thread finishes when the disk lets it: the frame is told the outcome as it begins.
    if (const int problem = int(SaveSystem::writerProblem()); problem != problem_) {
        problem_ = problem;
        code(SaveProblemChange{problem});
    }
}

void SessionRecorder::frameEnded(float seconds, const engine::Engine& engine) {
    if (fd_ < 0) return;
    coder_.frame(seconds);
    if (++frames_ % SessionCoder::kFramesPerChecksum == 0) coder_.checksum(stateChecksum(engine));
    if (frames_ % kFramesPerAppend == 0 || coded_.size() >= kFlushAt) flush(false);
}

void SessionRecorder::end(const engine::Engine& engine) {
    if (fd_ < 0 || ended_) return;
    SaveSystem::waitForWrites();
    SessionEnd end;
    end.checksum = stateChecksum(engine);
    end.scene = engine.sceneIndex();
    std::vector<uint8_t> bytes;
    if (readFileBytes(SaveSystem::savePath(), SaveSystem::maxFileBytes, bytes) == FileReadError::none)
        end.saveFile = std::move(bytes);
    coder_.end(end);
    ended_ = true;
    flush(false);
}

void SessionRecorder::flush(bool finish) {
    if (!zipOpen_) return;
    flushing_ = true;
    zip_.next_in = coded_.data();
    zip_.avail_in = uInt(coded_.size());
    uint8_t chunk[16 * 1024];
    int status = Z_OK;
    do {
        zip_.next_out = chunk;
        zip_.avail_out = sizeof chunk;
        status = deflate(&zip_, finish ? Z_FINISH : Z_SYNC_FLUSH);
        write(chunk, sizeof chunk - zip_.avail_out);
    } while (zip_.avail_out == 0 || (finish && status == Z_OK));
    coded_.clear();
    coder_.forgetLastMove();
    flushing_ = false;
}

void SessionRecorder::write(const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // a full disk loses the recording, never the game
        data += n;
        size -= size_t(n);
    }
}

void SessionRecorder::stopInHandler() {
    // The coded bytes have room to spare and the compressor allocates nothing once set up: the rest
    // of the frames reach the file with write(2) alone.
    if (fd_ < 0 || flushing_ || ended_) return;
    coder_.stopped();
    ended_ = true;
    flush(true);
    ::close(fd_);
    fd_ = -1;
}

void SessionRecorder::onFault(int signal) {
    if (recording_) recording_->stopInHandler();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SessionRecorder::installFaultHandlers() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    struct sigaction action {};
    action.sa_handler = &SessionRecorder::onFault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (const int signal : kFaults)
        sigaction(signal, &action, nullptr);
}

SessionStart sessionStartOf(const Options& options, App& app) {
    SessionStart start;
    start.seed = options.seed.value_or(0);
    start.day = engine::LocalDate::dayOfMonth();
    start.scene = options.startScene;
    start.tutorialDone = options.tutorialDone;
    start.storedSignIn = app.sdks().services.storedSignIn();
    std::vector<uint8_t> bytes;
    if (readFileBytes(SaveSystem::savePath(), SaveSystem::maxFileBytes, bytes) == FileReadError::none)
        start.saveFile = std::move(bytes);
    return start;
}

std::string newSessionFile(const std::string& dataDir, int keep) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(dataDir) / "replays";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return {};
    std::vector<fs::path> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".replay") kept.push_back(entry.path());
    // Named by the time they began, the oldest sort first.
    std::sort(kept.begin(), kept.end());
    for (size_t i = 0; i + size_t(keep) <= kept.size(); ++i)
        fs::remove(kept[i], error);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[40];
    std::strftime(name, sizeof name, "session-%Y%m%d-%H%M%S", &local);
    fs::path file = folder / (std::string(name) + ".replay");
    for (int n = 2; fs::exists(file, error); ++n)
        file = folder / (std::string(name) + "-" + std::to_string(n) + ".replay");
    return file.string();
}

} // namespace app

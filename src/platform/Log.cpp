/*
 * Passes each line through write(), which keeps it in memory, echoes it to standard error unless
 * quiet, and appends it to a file once Storage is set.
 */
#include "platform/Log.h"

#include "platform/Storage.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<std::string> lines;
    std::FILE* file = nullptr;
    std::string filePath;
    bool quiet = false;
};

// Built on first use, so even a static initialiser elsewhere can log.
LogState& state() {
    static LogState s;
    return s;
}

void write(const char* level, std::string_view line) {
    LogState& s = state();
    s.lines.emplace_back(line);
    if (!s.quiet) std::fprintf(stderr, "[%s] %.*s\n", level, int(line.size()), line.data());
    if (!Storage::isSet()) return;
    // The data directory may be set after the first line; follow it.
    const std::string wanted = Storage::persistentDataPath() + "/duskvale.log";
    if (s.filePath != wanted) {
        if (s.file) std::fclose(s.file);
        s.file = std::fopen(wanted.c_str(), "a");
        // Set even when the open failed, so a bad path is not retried on every line.
        s.filePath = wanted;
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", level, int(line.size()), line.data());
        // Flushed per line, so an abort right after loses nothing.
        std::fflush(s.file);
    }
}

} // namespace

void Log::info(std::string_view line) { write("info", line); }
void Log::error(std::string_view line) { write("error", line); }

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::hasLineStartingWith(std::string_view prefix) {
    for (const std::string& line : state().lines)
        if (line.starts_with(prefix)) return true;
    return false;
}

void Log::clear() {
    LogState& s = state();
    s.lines.clear();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    // Empty never equals a wanted path, which makes the next write open the file again.
    s.filePath.clear();
}

void Log::setQuiet(bool quiet) { state().quiet = quiet; }

} // namespace engine

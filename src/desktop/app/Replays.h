#pragma once
#include "app/ReplayFile.h"
#include "app/ReplayRecorder.h"

#include <memory>
#include <string>

namespace app {
struct Options;
}

namespace desktop {

class Desktop;

/// Sessions the player's game keeps in the data directory's replays/ folder, the newest with them.
inline constexpr int kSessionsKept = 5;

/// Records the session the desktop is about to start into path: from before its start to the
/// recorder's end, which the caller gives it before the desktop goes. None when the file cannot be
/// written (said on standard error): the game plays on unrecorded.
std::unique_ptr<app::SessionRecorder> startRecording(Desktop& desktop, const app::Options& options,
                                                     const std::string& path);

/// Shows a recorded session in the window, frame for frame at its recorded pace times speed, with the
/// recorded fingers drawn; the player's own input reaches nothing. Says on standard output whether it
/// came out the same and returns the exit status (0 the same, 1 departed, 2 not played).
int showReplay(Desktop& desktop, app::Replay replay, double speed);

} // namespace desktop

#pragma once
// The clips of the tutorial's own audio sources; the clip catalogue makes each under the same name.

namespace tutorialclips {

/// The guides' typewriter: soft keys clicking, looping while a text is typed.
inline constexpr const char* Typing = "TutTyping";

} // namespace tutorialclips

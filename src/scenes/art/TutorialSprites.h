#pragma once
// The tutorial's own sprite ids; the catalogue draws each under the same id.

namespace tutorialsprites {

/// The hub's guide, a small hooded lantern-bearer who stands at the right and looks left.
inline constexpr const char* GuideRight = "tutorial/guide-right";
/// The run's and the farm's guide, the same figure at the left, looking right.
inline constexpr const char* GuideLeft = "tutorial/guide-left";
/// A speech bubble, stretched by nine slices to any text.
inline constexpr const char* Bubble = "tutorial/bubble";
/// A bony hand with its finger pointing up at what it means.
inline constexpr const char* Hand = "tutorial/hand";
/// The ring a tap leaves under the finger.
inline constexpr const char* TapRing = "tutorial/tap-ring";
/// The dim veil over a part of the screen that cannot be used yet.
inline constexpr const char* Veil = "tutorial/veil";
/// The prompt that a typed text can be acted on: a small gold chevron.
inline constexpr const char* Prompt = "tutorial/prompt";
/// Three dots while a text is still being typed.
inline constexpr const char* Typing = "tutorial/typing";

} // namespace tutorialsprites

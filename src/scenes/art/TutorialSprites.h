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
/// The spotlight's dim, one flat colour: a strip laid across whatever box it is shown over. The scene
/// gives it its see-through dimness by its tint, as it does the spot's.
inline constexpr const char* Dim = "tutorial/dim";
/// The spotlight's lit spot: the dim's colour at its edges, fading to clear within; stretched by nine
/// slices round what is lit.
inline constexpr const char* Spot = "tutorial/spot";
/// How far in from the spot's edges, in canvas units, the dim has faded to nothing.
inline constexpr float kSpotFade = 74;
/// The prompt that a typed text can be acted on: a small gold chevron.
inline constexpr const char* Prompt = "tutorial/prompt";
/// Three dots while a text is still being typed.
inline constexpr const char* Typing = "tutorial/typing";

} // namespace tutorialsprites

#pragma once
// The tutorial's animations: each function returns an Animator::animate for the template to install.
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <functional>

namespace tutorialanim {

using Animate = std::function<void(engine::Animator&, float)>;

/// A guide walks in from beside the screen each time it is shown (its text follows once it stands), and
/// the trigger "Out" sends it back the way it came. fromX is the side it comes from, in canvas units.
Animate guide(engine::GameObject& body, float fromX);

/// A hand taps at its fingertip over and over, a ring growing under it; with the bool "Drag" it strokes
/// up and down instead, the way the finger is to move.
Animate hand(engine::GameObject& look, engine::Image& ring);

/// Keeps content the same size on screen however the tutorial object is scaled: the run's copy is
/// scaled to a half, and its boxes and guide must read as in the hub.
Animate screenSized(engine::GameObject& root, engine::GameObject& content);

/// A gentle pulse, for the prompts that wait for the player.
Animate pulse(engine::GameObject& look);

/// Each time it is shown, a box stands for readSeconds, then its plate and words fade out over
/// fadeSeconds and stay unseen: it is read once, then what passes under it shows.
Animate readThenFade(engine::Image& plate, engine::Text& words, float readSeconds, float fadeSeconds);

} // namespace tutorialanim

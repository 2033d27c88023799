#pragma once

namespace engine {

/// What a button stands for in its view, so that a key or a pad button can press it: the scene that
/// builds the button says so, once.
enum class ButtonRole {
    None,
    /// Closes the view it is on, or leaves it (Escape, the pad's B).
    Back,
    /// The view's main action (Enter, the pad's A).
    Main,
    /// Both: the one way on from a notice (Onward), which closes it.
    Dismiss,
    /// Turns the page backwards or forwards (the arrow keys).
    PageLeft,
    PageRight,
    /// Pauses what is playing (Escape, the pad's Start, the window losing focus).
    Pause,
};

} // namespace engine

#pragma once
#include "platform/ButtonRole.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Vec.h"

#include <string>

/// The pieces every scene is built from: the interface's in canvas units (node, image, words, label,
/// button, shield), the world's in world units (placed, look). Each scene keeps its own palette, fonts
/// and layout and hands them in.
namespace widgets {

/// Shows a picture in its own colours.
inline constexpr engine::Color AsDrawn{1, 1, 1, 1};
/// The interface's words unless told otherwise: pale lilac, read on the dusk panels.
inline constexpr engine::Color Words{0.95f, 0.93f, 1.0f, 1};
/// Takes taps and shows nothing.
inline constexpr engine::Color Unseen{1, 1, 1, 0};
/// A button's caption, unless told otherwise.
inline constexpr float kCaptionFont = 40;

/// A new scene object at a local position, under parent if given.
engine::GameObject& placed(engine::Engine& e, const std::string& name, engine::Vec3 at,
                           engine::GameObject* parent = nullptr);
/// Shows a sprite on a world object at a size, drawn in order among the world's sprites.
engine::Sprite& look(engine::GameObject& o, const std::string& id, engine::Vec2 size, int order,
                     engine::Color color = AsDrawn);

/// A new child of parent at a local position.
engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {});
/// Shows an interface sprite on o at a size; an empty id draws a plain panel.
engine::Image& image(engine::GameObject& o, const std::string& id, engine::Vec2 size, engine::Color color = AsDrawn);
/// Shows a text on o itself, centred in its box unless told otherwise.
engine::Text& words(engine::GameObject& o, std::string text, float fontSize, engine::Vec2 box,
                    engine::Color color = Words);
/// A child holding one text, centred in its box unless told otherwise.
engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec3 at, std::string text,
                    float fontSize, engine::Vec2 box = {600, 90}, engine::Color color = Words);
/// A button bound to one operation of target, with its look and, if given, its caption in captionFont.
engine::GameObject& button(engine::GameObject& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                           engine::Component& target, const std::string& operation, const std::string& sprite,
                           std::string caption = {}, float captionFont = kCaptionFont);
/// Gives a button what a key or a pad button presses it as (its view's back, main or page button), and
/// hands it back.
engine::GameObject& role(engine::GameObject& button, engine::ButtonRole role);
/// A veil over the whole screen under a view's panel that takes every tap around it, as a view to be
/// closed before anything else is touched does: unseen unless given a picture and a colour. Make it the
/// view's first part.
engine::Image& shield(engine::GameObject& view, engine::Vec2 screen, const std::string& sprite = {},
                      engine::Color color = Unseen);
/// Deactivates o and hands it back, for objects that wait hidden until their view shows them.
engine::GameObject& inactive(engine::GameObject& o);

} // namespace widgets

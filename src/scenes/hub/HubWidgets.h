#pragma once
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Vec.h"
#include "scenes/hub/HubPalette.h"

#include <string>

/// The few pieces every view of the hub is built from: the interface's in canvas units, the world's (the
/// room's and the graveyard's objects) in world units.
namespace hubwidgets {

/// A new scene object at a local position, under parent if given.
engine::GameObject& placed(engine::Engine& e, const std::string& name, engine::Vec3 at,
                           engine::GameObject* parent = nullptr);
/// Shows a sprite on a world object at a size, drawn in order among the world's sprites.
engine::Sprite& look(engine::GameObject& o, const char* id, engine::Vec2 size, int order);

/// A new child of parent at a local position.
engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {});
/// Shows a sprite on o at a size; AsDrawn keeps the picture's own colours.
engine::Image& image(engine::GameObject& o, const std::string& id, engine::Vec2 size,
                     engine::Color color = hubpalette::AsDrawn);
/// A child holding one text, centred in its box unless told otherwise.
engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec3 at, std::string words,
                    float fontSize, engine::Vec2 box = {600, 90}, engine::Color color = hubpalette::Text);
/// A button bound to one operation of target, with its look and, if given, its caption in captionFont.
engine::GameObject& button(engine::GameObject& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                           engine::Component& target, const std::string& operation, const char* sprite,
                           std::string caption = {}, float captionFont = 40);
/// A full-screen veil under a view's panel that takes every tap around it, as a view to be closed before
/// anything else is touched does: unseen unless given a colour. Make it the view's first part.
engine::Image& shield(engine::GameObject& view, engine::Color color = {1, 1, 1, 0});
/// Deactivates o and hands it back, for objects that wait hidden until their view shows them.
engine::GameObject& inactive(engine::GameObject& o);

} // namespace hubwidgets

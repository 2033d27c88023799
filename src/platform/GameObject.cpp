/*
 * Keeps a scene object's tag, components, activity and place in the hierarchy. Only local position
 * and scale are stored: world values are worked out by walking up the parents, and the world-space
 * setters convert back through localFor. Activity is cached instead, so setActive and setParent
 * both end in refreshActivity, which carries a change down the subtree and, through the engine, to
 * the components. The engine is also told of each new component and each real change of tag.
 */
#include "platform/GameObject.h"

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/NameCheck.h"

#include <algorithm>

namespace engine {
namespace {

const Tag& untagged() {
    static const Tag tag{"Untagged"};
    return tag;
}

} // namespace

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), tagId_(untagged()) {}

void GameObject::setTag(std::string tag) {
    // The old tag is copied before it is overwritten, because retag needs it; setting an equal tag
    // never reaches the engine.
    const Tag before = tagId_;
    tag_ = std::move(tag);
    tagId_ = Tag(tag_);
    if (!(tagId_ == before)) engine_->retag(*this, before);
}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
    // The owner and the lists are set before registerComponent, which may awaken the component at
    // once: its callbacks can then already use the object and find the component on it.
    component->object_ = this;
    Component& ref = *component;
    if (auto* body = dynamic_cast<Body*>(&ref); body && !firstBody_) firstBody_ = body;
    if (auto* collider = dynamic_cast<Collider*>(&ref)) colliders_.push_back(collider);
    components_.push_back(std::move(component));
    engine_->registerComponent(ref);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity(!parent_ || parent_->activeInHierarchy_);
}

void GameObject::refreshActivity(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (live_ && !destroyed_) {
            // The size is read again on each pass and no iterator is held, so a callback that adds
            // a component does not break the loop.
            for (size_t i = 0; i < components_.size(); ++i) {
                if (now)
                    engine_->activate(*components_[i]);
                else
                    engine_->deactivate(*components_[i]);
            }
        }
    }
    // Children compare against their own cached state, so one whose own flag is off stays inactive
    // and its components hear nothing.
    for (GameObject* child : children_)
        child->refreshActivity(activeInHierarchy_);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    // Both world values must be read before parent_ changes, as they are worked out through the
    // old parent.
    const Vec3 world = position();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) {
        setPosition(world);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        // World scale 2 under a parent of scale 4 becomes local 0.5. On an axis where the parent's
        // scale is 0, the world scale is kept as the local one.
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    refreshActivity(!parent_ || parent_->activeInHierarchy_);
}

void GameObject::sendMessage(std::string_view operation, const std::string& argument) {
    // In the loop below, call stands left of the ||, so every component gets the message even
    // after one has taken it.
    bool received = false;
    // Index loop: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i)
        received = components_[i]->call(operation, argument) || received;
    if (!received) NameCheck::unknown("message to " + name_ + ": no component has \"" + std::string(operation) + "\"");
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name) return child;
        if (GameObject* found = child->findChild(name)) return found;
    }
    return nullptr;
}

Vec3 GameObject::position() const {
    Vec3 at, scale;
    worldTransform(at, scale);
    return at;
}

void GameObject::worldTransform(Vec3& position, Vec3& scale) const {
    if (!parent_) {
        position = localPosition;
        scale = localScale;
        return;
    }
    Vec3 parentAt, parentScale;
    parent_->worldTransform(parentAt, parentScale);
    // A parent at 10 with scale 2 puts a local 3 at 10 + 3 * 2 = 16. The object's own scale does
    // not affect its position.
    position = parentAt + localPosition.scaled(parentScale);
    scale = localScale.scaled(parentScale);
}

void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 origin, scale;
    parent_->worldTransform(origin, scale);
    localPosition = localFor(world, origin, scale);
}

void GameObject::translate(Vec3 delta) {
    if (!parent_) {
        localPosition = localPosition + delta;
        return;
    }
    Vec3 origin, scale;
    parent_->worldTransform(origin, scale);
    // The world position as worldTransform works it out, moved.
    localPosition = localFor(origin + localPosition.scaled(scale) + delta, origin, scale);
}

// Undoes worldTransform's position step: world 16 under an origin of 10 and scale 2 gives 3. An
// axis of scale 0 gives 0, since no local value could move the object along it.
Vec3 GameObject::localFor(Vec3 world, Vec3 origin, Vec3 scale) {
    // Most parents are unscaled, and a division by one, which gives its dividend exactly, is the
    // slowest step of a move.
    auto safeDiv = [](float a, float b) { return b == 1 ? a : b != 0 ? a / b : 0.0f; };
    return {safeDiv(world.x - origin.x, scale.x), safeDiv(world.y - origin.y, scale.y),
            safeDiv(world.z - origin.z, scale.z)};
}

Vec3 GameObject::lossyScale() const {
    if (!parent_) return localScale;
    return localScale.scaled(parent_->lossyScale());
}

} // namespace engine

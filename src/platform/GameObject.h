#pragma once
#include "platform/Component.h"
#include "platform/Tag.h"
#include "platform/Vec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Body;
class Collider;
class Engine;

/// A scene object: name, tag, active flag, a place in the hierarchy, a transform and components.
/// Objects are owned by the engine; create them with Engine::create or Engine::instantiate.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// Position relative to the parent, before the parent's scale applies.
    Vec3 localPosition;
    /// Scale relative to the parent.
    Vec3 localScale{1, 1, 1};

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// The same test by the tag's id: what per-step code should use, with the tag declared once.
    bool compareTag(const Tag& tag) const { return tagId_ == tag; }
    /// The tag as an interned id, kept in step with tag().
    const Tag& tagId() const { return tagId_; }

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active in the scene: it and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; components of objects whose activity changes get onEnable/onDisable,
    /// and deactivation ends their routines.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents; by default keeps the world position (the local position is recomputed).
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    /// The first descendant (depth first) with that name, or none.
    GameObject* findChild(std::string_view name) const;

    /// World position: the parents' transforms applied to the local position.
    Vec3 position() const;
    /// World position and lossyScale in one walk up the hierarchy, for callers that need both.
    void worldTransform(Vec3& position, Vec3& scale) const;
    /// Moves the object so that its world position becomes world.
    void setPosition(Vec3 world);
    /// Moves by a world-space offset: what setPosition(position() + delta) does, with one walk up
    /// the hierarchy instead of two.
    void translate(Vec3 delta);
    /// The product of all scales down to this object.
    Vec3 lossyScale() const;

    /// Adds a component; on a live, active object it is awoken and enabled at once.
    template <class T, class... Args> T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    /// The first component of type T on this object, or none.
    template <class T> T* get() const {
        // The physics asks for these on every step: they are noted as they are added (components
        // are never taken off an object, so the first one stays the first).
        if constexpr (std::is_same_v<T, Body>) {
            return firstBody_;
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    /// The first component of type T on this object or a descendant (depth first), or none.
    template <class T> T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (const GameObject* child : children_)
            if (T* found = child->getInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The colliders among the components, in the order they were added.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// Runs the text-taking operation of that name on every component of this object that has one, as
    /// an SDK delivers its messages. A name that none of them has is reported to NameCheck.
    void sendMessage(std::string_view operation, const std::string& argument);

    /// Marks the object (and its descendants) to survive scene loads; only roots may.
    void dontDestroyOnLoad() { survivesLoads_ = true; }
    bool survivesLoads() const { return survivesLoads_; }
    /// Destruction was requested; it takes effect at the end of the frame.
    bool destroyed() const { return destroyed_; }
    /// The physics step in which destruction was requested (-1 outside a step): contacts of that
    /// step still reach the object.
    long long destroyedInStep() const { return destroyedInStep_; }
    /// Its place in the order of creation, never given twice in an engine's life: it tells a new
    /// object from an old one that had the same address.
    uint64_t serial() const { return serial_; }
    Engine& engine() const { return *engine_; }

private:
    friend class Engine;
    GameObject(Engine& engine, std::string name);

    void attach(std::unique_ptr<Component> component);
    /// The local position that puts the object at `world` under a parent at `origin` scaled by `scale`.
    static Vec3 localFor(Vec3 world, Vec3 origin, Vec3 scale);
    void refreshActivity(bool parentActive);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Tag tagId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool survivesLoads_ = false;
    bool destroyed_ = false;
    long long destroyedInStep_ = -1;
    uint64_t serial_ = 0; ///< creation order: the engine's tag index keeps each tag's objects by it
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Body* firstBody_ = nullptr;
    std::vector<Collider*> colliders_;
};

} // namespace engine

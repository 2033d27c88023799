#pragma once
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;

/// The components that may have one of the frame's callbacks (update, or fixedUpdate), in the order
/// they were registered. Of the hundreds in a scene only a few have their own: once a class's turns
/// out to be the empty one of Component, its components leave the list and later ones never join
/// it, so the frame does not go through all the others every time.
class CallbackList {
public:
    /// `has` is the flag of Component that its empty callback clears; `callback` is the callback.
    CallbackList(bool Component::*has, void (Component::*callback)());

    /// A component as the engine registers it: built in full, as its class decides.
    void add(Component& component);
    /// Calls the callback of each started component that `due` lets through, in order. Index loop
    /// over the components there were at the start: those that a callback adds wait for the next round.
    void run(bool (*due)(const Component&));
    /// Lets go of the components whose objects are destroyed.
    void eraseDestroyed();

private:
    bool lacksCallback(const Component& component) const;

    bool Component::*has_;
    void (Component::*callback_)();
    std::vector<Component*> components_;
    /// The classes whose callback is the empty one. By the address of their type_info, which is
    /// cheap to hash: a class with two of them would only join the list again, and leave it again.
    std::unordered_set<const std::type_info*> without_;
};

} // namespace engine

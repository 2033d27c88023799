/*
 * Calls components in the order they registered and learns from the calls which classes have no
 * callback of their own: the base version clears the component's flag, and run then remembers the
 * class.
 */
#include "platform/CallbackList.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

CallbackList::CallbackList(bool Component::*has, void (Component::*callback)()) : has_(has), callback_(callback) {}

void CallbackList::add(Component& component) {
    if (!lacksCallback(component)) components_.push_back(&component);
}

void CallbackList::run(bool (*due)(const Component&)) {
    bool lapsed = false;
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (!(c->*has_) || !c->started_ || !due(*c)) continue;
        (c->*callback_)();
        if (c->*has_) continue;
        without_.insert(&typeid(*c));
        lapsed = true;
    }
    // Erasing waits until the loop is over, because it would shift the indexes still to be
    // visited.
    if (lapsed) std::erase_if(components_, [this](const Component* c) { return lacksCallback(*c); });
}

void CallbackList::eraseDestroyed() {
    std::erase_if(components_, [](const Component* c) { return c->object_->destroyed(); });
}

bool CallbackList::lacksCallback(const Component& component) const {
    return !(component.*has_) || without_.contains(&typeid(component));
}

} // namespace engine

#pragma once
#include "platform/GameObject.h"

#include <cstddef>
#include <vector>

/// Shows or hides the tutorial's scene objects; an object or slot the scene left empty is skipped.
namespace tutshow {

inline void show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

inline void show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown) {
    if (slot < list.size()) show(list[slot], shown);
}

} // namespace tutshow

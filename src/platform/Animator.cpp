#include "platform/Animator.h"

#include "platform/Time.h"

namespace engine {

void Animator::update() {
    if (animate) animate(*this, Time::deltaTime);
}

} // namespace engine

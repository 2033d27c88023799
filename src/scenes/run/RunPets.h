#pragma once
#include "platform/Engine.h"

#include <vector>

namespace runpets {

/// The seven pets, slot N-1 for pet N, each with its parts, triggers and animations.
std::vector<engine::Template> petTemplates();

} // namespace runpets

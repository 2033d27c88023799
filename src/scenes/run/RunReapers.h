#pragma once
#include "platform/Engine.h"

#include <vector>

namespace runreapers {

/// The seven reapers, slot N-1 for skin N: each tagged "Player", with its body trigger "Grave1", the
/// seven scythes tagged "Scythe" and the swing.
std::vector<engine::Template> reaperTemplates();

} // namespace runreapers

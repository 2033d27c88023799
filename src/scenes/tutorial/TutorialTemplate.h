#pragma once
#include "platform/Engine.h"

namespace tutorialscene {

/// The tutorial object: its controller, the two guides with their typed texts, the five boxes, the eight
/// hands, the eight blocking panels and the continue button. The hub and the run each place a copy while
/// the tutorial is not completed.
engine::Template tutorialTemplate();

} // namespace tutorialscene

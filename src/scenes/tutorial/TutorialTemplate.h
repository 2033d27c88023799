#pragma once
#include "platform/Engine.h"
#include "platform/Vec.h"
#include "scenes/tutorial/TutorialLayout.h"
#include "tutorial/TutorialSlots.h"

#include <array>

namespace tutorialscene {

/// A stretch of the screen that a blocking panel covers, in canvas units.
struct Area {
    engine::Vec3 centre;
    engine::Vec2 size;
};

/// Where the things the tutorial points at and covers stand in the scene that places a copy, in canvas
/// units (1920 x 1080 at 16:9, origin at the centre, y up). Each scene fills in what it shows, the hub its
/// buttons, its farm and its panels, the run its reaper and its way home; the hands of the other scene's
/// steps never show in it.
struct Places {
    engine::Vec3 reap, firstThemePlay, farmDoor, grave1, swindlerSeed, farmBack;
    engine::Vec3 drag, returnToHub;
    /// Where the run and farm guide stands: clear of what the scene shows in its corner.
    engine::Vec3 leftGuide = tutoriallayout::kLeftGuideAt;
    /// What each blocking panel covers, by `TutBlock`.
    std::array<Area, kBlocks> panels{};
    /// What the spotlight lights while each hand shows, by `HandSlot`: the thing to be used, whole. A hand
    /// with nothing given here shows without the spotlight.
    std::array<Area, kHands> lit{};
};

/// The tutorial object: its controller, the two guides with their typed texts, the five boxes, the eight
/// hands, the eight blocking panels and the continue button. The hub and the run each place a copy while
/// the tutorial is not completed, built on their own places.
engine::Template tutorialTemplate(const Places& places);

} // namespace tutorialscene

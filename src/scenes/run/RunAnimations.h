#pragma once
// The run's animations: what each animator parameter the game sets looks like. Each function returns an
// Animator::animate for the scene to install.
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Vec.h"

#include <functional>
#include <vector>

namespace runanim {

using Animate = std::function<void(engine::Animator&, float)>;

/// "Attack": the shown scythe swings forward and back within the half second the bool is set.
Animate swing(std::vector<engine::GameObject*> scythes);

/// "PortalOut" closes the portal behind the arriving reaper; "PortalIn" opens it wide for leaving;
/// "Return" holds it open.
Animate portal(engine::GameObject& ring);

/// The revive offer counts its five seconds down; the trigger "Out" slides it away.
Animate offer(engine::GameObject& panel, engine::Text& countdown);

/// The bool "Low": the fuel warning blinks; otherwise it is hidden.
Animate fuelLow(engine::Image& warning);

/// "Full" pulses the pet indicator; "CerbFull" pulses it in the dog's colour.
Animate petFull(engine::Image& glow);

/// The shield's trigger "Low": it flickers out over its last two seconds.
Animate shield(engine::Sprite& bubble);

/// A bool that pushes a part of the pet forward while set ("Fetch": the dog's lunge).
Animate lunge(const char* parameter, engine::GameObject& part, engine::Vec3 reach);

/// A bool that pulses a part's size while set; a part that only belongs to the moment (the samurai's
/// slash on "Destroy") is shown only then, a lasting one (the dullahan's head on "Slow") stays.
enum class Showing { WhileSet, Always };
Animate pulse(const char* parameter, engine::GameObject& part, Showing showing);

/// "Fly" for the raven: a wave over the whole screen, left to right, in its two seconds.
Animate ravenFlight();

/// "Fly" for the brick: a straight dash across the screen in its one second.
Animate brickFlight();

} // namespace runanim

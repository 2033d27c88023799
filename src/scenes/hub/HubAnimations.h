#pragma once
// The hub's animations: what each animator parameter the hub sets looks like. Each function returns an
// Animator::animate for the scene to install.
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <functional>

namespace hubanim {

using Animate = std::function<void(engine::Animator&, float)>;

/// The room's portal: "PortalOut" lets the returning reaper out of a wide ring that then narrows,
/// "Return" leaves it resting, "PortalIn" opens it wide for the leaving reaper. It breathes meanwhile.
Animate portal(engine::Sprite& ring);

/// Whether a view is on its way out. Leaving, none of its buttons act and nothing of it takes taps but the
/// face of its panel, which goes on taking those that land on it: what lies beneath is reached only where
/// the view has really gone from under the finger.
void setLeaving(engine::GameObject& view, engine::GameObject& face, bool leaving);

/// The trigger "Close" lets the panel (the theme selection's, the wardrobe's) sink out of sight, keeping its
/// size: drawn at a new size each frame, a panel this large costs the software renderer more than the rest of
/// the hub. It is leaving from the trigger on. Shown again, it opens afresh.
Animate panelClose(engine::GameObject& body);

/// The way into a run, over the theme selection's panel: once `portal` opens wide for the leaving reaper
/// ("PortalIn"), its `light` shines over the panel while the panel drifts aside, out of its way, and `cover`
/// is shown, to take every tap until the run's scene comes; both are hidden otherwise. The light is shown
/// whole, not faded in: a large picture faded anew each frame costs the software renderer more than the rest
/// of the hub.
Animate portalLeave(const engine::Animator& portal, engine::GameObject& panel, engine::GameObject& cover,
                    engine::GameObject& light);

/// The launch intro: the title card rises out of the dark and the words fade in after it.
Animate intro(engine::GameObject& card, engine::Text& title, engine::Text& words);

/// The music-on indicator's notes bob over the gramophone.
Animate bob(engine::GameObject& notes);

} // namespace hubanim

#include "scenes/run/RunReapers.h"

#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Sprite.h"
#include "run/RunTags.h"
#include "run/Zize.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunAnimations.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPalette.h"
#include "scenes/widgets/Widgets.h"

#include <string>

namespace runreapers {
namespace {

namespace layout = runlayout;

constexpr int kReaperOrder = 10;
constexpr int kScytheOrder = 11;
constexpr int kScythes = 7;

/// Scythe N: its reach (the trigger souls and pickups answer to) and its blade.
engine::GameObject& scythe(engine::GameObject& reaper, int n) {
    engine::GameObject& s = widgets::node(reaper, "Scythe" + std::to_string(n), layout::kScytheRest);
    s.setTag(std::string(tags::Scythe));
    s.add<engine::Collider>(layout::kScytheReach);
    widgets::look(s, runsprites::Scythes[n - 1], layout::kScytheBlade, kScytheOrder);
    // Only the equipped one shows once the reaper starts; the first stands in until then.
    s.setActive(n == 1);
    return s;
}

void buildReaper(engine::GameObject& root, int skin) {
    root.setTag(std::string(tags::Player));
    root.add<engine::Body>();

    // The body's trigger: what obstacles kill and what collects souls that slip past the blade.
    engine::GameObject& body = widgets::node(root, "Body");
    body.setTag(std::string(tags::ReaperBody));
    body.add<engine::Collider>(layout::kReaperBodyRadius);
    widgets::look(body, runsprites::Reapers[skin - 1], layout::kReaperSize, kReaperOrder);

    Zize& zize = root.add<Zize>();
    for (int n = 1; n <= kScythes; ++n)
        zize.scythe.push_back(&scythe(root, n));
    engine::Animator& anim = root.add<engine::Animator>();
    anim.animate = runanim::swing(zize.scythe);
    zize.anim = &anim;
}

} // namespace

std::vector<engine::Template> reaperTemplates() {
    std::vector<engine::Template> reapers;
    for (int skin = 1; skin <= 7; ++skin)
        reapers.push_back(
            {"Reaper" + std::to_string(skin), [skin](engine::GameObject& root) { buildReaper(root, skin); }});
    return reapers;
}

} // namespace runreapers

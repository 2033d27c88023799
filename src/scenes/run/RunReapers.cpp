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

#include <string>

namespace runreapers {
namespace {

namespace layout = runlayout;

constexpr int kReaperOrder = 10;
constexpr int kScytheOrder = 11;
constexpr int kScythes = 7;

/// Scythe N: its reach (the trigger souls and pickups answer to) and its blade.
engine::GameObject& scythe(engine::GameObject& reaper, int n) {
    engine::GameObject& s = reaper.engine().create("Scythe" + std::to_string(n), &reaper);
    s.setTag(std::string(tags::Scythe));
    s.localPosition = layout::kScytheRest;
    s.add<engine::Collider>(layout::kScytheReach);
    engine::Sprite& blade = s.add<engine::Sprite>();
    blade.sprite = runsprites::Scythes[n - 1];
    blade.color = runpalette::AsDrawn;
    blade.size = layout::kScytheBlade;
    blade.order = kScytheOrder;
    // Only the equipped one shows once the reaper starts; the first stands in until then.
    s.setActive(n == 1);
    return s;
}

void buildReaper(engine::GameObject& root, int skin) {
    engine::Engine& e = root.engine();
    root.setTag(std::string(tags::Player));
    root.add<engine::Body>();

    // The body's trigger: what obstacles kill and what collects souls that slip past the blade.
    engine::GameObject& body = e.create("Body", &root);
    body.setTag(std::string(tags::ReaperBody));
    body.add<engine::Collider>(layout::kReaperBodyRadius);
    engine::Sprite& cloak = body.add<engine::Sprite>();
    cloak.sprite = runsprites::Reapers[skin - 1];
    cloak.color = runpalette::AsDrawn;
    cloak.size = layout::kReaperSize;
    cloak.order = kReaperOrder;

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

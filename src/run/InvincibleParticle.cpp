#include "run/InvincibleParticle.h"

#include "run/RunTags.h"

namespace {
/// The shield shows for less than the invincibility lasts: it dims, then goes.
constexpr float kFullFor = 3;
constexpr float kDimFor = 2;
} // namespace

void InvincibleParticle::onStart() { startRoutine(Shield()); }

engine::Routine InvincibleParticle::Shield() {
    zize = engine().findWithTag(tags::Player);
    if (zize) gameObject().setParent(zize);
    co_await engine::WaitSeconds{kFullFor};
    if (anim) anim->setTrigger("Low");
    co_await engine::WaitSeconds{kDimFor};
    gameObject().setActive(false);
}

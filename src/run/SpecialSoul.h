#pragma once
#include "platform/Body.h"
#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Engine.h"
#include "platform/Vec.h"

/// A special soul: drifts and is collected like an ordinary soul, and every one collected is also kept
/// in the player's stock of its kind for planting. The three kinds differ only in `Kind`: the class
/// name, the stock it counts, and whether a sweeper's catch shows the collection effect.
template <class Kind> class SpecialSoul : public engine::Component {
public:
    ENGINE_COMPONENT_NAMED(Kind::name)

    /// This soul's copy of the run's drift, `Souls::speed`.
    engine::Vec2 speed;
    /// The soul's own body, taken at start.
    engine::Body* rb = nullptr;
    /// Draw (0 to 99) to the double-soul value of scythe 2; its fixed keys are added at start.
    engine::Curve probabilityCurve;
    /// Until the scythe, a pet or the reaper's body has taken the soul.
    bool canAdd = true;
    /// The last double-soul draw.
    float randomInt = 0;
    /// The curve's value at the last draw, rounded: 2 or less doubles the points.
    float doubleSoul = 0;
    /// The collection effect left where the soul was taken.
    engine::Template ParticleSystem;

    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::GameObject& other) override;
};

struct ArmoredKind {
    static constexpr const char* name = "ArmoredSoul";
    /// A sweeper's catch shows the collection effect.
    static constexpr bool effectOnSweep = true;
    /// The player's stock of this kind, in the progress state.
    static int& stock();
};
struct MoneyKind {
    static constexpr const char* name = "MoneySoul";
    static constexpr bool effectOnSweep = true;
    static int& stock();
};
struct SwindlerKind {
    static constexpr const char* name = "SwindlerSoul";
    /// A swindler caught by a sweeper vanishes without the effect.
    static constexpr bool effectOnSweep = false;
    static int& stock();
};

using ArmoredSoul = SpecialSoul<ArmoredKind>;
using MoneySoul = SpecialSoul<MoneyKind>;
using SwindlerSoul = SpecialSoul<SwindlerKind>;

extern template class SpecialSoul<ArmoredKind>;
extern template class SpecialSoul<MoneyKind>;
extern template class SpecialSoul<SwindlerKind>;

#include "platform/PhysicsWorld.h"

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/UprightShape.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

/// One side of a contact as it is reported: the collider's object and its body's object.
struct Side {
    GameObject* object;
    GameObject* bodyObject;
};

struct ContactEvent {
    Side a;
    Side b;
    int slotA;
    int slotB;
    bool begin;
    bool cancelled = false;

    bool involves(int slot) const { return slotA == slot || slotB == slot; }
    bool samePair(const ContactEvent& other) const {
        return (slotA == other.slotA && slotB == other.slotB) || (slotA == other.slotB && slotB == other.slotA);
    }
};

/// A collider as the broad phase knows it: its shape in world space and its proxy.
struct Proxy {
    Collider* collider = nullptr;
    Body* body = nullptr;
    int32_t proxyId = b2BroadPhase::e_nullProxy;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Transform xf;
    b2Vec2 centre{0, 0};
    float extent[2] = {-1, -1}; ///< radius, or half width and height: the shape as last built

    explicit Proxy(Collider* c) : collider(c) {
        box.SetAsBox(1, 1);
        xf.SetIdentity();
    }

    bool isCircle() const { return collider->shape == Collider::Shape::Circle; }
    UprightShape shape() const {
        if (isCircle()) return {centre, {extent[0], extent[0]}, 0};
        return {centre, {extent[0], extent[1]}, box.m_radius};
    }
    /// Its object was destroyed before the current step: it keeps its contacts as they stand until
    /// the end of the frame removes it, and meets nothing new meanwhile.
    bool outOfPlay() const {
        const GameObject& object = collider->gameObject();
        return object.destroyed() && object.destroyedInStep() != Time::stepCount;
    }
    Side side() const {
        GameObject* object = &collider->gameObject();
        return {object, body ? &body->gameObject() : object};
    }
};

/// Two proxies whose fat bounds overlap, and whether their shapes touch.
struct Pair {
    int a;
    int b;
    bool touching = false;
};

uint64_t pairKey(int a, int b) {
    const auto lo = uint32_t(std::min(a, b));
    const auto hi = uint32_t(std::max(a, b));
    return (uint64_t(hi) << 32) | lo;
}

/// How many steps of its last motion a proxy's bounds reach ahead of it, and the slack all round.
/// A proxy is moved in the broad phase only when its shape leaves its bounds: for the run's drifters
/// every eight steps or so instead of every other step, each move a tree query and a re-insertion.
/// Longer reaches make more pairs to test on every step than they save.
constexpr float kStepsAhead = 8;
constexpr float kSlack = 0.1f;

b2AABB reachAhead(const b2AABB& tight, b2Vec2 displacement) {
    b2AABB out;
    out.lowerBound = tight.lowerBound - b2Vec2(kSlack, kSlack);
    out.upperBound = tight.upperBound + b2Vec2(kSlack, kSlack);
    const b2Vec2 reach = kStepsAhead * displacement;
    (reach.x < 0 ? out.lowerBound.x : out.upperBound.x) += reach.x;
    (reach.y < 0 ? out.lowerBound.y : out.upperBound.y) += reach.y;
    return out;
}

bool shapesOverlap(const Proxy& a, const Proxy& b) {
    b2Manifold manifold;
    if (a.isCircle() && b.isCircle())
        b2CollideCircles(&manifold, &a.circle, a.xf, &b.circle, b.xf);
    else if (!a.isCircle() && b.isCircle())
        b2CollidePolygonAndCircle(&manifold, &a.box, a.xf, &b.circle, b.xf);
    else if (a.isCircle())
        b2CollidePolygonAndCircle(&manifold, &b.box, b.xf, &a.circle, a.xf);
    else
        b2CollidePolygons(&manifold, &a.box, a.xf, &b.box, b.xf);
    return manifold.pointCount > 0;
}

} // namespace

/// Box2D's broad phase finds the candidate pairs (with bounds fattened along each proxy's motion, so
/// that drifting objects are rarely re-inserted) and its collide functions test the shapes. The pairs
/// and their touching state are kept here, as a trigger-only world needs nothing of a solver.
struct PhysicsWorld::Impl {
    explicit Impl(Engine& e) : engine(e) {}

    Engine& engine;
    b2BroadPhase broadPhase;
    std::vector<Proxy> proxies;
    std::vector<int> freeSlots;
    std::vector<int> liveSlots; ///< in the order colliders were enabled
    std::vector<Pair> pairs;
    std::unordered_set<uint64_t> pairKeys;
    std::vector<Body*> bodies;
    std::vector<ContactEvent> events;     ///< for the next dispatch
    std::vector<ContactEvent> delivering; ///< the dispatch under way
    size_t delivered = 0;                 ///< events of `delivering` handed out so far

    /// Called by the broad phase for every new candidate pair.
    bool AddPair(void* userA, void* userB) {
        const int a = int(reinterpret_cast<intptr_t>(userA));
        const int b = int(reinterpret_cast<intptr_t>(userB));
        if (a == b || !mayMeet(proxies[size_t(a)], proxies[size_t(b)])) return true;
        if (pairKeys.insert(pairKey(a, b)).second) pairs.push_back({a, b});
        return true;
    }

    static bool mayMeet(const Proxy& a, const Proxy& b) {
        // Two static colliders never meet, nor do two colliders of one body.
        return (a.body || b.body) && a.body != b.body;
    }

    Body* nearestBody(const GameObject& object) const {
        for (const GameObject* o = &object; o; o = o->parent())
            if (Body* body = o->get<Body>(); body && body->inWorld_) return body;
        return nullptr;
    }

    void record(const Pair& pair, bool begin) {
        events.push_back({proxies[size_t(pair.a)].side(), proxies[size_t(pair.b)].side(), pair.a, pair.b, begin});
    }

    /// A collider deactivated by a contact callback is gone at once: the contacts of the dispatch
    /// under way that involve it reach neither side. A begin withheld takes its end with it; an end
    /// withheld comes at the next dispatch, with the ends the deactivation causes.
    void withhold(int slot) {
        for (size_t i = delivered; i < delivering.size(); ++i) {
            ContactEvent& e = delivering[i];
            if (e.cancelled || !e.involves(slot)) continue;
            e.cancelled = true;
            if (e.begin)
                std::erase_if(events, [&](const ContactEvent& end) { return !end.begin && end.samePair(e); });
            else
                events.push_back(e);
        }
    }

    /// Brings a proxy's shape and bounds up to its object's transform.
    void refresh(Proxy& p) {
        const GameObject& object = p.collider->gameObject();
        Vec3 position, scale;
        object.worldTransform(position, scale);
        const b2Vec2 centre(position.x + p.collider->offset.x * scale.x, position.y + p.collider->offset.y * scale.y);
        float extent[2];
        if (p.isCircle()) {
            extent[0] = std::max(p.collider->radius * std::max(std::abs(scale.x), std::abs(scale.y)), 1e-4f);
            extent[1] = 0;
        } else {
            extent[0] = std::max(std::abs(p.collider->size.x * scale.x) / 2, 1e-4f);
            extent[1] = std::max(std::abs(p.collider->size.y * scale.y) / 2, 1e-4f);
        }
        if (extent[0] != p.extent[0] || extent[1] != p.extent[1]) {
            p.extent[0] = extent[0], p.extent[1] = extent[1];
            if (p.isCircle())
                p.circle.m_radius = extent[0];
            else
                p.box.SetAsBox(extent[0], extent[1]);
        }
        const b2Vec2 displacement = centre - p.centre;
        p.centre = centre;
        p.xf.Set(centre, 0);
        const b2AABB bounds = boundsOf(p.shape());
        const int slot = int(&p - proxies.data());
        if (p.proxyId == b2BroadPhase::e_nullProxy)
            p.proxyId =
                broadPhase.CreateProxy(reachAhead(bounds, displacement), reinterpret_cast<void*>(intptr_t(slot)));
        else if (!broadPhase.GetFatAABB(p.proxyId).Contains(bounds))
            broadPhase.MoveProxy(p.proxyId, reachAhead(bounds, displacement), b2Vec2_zero);
    }

    /// Takes a proxy out of the broad phase; its touching pairs end.
    void withdraw(int slot) {
        Proxy& p = proxies[size_t(slot)];
        if (p.proxyId == b2BroadPhase::e_nullProxy) return;
        broadPhase.DestroyProxy(p.proxyId);
        p.proxyId = b2BroadPhase::e_nullProxy;
        std::erase_if(pairs, [&](const Pair& pair) {
            if (pair.a != slot && pair.b != slot) return false;
            if (pair.touching) record(pair, false);
            pairKeys.erase(pairKey(pair.a, pair.b));
            return true;
        });
    }

    void updatePairs() {
        std::erase_if(pairs, [&](Pair& pair) {
            const Proxy& a = proxies[size_t(pair.a)];
            const Proxy& b = proxies[size_t(pair.b)];
            if (a.outOfPlay() || b.outOfPlay()) return false;
            const bool candidate = mayMeet(a, b) && broadPhase.TestOverlap(a.proxyId, b.proxyId);
            const bool touching = candidate && !clearlyApart(a.shape(), b.shape()) && shapesOverlap(a, b);
            if (touching != pair.touching) {
                pair.touching = touching;
                record(pair, touching);
            }
            if (candidate) return false;
            pairKeys.erase(pairKey(pair.a, pair.b));
            return true;
        });
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addBody(Body& body) {
    if (body.inWorld_) return;
    body.inWorld_ = true;
    impl_->bodies.push_back(&body);
}

void PhysicsWorld::removeBody(Body& body) {
    // Colliders that belonged to it find their new owner on the next step.
    if (!body.inWorld_) return;
    body.inWorld_ = false;
    std::erase(impl_->bodies, &body);
}

void PhysicsWorld::addCollider(Collider& collider) {
    Impl& w = *impl_;
    if (collider.slot_ >= 0) return;
    int slot;
    if (!w.freeSlots.empty()) {
        slot = w.freeSlots.back();
        w.freeSlots.pop_back();
        w.proxies[size_t(slot)] = Proxy(&collider);
    } else {
        slot = int(w.proxies.size());
        w.proxies.emplace_back(&collider);
    }
    collider.slot_ = slot;
    w.liveSlots.push_back(slot);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    Impl& w = *impl_;
    const int slot = collider.slot_;
    if (slot < 0) return;
    w.withdraw(slot);
    w.withhold(slot);
    std::erase(w.liveSlots, slot);
    w.freeSlots.push_back(slot);
    collider.slot_ = -1;
}

int PhysicsWorld::colliderCount() const { return int(impl_->liveSlots.size()); }

void PhysicsWorld::step(float dt) {
    Impl& w = *impl_;
    for (Body* body : w.bodies) {
        const Vec2 travel = body->frozen ? Vec2{} : body->velocity * dt;
        body->lastStepTravel = travel;
        if (travel.x != 0 || travel.y != 0) body->gameObject().translate({travel.x, travel.y, 0});
    }
    for (const int slot : w.liveSlots) {
        Proxy& p = w.proxies[size_t(slot)];
        if (p.outOfPlay()) continue;
        p.body = w.nearestBody(p.collider->gameObject());
        w.refresh(p);
    }
    w.broadPhase.UpdatePairs(&w);
    w.updatePairs();
}

void PhysicsWorld::dispatchContacts(bool duringStep) {
    Impl& w = *impl_;
    w.delivering.swap(w.events);
    w.events.clear();
    w.delivered = 0;
    const long long step = duringStep ? Time::stepCount : -1;
    auto deliver = [step](GameObject* receiver, GameObject* other, bool begin) {
        if (!receiver->activeInHierarchy()) return;
        if (receiver->destroyed() && (step < 0 || receiver->destroyedInStep() != step)) return;
        const auto& components = receiver->components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (begin)
                c->onTriggerEnter(*other);
            else
                c->onTriggerExit(*other);
        }
    };
    // Index loop: a callback that deactivates a collider withholds the events after this one.
    while (w.delivered < w.delivering.size()) {
        const ContactEvent e = w.delivering[w.delivered++];
        if (e.cancelled) continue;
        deliver(e.a.object, e.b.object, e.begin);
        if (e.a.bodyObject != e.a.object) deliver(e.a.bodyObject, e.b.object, e.begin);
        deliver(e.b.object, e.a.object, e.begin);
        if (e.b.bodyObject != e.b.object) deliver(e.b.bodyObject, e.a.object, e.begin);
    }
    w.delivering.clear();
    w.delivered = 0;
}

} // namespace engine

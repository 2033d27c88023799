#include "platform/PhysicsWorld.h"

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

/// One side of a contact as it will be reported: the collider's object and its body's object.
struct Side {
    GameObject* object;
    GameObject* bodyObject;
};

struct ContactEvent {
    Side a;
    Side b;
    bool begin;
};

Side sideOf(b2Fixture* fixture) {
    auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    GameObject* object = &collider->gameObject();
    auto* body = reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
    return {object, body ? &body->gameObject() : object};
}

class Listener : public b2ContactListener {
public:
    std::vector<ContactEvent>* events = nullptr;
    void BeginContact(b2Contact* c) override { record(c, true); }
    void EndContact(b2Contact* c) override { record(c, false); }

private:
    void record(b2Contact* c, bool begin) {
        events->push_back({sideOf(c->GetFixtureA()), sideOf(c->GetFixtureB()), begin});
    }
};

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Engine& e) : engine(e) {
        world.SetContactListener(&listener);
        listener.events = &events;
    }

    Engine& engine;
    b2World world{b2Vec2(0, 0)};
    Listener listener;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> delivering;
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    std::unordered_map<const Body*, b2Body*> bodyOf;
    std::unordered_map<const Collider*, b2Body*> staticOf;

    /// The enabled body of the object or of its nearest ancestor that has one.
    Body* nearestBody(const GameObject& object) const {
        for (const GameObject* o = &object; o; o = o->parent())
            if (Body* body = o->get<Body>(); body && bodyOf.contains(body)) return body;
        return nullptr;
    }

    b2Body* makeBody(b2BodyType type, Body* owner) {
        b2BodyDef def;
        def.type = type;
        def.allowSleep = false;
        def.fixedRotation = true;
        def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
        b2Body* body = world.CreateBody(&def);
        return body;
    }

    void detach(Collider& collider) {
        if (collider.fixture_) {
            auto* fixture = static_cast<b2Fixture*>(collider.fixture_);
            fixture->GetBody()->DestroyFixture(fixture);
            collider.fixture_ = nullptr;
        }
        if (const auto it = staticOf.find(&collider); it != staticOf.end()) {
            world.DestroyBody(it->second);
            staticOf.erase(it);
        }
        collider.attachedTo_ = nullptr;
    }

    void attach(Collider& collider, Body* body) {
        detach(collider);
        b2Body* target = nullptr;
        if (body) {
            target = bodyOf.at(body);
        } else {
            target = makeBody(b2_staticBody, nullptr);
            staticOf[&collider] = target;
        }
        collider.attachedTo_ = body;
        b2CircleShape placeholder;
        placeholder.m_radius = 0.01f;
        b2PolygonShape box;
        box.SetAsBox(0.01f, 0.01f);
        b2FixtureDef def;
        def.isSensor = true;
        def.shape = collider.shape == Collider::Shape::Circle ? static_cast<b2Shape*>(&placeholder) : &box;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.fixture_ = target->CreateFixture(&def);
        std::fill(std::begin(collider.shapeKey_), std::end(collider.shapeKey_), NAN);
    }

    /// Brings the fixture's shape in line with the collider's object; true if it changed.
    static bool reshape(Collider& collider, const GameObject& origin) {
        const GameObject& object = collider.gameObject();
        const Vec3 scale = object.lossyScale();
        const Vec3 centre = object.position() + Vec3{collider.offset.x * scale.x, collider.offset.y * scale.y, 0};
        const Vec3 local = centre - origin.position();
        float key[4];
        if (collider.shape == Collider::Shape::Circle) {
            key[0] = local.x, key[1] = local.y;
            key[2] = collider.radius * std::max(std::abs(scale.x), std::abs(scale.y));
            key[3] = 0;
        } else {
            key[0] = local.x, key[1] = local.y;
            key[2] = std::abs(collider.size.x * scale.x) / 2, key[3] = std::abs(collider.size.y * scale.y) / 2;
        }
        if (std::equal(std::begin(key), std::end(key), std::begin(collider.shapeKey_))) return false;
        std::copy(std::begin(key), std::end(key), std::begin(collider.shapeKey_));
        // Box2D allows shapes to be edited in place; the next SetTransform recomputes their bounds.
        b2Shape* shape = static_cast<b2Fixture*>(collider.fixture_)->GetShape();
        if (collider.shape == Collider::Shape::Circle) {
            auto* circle = static_cast<b2CircleShape*>(shape);
            circle->m_p.Set(key[0], key[1]);
            circle->m_radius = std::max(key[2], 1e-4f);
        } else {
            static_cast<b2PolygonShape*>(shape)->SetAsBox(std::max(key[2], 1e-4f), std::max(key[3], 1e-4f),
                                                          b2Vec2(key[0], key[1]), 0);
        }
        return true;
    }

    static void place(b2Body* body, const GameObject& origin, bool force) {
        const Vec3 p = origin.position();
        const b2Vec2 target(p.x, p.y);
        if (force || body->GetPosition() != target) body->SetTransform(target, 0);
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addBody(Body& body) {
    if (impl_->bodyOf.contains(&body)) return;
    impl_->bodies.push_back(&body);
    impl_->bodyOf[&body] = impl_->makeBody(b2_dynamicBody, &body);
}

void PhysicsWorld::removeBody(Body& body) {
    const auto it = impl_->bodyOf.find(&body);
    if (it == impl_->bodyOf.end()) return;
    // Colliders of this body lose their fixture with it; they re-attach at the next step.
    for (Collider* c : impl_->colliders)
        if (c->attachedTo_ == &body) impl_->detach(*c);
    impl_->world.DestroyBody(it->second);
    impl_->bodyOf.erase(it);
    std::erase(impl_->bodies, &body);
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), &collider) == impl_->colliders.end())
        impl_->colliders.push_back(&collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    impl_->detach(collider);
    std::erase(impl_->colliders, &collider);
}

int PhysicsWorld::colliderCount() const { return int(impl_->colliders.size()); }

void PhysicsWorld::step(float dt) {
    Impl& w = *impl_;
    for (Body* body : w.bodies) {
        b2Body* b = w.bodyOf.at(body);
        // Game code may have placed the object since the last step: take that position over.
        Impl::place(b, body->gameObject(), false);
        const Vec2 v = body->frozen ? Vec2{} : body->velocity;
        b->SetLinearVelocity(b2Vec2(v.x, v.y));
    }
    for (Collider* collider : w.colliders) {
        GameObject& object = collider->gameObject();
        // A destroyed object keeps its contacts for the rest of its step only.
        if (object.destroyed()) {
            if (collider->fixture_) w.detach(*collider);
            continue;
        }
        Body* body = w.nearestBody(object);
        if (!collider->fixture_ || body != collider->attachedTo_) w.attach(*collider, body);
        const GameObject& origin = body ? body->gameObject() : object;
        const bool changed = Impl::reshape(*collider, origin);
        if (!body) Impl::place(w.staticOf.at(collider), origin, changed);
        else if (changed) Impl::place(w.bodyOf.at(body), origin, true);
    }
    // Box2D moves the bodies itself, so that its broad phase can predict their motion instead of
    // re-inserting every proxy on every step; a second, empty step then finds the contacts at the
    // new positions, so a step reports what overlaps after its movement.
    w.world.Step(dt, 1, 1);
    for (Body* body : w.bodies) {
        const b2Vec2 p = w.bodyOf.at(body)->GetPosition();
        GameObject& object = body->gameObject();
        const Vec3 now = object.position();
        if (now.x != p.x || now.y != p.y) object.setPosition({p.x, p.y, now.z});
    }
    w.world.Step(0, 1, 1);
}

void PhysicsWorld::dispatchContacts() {
    Impl& w = *impl_;
    w.delivering.swap(w.events);
    w.events.clear();
    const long long step = Time::stepCount;
    auto deliver = [step](GameObject* receiver, GameObject* other, bool begin) {
        if (!receiver->activeInHierarchy()) return;
        if (receiver->destroyed() && receiver->destroyedInStep() != step) return;
        const auto& components = receiver->components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (begin) c->onTriggerEnter(*other);
            else c->onTriggerExit(*other);
        }
    };
    for (const ContactEvent& e : w.delivering) {
        deliver(e.a.object, e.b.object, e.begin);
        if (e.a.bodyObject != e.a.object) deliver(e.a.bodyObject, e.b.object, e.begin);
        deliver(e.b.object, e.a.object, e.begin);
        if (e.b.bodyObject != e.b.object) deliver(e.b.bodyObject, e.a.object, e.begin);
    }
    w.delivering.clear();
}

} // namespace engine

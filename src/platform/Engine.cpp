/*
 * Carries objects and components from creation to destruction and drives the frame. Objects built
 * in a batch stay dormant until the batch is complete; then their components are awoken and
 * enabled, and started before the next callbacks. Destroying merely marks and queues an object:
 * destroyPending later runs its callbacks, takes it out of the shared lists and frees it. Those
 * lists stay in creation order, which the searches rely on. A frame turns scaled time into fixed
 * physics steps through an accumulator, then runs updates, scheduled work, destruction and a
 * requested scene load.
 */
#include "platform/Engine.h"

#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Pad.h"
#include "platform/Time.h"
#include "platform/WindowFocus.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

/// A slow frame may not run more than this much physics, so that it cannot spiral.
constexpr double kMaxStepTimePerFrame = 0.33;
/// Tolerance for the accumulator: 1/60 s frames must give exactly 50 steps per second.
constexpr double kStepEpsilon = 1e-9;

} // namespace

// The physics world receives the engine while members declared after physics_ are still
// unconstructed, so its constructor must not use them. The resets clear static state that would
// otherwise carry over from an earlier engine.
Engine::Engine() : physics_(std::make_unique<PhysicsWorld>(*this)) {
    assert(!current_ && "one engine at a time");
    current_ = this;
    Time::reset();
    Input::reset();
    Keys::reset();
    Pad::reset();
    WindowFocus::reset();
}

// Destroying the roots takes their descendants along, and here the survivors of scene loads go
// too. current_ is cleared last because callbacks run by destroyPending may still ask for the
// current engine.
Engine::~Engine() {
    for (auto& object : objects_)
        if (!object->parent_) destroy(*object);
    destroyPending();
    current_ = nullptr;
}

void Engine::addScene(int index, SceneBuilder builder) { scenes_[index] = std::move(builder); }

// A later request in the same frame replaces this one, and a negative index counts as no request.
void Engine::loadScene(int index) { requestedScene_ = index; }

// An index without a builder still unloads the old scene and becomes sceneIndex_. The builder runs
// inside a batch, so what it creates awakes once the whole scene stands.
void Engine::loadSceneNow(int index) {
    unloadScene();
    sceneIndex_ = index;
    const auto it = scenes_.find(index);
    if (it == scenes_.end()) return;
    const size_t first = objects_.size();
    ++batchDepth_;
    it->second(*this);
    --batchDepth_;
    materialize(first);
}

// Looks at roots alone: a child goes or stays with its root, whatever its own survivesLoads_ says.
// Destruction is completed here, not at the frame's end, so that a builder finds the old objects
// gone.
void Engine::unloadScene() {
    for (auto& object : objects_)
        if (!object->parent_ && !object->survivesLoads_) destroy(*object);
    destroyPending();
}

GameObject& Engine::create(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    object.serial_ = nextSerial_++;
    taggedWith(object.tagId_).push_back(&object);
    if (parent) object.setParent(parent, false);
    // Outside a batch the object is live at once, and components added while it is active are
    // activated as they register.
    if (batchDepth_ == 0) object.live_ = true;
    return object;
}

GameObject& Engine::instantiate(const Template& recipe, Vec3 position, GameObject* parent) {
    const size_t first = objects_.size();
    ++batchDepth_;
    GameObject& root = create(recipe.name, parent);
    if (recipe.build) recipe.build(root);
    root.setPosition(position);
    --batchDepth_;
    // A template built inside another batch leaves this to the outermost one. The root is already
    // placed by now, so awake sees its final position.
    if (batchDepth_ == 0) materialize(first);
    return root;
}

void Engine::materialize(size_t firstNewObject) {
    // Index loop: awake may instantiate more objects, which materialize themselves.
    const size_t end = objects_.size();
    // The whole batch turns live before the first awake, so a component that one object's awake
    // adds to a later active object is activated on registering.
    for (size_t i = firstNewObject; i < end; ++i)
        objects_[i]->live_ = true;
    for (size_t i = firstNewObject; i < end; ++i) {
        GameObject& object = *objects_[i];
        if (!object.activeInHierarchy_ || object.destroyed_) continue;
        // The size is read anew on each turn because awake may add components to this object.
        for (size_t c = 0; c < object.components_.size(); ++c)
            activate(*object.components_[c]);
    }
}

void Engine::registerComponent(Component& component) {
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    updating_.add(component);
    stepping_.add(component);
    const GameObject& object = *component.object_;
    if (object.live_ && object.activeInHierarchy_ && !object.destroyed_) activate(component);
}

// awake and the queuing of the start happen once in a component's life; onEnable comes again after
// each deactivation. awoken_ is set before the call, so activating the component again from within
// its awake does not repeat it.
void Engine::activate(Component& component) {
    // An object that an earlier object's awake has activated is enabled already.
    if (component.enabled_) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.awake();
        pendingStarts_.push_back(&component);
    }
    component.enabled_ = true;
    component.onEnable();
}

void Engine::deactivate(Component& component) {
    if (!component.enabled_) return;
    component.enabled_ = false;
    scheduler_.stopAll(component);
    component.onDisable();
}

// Safe to call twice: the mark keeps an object from being queued again. Descendants are marked in
// the same call, so searches skip the whole tree at once although its memory stays valid until
// destroyPending. destroyedInStep_ is -1 outside a physics step.
void Engine::destroy(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    object.destroyedInStep_ = inStep_ ? Time::stepCount : -1;
    for (auto& c : object.components_)
        scheduler_.forget(*c);
    pendingDestroy_.push_back(&object);
    for (GameObject* child : object.children_)
        destroy(*child);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) found.push_back(o.get());
    return found;
}

int Engine::countWithTag(std::string_view tag) const {
    int count = 0;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) ++count;
    return count;
}

// Grows the index on demand: id 5 with three lists makes it six. Growing may move the lists, so a
// reference from an earlier call must not be kept across this one.
std::vector<GameObject*>& Engine::taggedWith(const Tag& tag) {
    if (tag.id() >= tagged_.size()) tagged_.resize(tag.id() + 1);
    return tagged_[tag.id()];
}

const std::vector<GameObject*>* Engine::taggedWith(const Tag& tag) const {
    return tag.id() < tagged_.size() ? &tagged_[tag.id()] : nullptr;
}

// Expects object.tagId_ to hold the new tag already. The object goes in by serial rather than at
// the end: serial 5 lands between 3 and 9, which keeps the list in creation order.
void Engine::retag(GameObject& object, const Tag& before) {
    std::erase(taggedWith(before), &object);
    std::vector<GameObject*>& list = taggedWith(object.tagId_);
    const auto at = std::lower_bound(list.begin(), list.end(), object.serial_,
                                     [](const GameObject* o, uint64_t serial) { return o->serial_ < serial; });
    list.insert(at, &object);
}

GameObject* Engine::findWithTag(const Tag& tag) const {
    if (const auto* list = taggedWith(tag))
        for (GameObject* o : *list)
            if (o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(const Tag& tag) const {
    std::vector<GameObject*> found;
    if (const auto* list = taggedWith(tag))
        for (GameObject* o : *list)
            if (o->activeInHierarchy_ && !o->destroyed_) found.push_back(o);
    return found;
}

// An object is in one tag's list at a time, so it appears once as long as the caller names no tag
// twice.
void Engine::collectWithTags(std::initializer_list<Tag> tags, std::vector<GameObject*>& out) const {
    out.clear();
    for (const Tag& tag : tags)
        if (const auto* list = taggedWith(tag))
            for (GameObject* o : *list)
                if (o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
    // Each tag's list is in creation order; together they are put back into it.
    std::sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; });
}

int Engine::countWithTag(const Tag& tag) const {
    int count = 0;
    if (const auto* list = taggedWith(tag))
        for (const GameObject* o : *list)
            if (o->activeInHierarchy_ && !o->destroyed_) ++count;
    return count;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::findAny(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::findBySerial(uint64_t serial) const {
    // The objects are kept in creation order, which is the order of their serials.
    const auto at = std::lower_bound(objects_.begin(), objects_.end(), serial,
                                     [](const std::unique_ptr<GameObject>& o, uint64_t s) { return o->serial_ < s; });
    // lower_bound stops at the first serial not below the one sought: with 4, 7 and 9 present, 6
    // stops at 7, and this comparison turns that into none.
    return at != objects_.end() && (*at)->serial_ == serial ? at->get() : nullptr;
}

bool Engine::callable(const Component& component) {
    const GameObject& object = *component.object_;
    return object.activeInHierarchy_ && !object.destroyed_;
}

void Engine::runPendingStarts() {
    // Index loop: a start may create components whose start is due as well.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        // A component whose object is inactive keeps its place in the queue and starts on a later
        // pass, once the object is active.
        if (!c || c->started_ || !callable(*c)) continue;
        c->started_ = true;
        pendingStarts_[i] = nullptr;
        c->onStart();
    }
    std::erase(pendingStarts_, nullptr);
}

// deltaTime_ holds the step's length while step callbacks run; frame puts the scaled frame time
// back after its last step. inStep_ lets destroy record the step in which an object went.
void Engine::runStep() {
    inStep_ = true;
    Input::beginStep();
    ++Time::stepCount_;
    Time::deltaTime_ = Time::fixedDeltaTime;
    runPendingStarts();
    stepping_.run(&Engine::callable);
    physics_->step(Time::fixedDeltaTime);
    physics_->dispatchContacts(true);
    Input::endStep();
    inStep_ = false;
}

void Engine::runUpdates() {
    runPendingStarts();
    updating_.run(&Engine::callable);
}

void Engine::frame(float realSeconds) {
    ++Time::frameCount_;
    const float scaled = realSeconds * Time::timeScale;
    Time::unscaledDeltaTime_ = realSeconds;
    Time::realTime_ += realSeconds;
    Time::time_ += scaled;
    // The first frames of the app average over the frames there have been.
    const auto window = std::ssize(smoothing_);
    // The eight slots form a ring: frame 1 writes slot 0, frame 8 slot 7, and frame 9 overwrites
    // slot 0.
    smoothing_[(Time::frameCount - 1) % window] = scaled;
    const auto frames = std::min<long long>(Time::frameCount, window);
    float sum = 0;
    for (long long i = 0; i < frames; ++i)
        sum += smoothing_[i];
    Time::smoothDeltaTime_ = sum / float(frames);

    Input::beginFrame(scaled > 0);
    Keys::beginFrame();
    Pad::beginFrame();
    WindowFocus::beginFrame();
    processTaps();
    controls_.route(*this);

    // Time beyond the cap is dropped, not caught up later. With steps of 0.02 s, a one-second
    // hitch becomes 0.33 s: 16 steps, with 0.01 s carried over.
    accumulator_ = std::min(accumulator_ + double(scaled), kMaxStepTimePerFrame);
    while (accumulator_ + kStepEpsilon >= double(Time::fixedDeltaTime)) {
        // The tolerance admits a step when the accumulator is a hair short, so the difference can
        // fall just below zero.
        accumulator_ = std::max(0.0, accumulator_ - double(Time::fixedDeltaTime));
        runStep();
    }
    Time::deltaTime_ = scaled;

    runUpdates();
    scheduler_.run(Time::time, Time::frameCount);

    destroyPending();
    if (requestedScene_ >= 0) {
        // The request is cleared before loading, so one made while the scene is built or awakes is
        // kept for the next frame.
        const int scene = std::exchange(requestedScene_, -1);
        loadSceneNow(scene);
    }
}

// With 0.005 s left over and steps of 0.02 s this gives 0.25.
float Engine::stepFraction() const {
    return std::clamp(float(accumulator_ / double(Time::fixedDeltaTime)), 0.0f, 1.0f);
}

void Engine::destroyPending() {
    if (pendingDestroy_.empty()) return;
    // Destruction may destroy more: an onDestroy, or the exit handler of a contact that a removal
    // ends. Each round reports its ends while both sides still exist, until nothing is left to go.
    std::vector<GameObject*> dying;
    while (!pendingDestroy_.empty()) {
        while (!pendingDestroy_.empty()) {
            // Swapped out because callbacks may push onto pendingDestroy_, which would invalidate
            // a loop over it.
            std::vector<GameObject*> batch;
            batch.swap(pendingDestroy_);
            for (GameObject* o : batch) {
                for (auto& c : o->components_)
                    deactivate(*c);
                for (auto& c : o->components_)
                    if (c->awoken_) c->onDestroy();
                // destroy forgot these already, but onDisable and onDestroy have run since and
                // could have scheduled more.
                for (auto& c : o->components_)
                    scheduler_.forget(*c);
            }
            dying.insert(dying.end(), batch.begin(), batch.end());
        }
        physics_->dispatchContacts(false);
    }

    // A finger on an element that is gone is the play field's, as one on an element that was hidden.
    std::erase_if(held_, [](const Held& h) {
        if (!h.element->destroyed()) return false;
        Input::setInterface(h.fingerId, false);
        return true;
    });
    std::erase_if(components_, [](const Component* c) { return c->object_->destroyed_; });
    updating_.eraseDestroyed();
    stepping_.eraseDestroyed();
    std::erase_if(pendingStarts_, [](const Component* c) { return c && c->object_->destroyed_; });
    std::vector<uint32_t> tagsLosing;
    // A parent that is dying too needs no update, as its list of children goes with it.
    for (GameObject* o : dying) {
        if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
        tagsLosing.push_back(o->tagId_.id());
    }
    // One pass over each tag's list that loses objects, however many it loses.
    std::sort(tagsLosing.begin(), tagsLosing.end());
    tagsLosing.erase(std::unique(tagsLosing.begin(), tagsLosing.end()), tagsLosing.end());
    for (const uint32_t tag : tagsLosing)
        std::erase_if(tagged_[tag], [](const GameObject* o) { return o->destroyed_; });
    // Last of all, since this frees the objects: the passes above still read destroyed_ through
    // pointers to them.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

} // namespace engine

#pragma once
#include "platform/CallbackList.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scheduler.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Engine;
struct Touch;

/// Builds a scene's contents: objects, components and their values.
using SceneBuilder = std::function<void(Engine&)>;

/// What a tap at a screen point reaches: the topmost interface element under it.
struct TapTarget {
    /// The element there (an object with a button or an image that is no decoration), none where the
    /// point meets no interface and so lies on the play field.
    const GameObject* element = nullptr;
    /// The button the element presses there (its own, or the one it is drawn as part of), none where
    /// the element only takes the tap.
    Button* button = nullptr;
};

/// A recipe for a fresh object tree; instantiating it builds the tree and places its root.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

/// The app: owns the objects of the current scene and of the survivors, and runs the frame.
///
/// One frame: input, physics steps (each: step callbacks, physics update, contact callbacks), pending
/// starts, frame callbacks, routines and scheduled operations, then destruction and a requested scene
/// load. Physics steps come every Time::fixedDeltaTime of scaled time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that runs the app (components reach it through their object as well).
    static Engine& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    /// Registers the builder of a scene under its build index.
    void addScene(int index, SceneBuilder builder);
    /// Requests a scene; the load happens at the end of the current frame.
    void loadScene(int index);
    /// Loads a scene at once: for starting the app, outside frames.
    void loadSceneNow(int index);
    /// Build index of the scene that is loaded, -1 before the first.
    int sceneIndex() const { return sceneIndex_; }

    /// A new, empty object (a root, or a child of parent) of the current scene.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// Builds a template's tree with its root at a world position.
    GameObject& instantiate(const Template& recipe, Vec3 position, GameObject* parent = nullptr);
    /// Destroys an object and its descendants at the end of the frame.
    void destroy(GameObject& object);

    /// An active object with that tag, or none.
    GameObject* findWithTag(std::string_view tag) const;
    /// The same, comparing ids: for tags declared as constants.
    GameObject* findWithTag(const Tag& tag) const;
    /// Every active object with that tag.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(const Tag& tag) const;
    /// An active object with that name, or none.
    GameObject* find(std::string_view name) const;
    /// An object with that name, active or not, or none.
    GameObject* findAny(std::string_view name) const;
    /// The object with that serial (GameObject::serial), active or not, or none once it is gone: a
    /// hold on an object that cannot mistake a newer one at the same address for it.
    GameObject* findBySerial(uint64_t serial) const;
    /// Every active object with one of the tags, in creation order (the order of objects()), into
    /// `out`, which is cleared first: for searches every frame, with storage the caller keeps.
    void collectWithTags(std::initializer_list<Tag> tags, std::vector<GameObject*>& out) const;
    int countWithTag(std::string_view tag) const;
    int countWithTag(const Tag& tag) const;
    /// The first live component of type T on an active object (survivors included), or none.
    template <class T> T* findComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && c->object_->activeInHierarchy() && !c->object_->destroyed())
                return t;
        return nullptr;
    }

    /// Every object of the scene and of the survivors, in creation order (destroyed ones until the
    /// frame ends).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Calls fn for every live component of type T on an active object, in creation order.
    template <class T, class F> void forEachComponent(F&& fn) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && callable(*c)) fn(*t);
    }

    /// Runs one frame of realSeconds.
    void frame(float realSeconds);
    /// How much of the next physics step has already elapsed, 0 to 1: what drawing eases bodies by.
    float stepFraction() const;

    /// Buttons that can be pressed, topmost first, whether or not something lies over them.
    std::vector<Button*> pressableButtons() const;
    /// The interface's objects in drawing order, back to front: canvases by sortOrder (ties in creation
    /// order), each canvas's objects parents first, a nested canvas drawn as a canvas of its own.
    std::vector<const GameObject*> interfaceInDrawingOrder() const;
    /// Where a tap at a screen point goes: the topmost element under it, in drawing order across canvases
    /// and within them, and the button it presses, if any.
    TapTarget tapTargetAt(Vec2 screen) const;
    /// What the keys, the pad and the window's focus press on the interface.
    const Controls& controls() const { return controls_; }

    /// The trigger physics of the scene (bodies and colliders join it themselves).
    PhysicsWorld& physics() { return *physics_; }
    /// The routines and scheduled operations, to look at: components start and stop their own.
    const Scheduler& scheduler() const { return scheduler_; }
    size_t objectCount() const { return objects_.size(); }
    size_t componentCount() const { return components_.size(); }

private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component& component);
    /// Moves an object from its old tag's list in the tag index to its new tag's.
    void retag(GameObject& object, const Tag& before);
    std::vector<GameObject*>& taggedWith(const Tag& tag);
    const std::vector<GameObject*>* taggedWith(const Tag& tag) const;
    void activate(Component& component);
    void deactivate(Component& component);
    void materialize(size_t firstNewObject);
    void runPendingStarts();
    void runStep();
    void runUpdates();
    void processTaps();
    void takeTouch(const Touch& touch);
    void endTouch(const Touch& touch, std::vector<Button*>& clicked);
    void releaseVanishedElements();
    void destroyPending();
    void unloadScene();
    static bool callable(const Component& component);

    static inline Engine* current_ = nullptr;

    std::map<int, SceneBuilder> scenes_;
    int sceneIndex_ = -1;
    int requestedScene_ = -1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    /// Every object by its tag's id, each list in creation order (as objects_ is), destroyed ones
    /// until the frame ends: the per-frame searches by tag look at their own tag's objects only.
    std::vector<std::vector<GameObject*>> tagged_;
    uint64_t nextSerial_ = 0;
    std::vector<Component*> components_;
    /// The components with an update, and those with a fixedUpdate, that the frame goes through.
    CallbackList updating_{&Component::hasUpdate_, &Component::update};
    CallbackList stepping_{&Component::hasFixedUpdate_, &Component::fixedUpdate};
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> pendingDestroy_;
    /// A finger that came down on the interface, what it came down on, and the button it holds, if any.
    struct Held {
        int fingerId;
        const GameObject* element;
        Button* button;
    };
    std::vector<Held> held_;
    std::unique_ptr<PhysicsWorld> physics_;
    Scheduler scheduler_;
    Controls controls_;
    uint64_t nextOrder_ = 0;
    int batchDepth_ = 0;
    bool inStep_ = false;
    double accumulator_ = 0;
    /// The last frames' scaled durations, for the smoothed frame time.
    float smoothing_[8] = {};
};

} // namespace engine

#pragma once
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Engine;

/// Names a component class for operations addressed as `Class.operation` and for fields.
#define ENGINE_COMPONENT(Name) ENGINE_COMPONENT_NAMED(#Name)
/// The same, with the name as an expression: for class templates whose instances carry their own.
#define ENGINE_COMPONENT_NAMED(nameExpression)                                                                         \
    static constexpr const char* kTypeName = nameExpression;                                                           \
    const char* typeName() const override { return kTypeName; }

/// Identifies one started routine, for stopping it alone.
using RoutineId = uint64_t;

/// Behaviour attached to one scene object. The engine calls, in this order of a life:
/// awake (created, or first activation of an inactive object), onEnable (each activation),
/// onStart (once, before the first step or frame callback), then fixedUpdate on every physics step,
/// update every frame and the trigger callbacks; onDisable on deactivation, onDestroy at the end of
/// the frame in which its object was destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The class name, as scripts and buttons address it.
    virtual const char* typeName() const = 0;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    /// Once per frame. A class without its own is not called again after the first time: an override
    /// must not call this one.
    virtual void update() { hasUpdate_ = false; }
    /// On every physics step; as with update, the engine stops calling a class that has none.
    virtual void fixedUpdate() { hasFixedUpdate_ = false; }
    /// Another collider began to overlap one of this object's colliders (or a child's, for a body).
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    /// An overlap ended: the colliders parted, or one was deactivated or destroyed.
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// The object this component belongs to.
    GameObject& gameObject() const { return *object_; }
    /// The engine that runs this component's object.
    Engine& engine() const;
    /// Between its onEnable and its onDisable: the object is active and the component takes part.
    bool isEnabled() const { return enabled_; }

    /// Starts a routine; does nothing (and drops it) when the object is not active in the scene.
    RoutineId startRoutine(Routine routine);
    /// Ends every routine this component started; operations scheduled by name go on.
    void stopAllRoutines();
    /// Ends one routine, if it is still running.
    void stopRoutine(RoutineId id);
    /// Runs the operation of that name once after delaySeconds of scaled time. A name the class does
    /// not expose is reported to NameCheck at once, here, rather than doing nothing when it comes due.
    void invoke(std::string_view operation, float delaySeconds);
    /// Cancels every pending invoke of that operation on this component; an unknown name is reported.
    void cancelInvoke(std::string_view operation);
    /// Whether an invoke of that operation is pending; an unknown name is reported.
    bool isInvoking(std::string_view operation) const;

    /// Runs the operation of that name; false when the class has none. It asks rather than insists:
    /// callers that take names from outside (scripts) check the answer themselves.
    bool call(std::string_view operation);
    /// Runs the text-taking operation of that name (messages such as ad events).
    bool call(std::string_view operation, const std::string& argument);
    /// Whether the class exposes a parameterless operation of that name.
    bool hasOperation(std::string_view operation) const;

protected:
    /// Makes a parameterless operation callable by name (buttons, invokes, scripts).
    template <class C> void expose(std::string name, void (C::*fn)()) {
        C* self = static_cast<C*>(this);
        operations_.push_back({std::move(name), [self, fn] { (self->*fn)(); }, {}});
    }
    /// Makes an operation taking one text callable by name.
    template <class C> void expose(std::string name, void (C::*fn)(const std::string&)) {
        C* self = static_cast<C*>(this);
        operations_.push_back({std::move(name), {}, [self, fn](const std::string& s) { (self->*fn)(s); }});
    }

private:
    friend class CallbackList;
    friend class GameObject;
    friend class Engine;

    struct Operation {
        std::string name;
        std::function<void()> plain;
        std::function<void(const std::string&)> withText;
    };
    const Operation* findOperation(std::string_view name) const;
    /// Whether the class exposes that parameterless operation; reports it to NameCheck when not.
    bool knowsOperation(std::string_view operation, std::string_view use) const;

    GameObject* object_ = nullptr;
    uint64_t order_ = 0;
    bool awoken_ = false;
    bool enabled_ = false; ///< between its onEnable and its onDisable
    bool started_ = false;
    bool hasUpdate_ = true;      ///< false once the empty update above has run
    bool hasFixedUpdate_ = true; ///< false once the empty fixedUpdate above has run
    std::vector<Operation> operations_;
};

} // namespace engine

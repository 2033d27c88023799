#pragma once
#include "platform/Component.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// Bool and trigger parameters by name. The animations they drive are scene content: a scene sets
/// `animate`, which runs every frame and may move child transforms or change what is drawn. The game
/// only writes parameters; it reads no animation state back.
class Animator : public Component {
public:
    ENGINE_COMPONENT(Animator)

    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const {
        const auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    /// Sets a trigger; it stays set until the animation consumes it.
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool isTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    /// For animations: takes a set trigger, returning whether it was set.
    bool consumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

    /// The scene's animation, called every frame with the frame's scaled duration.
    std::function<void(Animator&, float)> animate;

    void update() override;

private:
    std::unordered_map<std::string, bool> bools_;
    std::unordered_set<std::string> triggers_;
};

/// For animations that start afresh whenever their object is shown again: whether the animation also
/// ran in the previous frame. Notes the current frame in lastFrame; start it below -1.
bool resumed(long long& lastFrame);
/// The seconds an animation has run since its object was last shown: from 0 again each time it is.
struct ShownClock {
    long long lastFrame = -2;
    float seconds = 0;
    /// Moves on by dt, from 0 when the animation did not run last frame; the seconds so far.
    float advance(float dt);
};
/// Eases u in and out (smoothstep), u held to 0..1 first.
float smooth(float u);

} // namespace engine

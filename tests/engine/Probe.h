/*
 * Turns engine callbacks into lines of the form label:event, for instance ball:enter wall, and
 * appends them to a journal that the test owns. The callbacks go through one filter, where the
 * mode decides what is kept. Probes may share a journal, whose order is then the order of the
 * calls.
 */
#pragma once
// A component that writes down what the engine calls, for tests of the engine's order of things.
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <string>
#include <vector>

namespace enginetest {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
public:
    ENGINE_COMPONENT(Probe)

    enum Mode { Everything, Lifecycle, ContactsOnly };

    Probe(Journal& journal, std::string label, Mode mode = Everything)
        : journal_(journal), label_(std::move(label)), mode_(mode) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("step"); }
    void onTriggerEnter(engine::GameObject& other) override { note("enter " + other.name()); }
    void onTriggerExit(engine::GameObject& other) override { note("exit " + other.name()); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& what) {
        const bool contact = what.starts_with("enter") || what.starts_with("exit");
        // Lifecycle drops only the two repeating lines; contacts still pass.
        if (mode_ == Lifecycle && (what == "update" || what == "step")) return;
        if (mode_ == ContactsOnly && !contact) return;
        journal_.push_back(label_ + ":" + what);
    }

    // Held by reference, so the journal must outlive the probe, up to its last onDestroy.
    Journal& journal_;
    std::string label_;
    Mode mode_;
};

} // namespace enginetest

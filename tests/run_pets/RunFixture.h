#pragma once
// A small run scene in code: camera, progress state, canvas and the reaper with its seven scythes.
#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "run/Pets.h"
#include "run/RunnerController.h"
#include "run/Zize.h"
#include "support/TestReset.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class RunFixture : public EngineTest {
protected:
    RunFixture() {
        RunnerController::resetClassFields();
        Cerberus::Fetch = false;
        Cerberus::CanMove = true;
        DullahanHead::slowTime = false;

        engine::GameObject& camera = e.create("camera");
        camera.localPosition = {0, 0, -10};
        camera.add<engine::Camera>();

        progress = &e.create("progress").add<GameController>();
        progress->scythe1E = true;

        canvas = &e.create("canvas");
        canvas->setTag("Canvas");
    }

    /// The reaper at the origin; call after setting the progress flags it reads at start.
    Zize& makeReaper() {
        reaper = &e.create("reaper");
        reaper->setTag("Player");
        body = &reaper->add<engine::Body>();
        reaper->add<engine::Collider>(0.5f);
        zize = &reaper->add<Zize>();
        zize->anim = &reaper->add<engine::Animator>();
        for (int n = 1; n <= 7; ++n)
            zize->scythe.push_back(&e.create("scythe" + std::to_string(n), reaper));
        return *zize;
    }

    /// A plain object with a trigger circle, tagged as a drifting run object would be.
    engine::GameObject& makeTagged(const std::string& tag, engine::Vec3 at, float radius = 0.1f) {
        engine::GameObject& object = e.create(tag);
        object.setTag(tag);
        object.localPosition = at;
        object.add<engine::Collider>(radius);
        return object;
    }

    void hold(engine::Vec2 world) { engine::Input::touchDown(0, screenOf(world)); }
    void lift(engine::Vec2 world) { engine::Input::touchUp(0, screenOf(world)); }
    /// The system takes the touch away (a call, a gesture of the system) instead of the finger lifting.
    void cancel() { engine::Input::touchCancel(0); }

    /// Runs frames until n more physics steps have run (at a time scale of 0.1 or more).
    void steps(int n) {
        const long long target = engine::Time::stepCount + n;
        framesUntil([&] { return engine::Time::stepCount >= target; }, 10 * n + 60);
    }
    /// Runs frames until the given scaled time has passed (at a time scale of 0.1 or more).
    void scaledSeconds(double seconds) {
        const double end = engine::Time::time + seconds;
        framesUntil([&] { return engine::Time::time >= end - 1e-6; }, int(10 * seconds / kFrame) + 60);
    }
    /// Runs frames until done holds, at most limit of them; a stalled game fails the test instead of
    /// hanging it. Returns whether done holds.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            e.frame(kFrame);
        if (done()) return true;
        ADD_FAILURE() << "still waiting after " << limit << " frames";
        return false;
    }

    engine::Engine e;
    GameController* progress = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* reaper = nullptr;
    engine::Body* body = nullptr;
    Zize* zize = nullptr;

private:
    static engine::Vec2 screenOf(engine::Vec2 world) { return engine::Camera::main()->worldToScreen(world); }
};

} // namespace runtest

// One frame of a busy run: 300 active objects with a frame callback, 300 drifting bodies with trigger
// colliders in wave formation (a grid 1.2 units apart, as waves place souls) that keep crossing a
// row of static zones, and 50 routines waiting.
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Drifter : public Component {
public:
    ENGINE_COMPONENT(Drifter)
    void update() override { ++frames; }
    void fixedUpdate() override {
        // Wrap around so the bodies keep crossing the zones, as souls cross the screen.
        GameObject& o = gameObject();
        if (o.localPosition.x < -18) o.localPosition.x += 36;
    }
    int frames = 0;
};

class Waiter : public Component {
public:
    ENGINE_COMPONENT(Waiter)
    void onStart() override { startRoutine(loop()); }
    Routine loop() {
        for (;;)
            co_await WaitSeconds{0.25f};
    }
};

void busyFrame(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < 300; ++i) {
        GameObject& o = e.create("soul");
        o.localPosition = {-18 + 1.2f * float(i / 10), 1.2f * float(i % 10) - 6, 0};
        o.add<Drifter>();
        o.add<Body>().velocity = {-14, 0};
        o.add<Collider>(0.3f);
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& zone = e.create("zone");
        zone.localPosition = {-15 + 6 * float(i), 0, 0};
        zone.add<Collider>(Vec2{0.5f, 12});
    }
    for (int i = 0; i < 50; ++i)
        e.create("waiter").add<Waiter>();
    for (int i = 0; i < 120; ++i)
        e.frame(1.0f / 60.0f);

    for (auto _ : state)
        e.frame(1.0f / 60.0f);
    state.counters["objects"] = double(e.objectCount());
}
BENCHMARK(busyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

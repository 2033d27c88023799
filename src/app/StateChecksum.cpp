/*
 * Boils the game's state down to 32 bits by feeding the scene, clock, progress, run fields and
 * object positions into one running hash. Every byte is mixed with the result of those before it,
 * so the order and choice of values are part of the checksum: changing either makes existing
 * recordings seem to depart.
 */
#include "app/StateChecksum.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "progress/SaveStream.h"
#include "progress/SavedFields.h"
#include "run/RunnerController.h"

#include <bit>
#include <vector>

namespace app {
namespace {

/// FNV-1a over 64 bits, folded to 32 at the end.
class Hash {
public:
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
    }
    // Hashes the raw bytes, so T should hold no padding or pointers; 0.0f and -0.0f count as
    // different.
    template <class T> void value(const T& v) { bytes(&v, sizeof v); }
    // Mixes the upper half into the lower: 0x0000000100000003 gives 1 ^ 3 = 2.
    uint32_t folded() const { return uint32_t(h_ ^ (h_ >> 32)); }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

void hashProgress(Hash& hash) {
    const GameController* game = GameController::Instance;
    if (!game) return;
    static std::vector<uint8_t> stream;
    PlayerData record;
    copySavedFields(*game, record);
    writeStream(record, stream);
    hash.bytes(stream.data(), stream.size());
}

void hashRun(Hash& hash, const engine::Engine& engine) {
#define DUSKVALE_HASH_FIELD(type, name, first) hash.value(RunnerController::name);
    DUSKVALE_RUNNER_CLASS_FIELDS(DUSKVALE_HASH_FIELD)
#undef DUSKVALE_HASH_FIELD
    // The run's difficulty climbs in its controller's own tuning fields.
    const RunnerController* controller = engine.findComponent<RunnerController>();
    // The class-wide fields above are hashed even in a scene without a controller; only the tuning
    // needs one.
    if (!controller) return;
#define DUSKVALE_HASH_TUNING(type, name, first) hash.value(controller->name);
    DUSKVALE_RUNNER_TUNING_FIELDS(DUSKVALE_HASH_TUNING)
#undef DUSKVALE_HASH_TUNING
}

void hashObjects(Hash& hash, const engine::Engine& engine) {
    for (const auto& object : engine.objects()) {
        // Skipped objects add nothing to the hash; the others count by x and y alone, in the
        // engine's order.
        if (!object->activeInHierarchy() || object->destroyed()) continue;
        const engine::Vec3 at = object->position();
        hash.value(at.x);
        hash.value(at.y);
    }
}

} // namespace

uint32_t stateChecksum(const engine::Engine& engine) {
    Hash hash;
    hash.value(engine.sceneIndex());
    hash.value(engine::Time::time);
    hash.value(engine::Time::timeScale);
    hashProgress(hash);
    hashRun(hash, engine);
    hashObjects(hash, engine);
    return hash.folded();
}

} // namespace app

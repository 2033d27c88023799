// The hub saves on every 20 ms physics step, so one save must stay far below a step: it only hands the
// record to the writer thread (target 10 us, changed or not). The durable write itself, on that thread,
// is timed apart: it waits for the disk twice. The one load at start-up should not be noticed (target 50 us).
#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/SaveStream.h"
#include "progress/SaveSystem.h"
#include "support/BenchDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

PlayerData sampleRecord() {
    PlayerData record;
    record.coins = 12345;
    record.music = true;
    record.record = 4567.25f;
    record.skin1E = record.scythe1E = record.pet1E = record.theme1E = record.furniture1E = true;
    record.LifetimeDistance = 987654.5f;
    record.CompletedTutorial = true;
    return record;
}

void SaveGame(benchmark::State& state) {
    BenchDirectory directory;
    PlayerData record = sampleRecord();
    for (auto _ : state) {
        ++record.coins;
        SaveSystem::SaveGame(record);
    }
    SaveSystem::waitForWrites();
}
BENCHMARK(SaveGame)->Unit(benchmark::kMicrosecond);

// What the writer thread spends on one save: scratch file, its flush, the rename, the folder's flush.
void SaveGameWritten(benchmark::State& state) {
    BenchDirectory directory;
    PlayerData record = sampleRecord();
    for (auto _ : state) {
        ++record.coins;
        SaveSystem::SaveGame(record);
        SaveSystem::waitForWrites();
    }
}
BENCHMARK(SaveGameWritten)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A hub standing still: the same record every step, found equal to the last one written.
void SaveGameUnchanged(benchmark::State& state) {
    BenchDirectory directory;
    const PlayerData record = sampleRecord();
    SaveSystem::SaveGame(record);
    for (auto _ : state)
        SaveSystem::SaveGame(record);
}
BENCHMARK(SaveGameUnchanged)->Unit(benchmark::kMicrosecond);

void LoadPlayer(benchmark::State& state) {
    BenchDirectory directory;
    SaveSystem::SaveGame(sampleRecord());
    SaveSystem::waitForWrites();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSystem::LoadPlayer());
}
BENCHMARK(LoadPlayer)->Unit(benchmark::kMicrosecond);

// The stream alone, without the file system, shows how much of a save is ours and how much the kernel's.
void WriteStream(benchmark::State& state) {
    std::vector<uint8_t> buffer;
    PlayerData record = sampleRecord();
    for (auto _ : state) {
        ++record.coins;
        writeStream(record, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(WriteStream)->Unit(benchmark::kMicrosecond);

void ReadStream(benchmark::State& state) {
    const std::vector<uint8_t> stream = writeStream(sampleRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(readStream(stream));
}
BENCHMARK(ReadStream)->Unit(benchmark::kMicrosecond);

} // namespace

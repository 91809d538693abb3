// Times the progress file's save and load (a record of all seven themes) and one settings set
// with its commit, on the real file system of a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/progress/serializer.h"
#include "core/progress/user_data.h"
#include "platform/store/settings_store.h"
#include "support/benchmark_program.h"
#include "support/scratch_folder.h"
#include "support/timing.h"

namespace {

std::string ProgressPath() {
    return (bench_support::ScratchFolder() / "UserData.dat").string();
}

// Theme number n, counted from zero, gets levels 0 to n, so KidsRoom has one entry, Beach two and
// Yard three. The modulo starts again at one entry once a theme has kLevelsPerTheme of them.
core::UserData SevenThemes() {
    core::UserData data;
    int level = 0;
    for (const char* theme : {"KidsRoom", "Beach", "Yard", "Streets", "Home", "Farm", "Park"}) {
        for (int i = 0; i <= level; ++i) data.unlockedLevels[theme][i] = 1;
        level = (level + 1) % core::UserData::kLevelsPerTheme;
    }
    return data;
}

platform::SettingsStore& Store() {
    // Built on the first call and then reused, so only the first SetOnce pays for opening the
    // store.
    static platform::SettingsStore store(bench_support::ScratchFolder());
    return store;
}

// Building the record is part of the measured time.
void SaveOnce() {
    core::Serializer::Save(ProgressPath(), SevenThemes());
}

void LoadOnce() {
    auto record = core::Serializer::Load<core::UserData>(ProgressPath());
    // Stopping the program keeps a failed or partial load from being timed as a fast one.
    if (!record || record->unlockedLevels.size() != 7) std::abort();
    benchmark::DoNotOptimize(record);
}

void SetOnce() {
    // Counts on through the benchmark and the later samples in main, so each set stores a
    // different value from the last.
    static std::int32_t coins = 0;
    Store().SetInt("CoinCount", ++coins);
}

void BM_ProgressSave(benchmark::State& state) {
    for (auto _ : state) SaveOnce();
}
void BM_ProgressLoad(benchmark::State& state) {
    SaveOnce();
    for (auto _ : state) LoadOnce();
}
void BM_SettingsSet(benchmark::State& state) {
    for (auto _ : state) SetOnce();
}
BENCHMARK(BM_ProgressSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsSet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench_support::RunBenchmarks(argc, argv);

    // A benchmark filter can skip both progress benchmarks, and LoadOnce needs a file to read.
    SaveOnce();
    const double load = bench_support::MedianMsOf(301, LoadOnce);
    const double save = bench_support::MedianMsOf(301, SaveOnce);
    const double set = bench_support::MedianMsOf(301, SetOnce);
    bench_support::PrintFigure("progress_load_ms", load, 4);
    bench_support::PrintFigure("progress_save_ms", save, 4);
    bench_support::PrintFigure("settings_set_ms", set, 4);
    return 0;
}

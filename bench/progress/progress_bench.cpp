// Times the progress file's save and load (a record of all seven themes) and one settings set
// with its commit, on the real file system of a temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/progress/serializer.h"
#include "core/progress/user_data.h"
#include "platform/store/settings_store.h"

namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hillhop-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTempFolder();
    return folder;
}

std::string ProgressPath() {
    return (Folder() / "UserData.dat").string();
}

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
    static platform::SettingsStore store(Folder());
    return store;
}

void SaveOnce() {
    core::Serializer::Save(ProgressPath(), SevenThemes());
}

void LoadOnce() {
    auto record = core::Serializer::Load<core::UserData>(ProgressPath());
    if (!record || record->unlockedLevels.size() != 7) std::abort();
    benchmark::DoNotOptimize(record);
}

void SetOnce() {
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

// The median of single calls, in milliseconds: one slow disk flush should not move the figure.
double MedianMs(const std::function<void()>& operation, int runs) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    SaveOnce();
    const double load = MedianMs(LoadOnce, 301);
    const double save = MedianMs(SaveOnce, 301);
    const double set = MedianMs(SetOnce, 301);
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    std::printf("FIGURE progress_load_ms %.4f\n", load);
    std::printf("FIGURE progress_save_ms %.4f\n", save);
    std::printf("FIGURE settings_set_ms %.4f\n", set);
    return 0;
}

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace {

// A component with a little arithmetic per frame and a routine waiting on seconds.
class Ticker : public platform::Component {
public:
    void Start() override { StartRoutine(Wait()); }
    void Update() override { phase_ = phase_ * 0.999f + engine().time().deltaTime(); }

private:
    platform::Routine Wait() {
        for (;;) co_await platform::Seconds(1.5);
    }
    float phase_ = 0;
};

std::filesystem::path TempData() {
    auto path = std::filesystem::temp_directory_path() / "hillhop-bench-core";
    std::filesystem::create_directories(path);
    return path;
}

void BM_Frame1000Objects(benchmark::State& state) {
    platform::Engine engine(platform::EngineConfig{TempData(), {}, 1});
    for (int i = 0; i < 1000; ++i) engine.CreateObject("Ticker").AddComponent<Ticker>();
    engine.RunFrame(1.0f / 60);
    for (auto _ : state) engine.RunFrame(1.0f / 60);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMillisecond);

double MedianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double TimeFrame1000Ms() {
    platform::Engine engine(platform::EngineConfig{TempData(), {}, 1});
    for (int i = 0; i < 1000; ++i) engine.CreateObject("Ticker").AddComponent<Ticker>();
    engine.RunFrame(1.0f / 60);
    std::vector<double> samples;
    for (int i = 0; i < 2000; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(1.0f / 60);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return MedianMs(samples);
}

double TimeHeadlessStartMs() {
    const std::string command = std::string(HILLHOP_EXECUTABLE) + " --headless --scene Empty --frames 1 --data-dir " +
                                TempData().string() + " >/dev/null 2>&1";
    std::vector<double> samples;
    for (int i = 0; i < 15; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) return -1;
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return MedianMs(samples);
}

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("FIGURE core_frame_1000_ms %.4f\n", TimeFrame1000Ms());
    std::printf("FIGURE headless_start_ms %.2f\n", TimeHeadlessStartMs());
    return 0;
}

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/motion/particle_system.h"
#include "platform/motion/tween.h"
#include "platform/scene/engine.h"

namespace {

std::filesystem::path TempData() {
    auto path = std::filesystem::temp_directory_path() / "hillhop-bench-motion";
    std::filesystem::create_directories(path);
    return path;
}

// 500 tweens that outlast the measurement (moves, scales and colours mixed) and 20 particle systems
// kept full at 200 particles each, nothing drawn.
std::unique_ptr<platform::Engine> BusyEngine() {
    auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{TempData(), {}, 1});
    platform::Tweens::Install(*engine);
    platform::Particles::Install(*engine);
    for (int i = 0; i < 500; ++i) {
        auto& o = engine->CreateObject("Tweened");
        if (i % 2 == 0) {
            platform::Tween::Move(o, {100, 50, 0}, 1e5f).SetEase(platform::Ease::OutQuart);
        } else {
            platform::Tween::Scale(o, {3, 3, 1}, 1e5f).SetEase(platform::Ease::OutExpo);
        }
    }
    engine->BeginBuild();
    for (int i = 0; i < 20; ++i) {
        auto& p = engine->CreateObject("Sparks").AddComponent<platform::ParticleSystem>();
        p.maxParticles = 200;
        p.emissionRate = 400;
        p.minLifetime = p.maxLifetime = 1e4f;
        p.gravity = {0, -9.8f};
        p.sizeAtEnd = 0.5f;
        p.endColor = platform::Color{1, 1, 1, 0};
    }
    engine->EndBuild();
    for (int i = 0; i < 60; ++i) engine->RunFrame(1.0f / 60);  // fill every system
    return engine;
}

void BM_MotionFrame(benchmark::State& state) {
    auto engine = BusyEngine();
    for (auto _ : state) engine->RunFrame(1.0f / 60);
}
BENCHMARK(BM_MotionFrame)->Unit(benchmark::kMillisecond);

double MotionFrameMs() {
    auto engine = BusyEngine();
    std::vector<double> samples;
    for (int i = 0; i < 2000; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine->RunFrame(1.0f / 60);
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("FIGURE motion_frame_ms %.4f\n", MotionFrameMs());
    return 0;
}

/*
 * Times one frame of an engine loaded with running tweens and full particle systems. The
 * registered benchmark and the printed figure each build their own engine, so frames run by one do
 * not age the other's load.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/base/log.h"
#include "platform/motion/particle_system.h"
#include "platform/motion/tween.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/scratch_folder.h"
#include "support/timing.h"

namespace {

// 500 tweens that outlast the measurement (moves, scales and colours mixed) and 20 particle systems
// kept full at 200 particles each, nothing drawn.
std::unique_ptr<platform::Engine> BusyEngine() {
    auto engine =
        std::make_unique<platform::Engine>(platform::EngineConfig{bench_support::ScratchFolder(), {}, 1});
    // Both systems are installed before any object uses them.
    platform::Tweens::Install(*engine);
    platform::Particles::Install(*engine);
    // Even indices move and odd ones scale, 250 of each; 1e5 s is six million frames at 1/60 s.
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
        // At 400 particles a second the cap of 200 is reached in 0.5 s, about 30 frames, so the 60
        // warm-up frames below suffice. The 1e4 s lifetime far exceeds the 2000 measured frames,
        // about 33 s.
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
    return bench_support::MedianMsOf(2000, [&engine] { engine->RunFrame(1.0f / 60); });
}

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::RunBenchmarks(argc, argv);
    bench_support::PrintFigure("motion_frame_ms", MotionFrameMs(), 4);
    return 0;
}

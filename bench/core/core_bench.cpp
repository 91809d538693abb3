/*
 * Measures the engine's bare per-frame cost with 1000 scripted objects, and the time a whole
 * headless process takes to start and exit. The registered benchmark only reports through the
 * benchmark library; the printed figures come from separate runs afterwards, each with its own
 * engine or child process.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/scratch_folder.h"
#include "support/timing.h"

namespace {

// A component with a little arithmetic per frame and a routine waiting on seconds.
class Ticker : public platform::Component {
  public:
    void Start() override { StartRoutine(Wait()); }
    // The decay keeps the value bounded: at 1/60 s a frame it levels off near (1/60) / 0.001 =
    // 16.7.
    void Update() override { phase_ = phase_ * 0.999f + engine().time().deltaTime(); }

  private:
    platform::Routine Wait() {
        for (;;) co_await platform::Seconds(1.5);
    }
    float phase_ = 0;
};

void BM_Frame1000Objects(benchmark::State& state) {
    platform::Engine engine(platform::EngineConfig{bench_support::ScratchFolder(), {}, 1});
    for (int i = 0; i < 1000; ++i) engine.CreateObject("Ticker").AddComponent<Ticker>();
    // This frame is run untimed to keep the new objects' first-frame work out of the samples.
    engine.RunFrame(1.0f / 60);
    for (auto _ : state) engine.RunFrame(1.0f / 60);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMillisecond);

double TimeFrame1000Ms() {
    platform::Engine engine(platform::EngineConfig{bench_support::ScratchFolder(), {}, 1});
    for (int i = 0; i < 1000; ++i) engine.CreateObject("Ticker").AddComponent<Ticker>();
    engine.RunFrame(1.0f / 60);
    return bench_support::MedianMsOf(2000, [&engine] { engine.RunFrame(1.0f / 60); });
}

double TimeHeadlessStartMs() {
    const std::string command = std::string(HILLHOP_EXECUTABLE) +
                                " --headless --scene Empty --frames 1 --data-dir " +
                                bench_support::ScratchFolder().string() + " >/dev/null 2>&1";
    // One failed run latches the flag, and the short circuit then skips further launches; the
    // median is discarded for -1.
    bool failed = false;
    const double ms =
        bench_support::MedianMsOf(15, [&] { failed = failed || std::system(command.c_str()) != 0; });
    return failed ? -1 : ms;
}

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::RunBenchmarks(argc, argv);
    bench_support::PrintFigure("core_frame_1000_ms", TimeFrame1000Ms(), 4);
    bench_support::PrintFigure("headless_start_ms", TimeHeadlessStartMs(), 2);
    return 0;
}

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/benchmark_program.h"
#include "support/scratch_folder.h"
#include "support/timing.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kSettleTime = std::chrono::milliseconds(1500);  // loading and the menu's opening moves
constexpr auto kMeasuredTime = std::chrono::seconds(5);

// User plus system CPU seconds a running process has used, from /proc/<pid>/stat; negative when it
// cannot be read.
double CpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields counted below start after its closing parenthesis.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The real executable with a window on the main menu, through a video driver that needs no display:
// "dummy" gives the window SDL's software renderer; "offscreen" offers GL through EGL, which without
// a GPU is Mesa's llvmpipe, drawing on the CPU.
pid_t StartGame(const char* videoDriver, const fs::path& dataDir) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    const std::string data = dataDir.string();
    execl(HILLHOP_EXECUTABLE, HILLHOP_EXECUTABLE, "--scene", "MainMenu", "--audio", "silent", "--data-dir",
          data.c_str(), static_cast<char*>(nullptr));
    std::perror("cannot start " HILLHOP_EXECUTABLE);
    _exit(127);
}

constexpr const char* kDrivers[] = {"dummy", "offscreen"};
double idleCpuPercent[2] = {-1, -1};

void IdleMenuCpu(benchmark::State& state) {
    const auto driver = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kDrivers[driver]);
    const fs::path dataDir = bench_support::FreshFolder("data");
    for (auto _ : state) {
        const pid_t pid = StartGame(kDrivers[driver], dataDir);
        std::this_thread::sleep_for(kSettleTime);
        const double before = CpuSeconds(pid);
        const auto start = bench_support::Clock::now();
        std::this_thread::sleep_for(kMeasuredTime);
        const double after = CpuSeconds(pid);
        const double wall = bench_support::MsSince(start) / 1000;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the game stopped before it was measured");
            break;
        }
        idleCpuPercent[driver] = 100 * (after - before) / wall;
        state.counters["cpu_pct"] = idleCpuPercent[driver];
    }
}
BENCHMARK(IdleMenuCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bench_support::RunBenchmarks(argc, argv);
    bench_support::PrintFigure("idle_menu_cpu_pct", idleCpuPercent[0], 1);  // SDL_VIDEODRIVER=dummy
    bench_support::PrintFigure("idle_menu_cpu_pct_offscreen", idleCpuPercent[1], 1);
    return idleCpuPercent[0] < 0 || idleCpuPercent[1] < 0 ? 1 : 0;
}

// What a still screen costs: the real executable in a window on a virtual display (Xvfb, where GL
// is Mesa's software driver and the game draws with SDL's software renderer), resting on a screen
// that waits for the child, its CPU read from /proc:
// - idle_menu_cpu_pct: the main menu;
// - idle_memory_cpu_pct: the memory board, waiting for its first touch;
// - window_peak_memory_mb: the most memory the window at the main menu ever held (VmHWM);
// - idle_menu_cpu_pct_offscreen: the main menu through SDL's "offscreen" video driver, whose GL is
//   EGL's (llvmpipe without a GPU), for the other way the driver check can go.
// Each figure is the median of a few runs sharing a data folder, as later starts do. Without Xvfb
// the window figures come from SDL's "dummy" video driver instead (said in a comment line).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/benchmark_program.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"
#include "support/timing.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 3;
// Loading, the first launch's rasterising, the screens' opening moves (the memory board deals).
constexpr auto kSettleTime = std::chrono::seconds(4);
constexpr auto kMeasuredTime = std::chrono::seconds(8);

// CPU seconds the threads of a running process have run, from each thread's schedstat (nanoseconds,
// where /proc/<pid>/stat counts in ticks of 10 ms, too coarse for a tenth of a percent); negative when
// the process is gone. Threads that end between two readings are missed: a resting game has none.
double CpuSeconds(pid_t pid) {
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double seconds = 0;
    bool any = false;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            seconds += static_cast<double>(nanoseconds) / 1e9;
            any = true;
        }
    }
    return any ? seconds : -1;
}

// A "VmHWM:" style line of /proc/<pid>/status in megabytes; negative when unreadable.
double StatusMb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return -1;
}

std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

// A virtual display of its own for the program's runs, on a free display number.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        const auto xvfb = FindProgram("Xvfb");
        if (!xvfb) return;
        int numberPipe[2];
        if (pipe(numberPipe) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(numberPipe[0]);
            const std::string fd = std::to_string(numberPipe[1]);
            execl(xvfb->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        // ":" and the number Xvfb writes after it, less its newline.
        char name[16] = {':'};
        const ssize_t got = read(numberPipe[0], name + 1, sizeof name - 1);
        close(numberPipe[0]);
        if (got > 0) name_.assign(name, static_cast<std::size_t>(1 + got - (name[got] == '\n')));
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // ":N", or empty when there is no Xvfb.
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

VirtualDisplay& display() {
    static VirtualDisplay virtualDisplay;
    return virtualDisplay;
}

struct Window {
    const char* videoDriver;  // null: the virtual display's X server
    const char* scene;
};

// The real executable with a window on `window.scene`, silent, on its own data folder.
pid_t StartGame(const Window& window, const fs::path& dataDir) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (window.videoDriver) {
        setenv("SDL_VIDEODRIVER", window.videoDriver, 1);
    } else {
        setenv("DISPLAY", display().name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
    }
    const std::string data = dataDir.string();
    execl(HILLHOP_EXECUTABLE, HILLHOP_EXECUTABLE, "--scene", window.scene, "--audio", "silent", "--size",
          "1280x720", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    std::perror("cannot start " HILLHOP_EXECUTABLE);
    _exit(127);
}

struct Idle {
    std::vector<double> cpuPct, peakMb;
};

// Runs of the game resting on `window.scene`; false when one stopped before it was measured.
bool MeasureIdle(benchmark::State& state, const Window& window, Idle& idle) {
    const fs::path dataDir = bench_support::FreshFolder(std::string("data-") + window.scene);
    for (int run = 0; run < kRuns; ++run) {
        const pid_t pid = StartGame(window, dataDir);
        std::this_thread::sleep_for(kSettleTime);
        const double before = CpuSeconds(pid);
        const auto start = bench_support::Clock::now();
        std::this_thread::sleep_for(kMeasuredTime);
        const double after = CpuSeconds(pid);
        const double wall = bench_support::MsSince(start) / 1000;
        const double peak = StatusMb(pid, "VmHWM");
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the game stopped before it was measured");
            return false;
        }
        idle.cpuPct.push_back(100 * (after - before) / wall);
        idle.peakMb.push_back(peak);
    }
    state.counters["cpu_pct"] = bench_support::Median(idle.cpuPct);
    state.counters["peak_mb"] = bench_support::Median(idle.peakMb);
    return true;
}

const char* WindowDriver() {
    return display().name().empty() ? "dummy" : nullptr;
}

Idle menu, memory, offscreen;

void IdleMainMenu(benchmark::State& state) {
    for (auto _ : state) MeasureIdle(state, {WindowDriver(), "MainMenu"}, menu);
}
BENCHMARK(IdleMainMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void IdleMemoryBoard(benchmark::State& state) {
    for (auto _ : state) MeasureIdle(state, {WindowDriver(), "MemoryScene"}, memory);
}
BENCHMARK(IdleMemoryBoard)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void IdleMainMenuOffscreen(benchmark::State& state) {
    for (auto _ : state) MeasureIdle(state, {"offscreen", "MainMenu"}, offscreen);
}
BENCHMARK(IdleMainMenuOffscreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

double MedianOr(const std::vector<double>& values) {
    return values.empty() ? -1 : bench_support::Median(values);
}

}  // namespace

int main(int argc, char** argv) {
    if (display().name().empty())
        std::printf("# no Xvfb: the window figures come from SDL's dummy video driver\n");
    bench_support::RunBenchmarks(argc, argv);
    bench_support::PrintFigure("idle_menu_cpu_pct", MedianOr(menu.cpuPct), 3);
    bench_support::PrintFigure("idle_memory_cpu_pct", MedianOr(memory.cpuPct), 3);
    bench_support::PrintFigure("window_peak_memory_mb", MedianOr(menu.peakMb), 1);
    if (!menu.peakMb.empty()) std::printf("# first launch: %.1f MB\n", menu.peakMb.front());
    bench_support::PrintFigure("idle_menu_cpu_pct_offscreen", MedianOr(offscreen.cpuPct), 3);
    return menu.cpuPct.empty() || memory.cpuPct.empty() || offscreen.cpuPct.empty() ? 1 : 0;
}

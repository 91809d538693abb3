/*
 * Measures three drawing costs on a headless display: a whole frame with sprites, ground and
 * overlay icons, the first raster of a large SVG, and the same raster read back from disk. Each
 * benchmark first writes the pictures it needs into the scratch assets folder, then builds its own
 * engine over that folder and loads them by name. The samples gather in file-wide vectors, and
 * main prints their medians once the benchmarks have run.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/ground_mesh.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"
#include "support/timing.h"

namespace {

namespace fs = std::filesystem;
using platform::Vector2;
using platform::Vector3;

// The program's own asset and data folders, in the scratch folder.
struct Scratch {
    fs::path root = bench_support::ScratchFolder();
    // Members are initialised before the constructor body, so root is already set when the folders
    // are made.
    Scratch() { fs::create_directories(root / "assets/sprites/Bench"); }
    void Write(const std::string& name, const std::string& svg) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // an engine loads it.
        std::ofstream(root / "assets/sprites/Bench" / (name + ".svg")) << svg;
    }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// A car-like sprite of a few outlined shapes with transparent corners.
std::string CarSvg(int w, int h) {
    // The drawing follows the size given: at 257 × 154 the body is 241 × 94 and the wheels are
    // centred at x 50 and 207, y 124. A height below 60 would give the body a negative height.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\"><rect x=\"8\" y=\"20\" width=\"" + std::to_string(w - 16) +
           "\" height=\"" + std::to_string(h - 60) +
           "\" rx=\"18\" fill=\"#e04848\" stroke=\"#2b2b3a\" stroke-width=\"5\"/>"
           "<circle cx=\"50\" cy=\"" +
           std::to_string(h - 30) +
           "\" r=\"26\" fill=\"#3b3b4d\"/>"
           "<circle cx=\"" +
           std::to_string(w - 50) + "\" cy=\"" + std::to_string(h - 30) +
           "\" r=\"26\" fill=\"#3b3b4d\"/><path d=\"M60 20 L90 0 L150 0 L180 20 Z\" fill=\"#9ad0f5\"/></svg>";
}

// An opaque ground pattern, as fills are.
std::string FillSvg() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\"><rect width=\"200\" "
           "height=\"200\" "
           "fill=\"#8a5a3c\"/><circle cx=\"50\" cy=\"60\" r=\"14\" fill=\"#a06d4b\"/><circle cx=\"140\" "
           "cy=\"150\" r=\"20\" fill=\"#74482f\"/></svg>";
}

// About a megabyte of small outlined shapes and curves.
std::string BusySvg() {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\">";
    // The loop ends on the text's length, not on a count of shapes. Everything derives from i, so
    // each run writes the same picture; i = 1 starts its path at 37, 91.
    for (int i = 0; svg.size() < 1'000'000; ++i) {
        const int x = (i * 37) % 1000, y = (i * 91) % 1000;
        svg += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + " C" + std::to_string(x + 20) +
               " " + std::to_string(y - 15) + " " + std::to_string(x + 35) + " " + std::to_string(y + 25) +
               " " + std::to_string(x + 50) + " " + std::to_string(y + 5) + " Z\" fill=\"#" +
               std::to_string(100000 + (i * 7919) % 899999) + "\" stroke=\"#2b2b3a\" stroke-width=\"2\"/>";
    }
    return svg + "</svg>";
}

class UiImages final : public platform::OverlayPass {
  public:
    explicit UiImages(platform::SpriteHandle icon) : icon_(std::move(icon)) {}
    void DrawOverlay(platform::Renderer& renderer) override {
        // Three rows of ten icons: number 29 falls in column 9, row 2, at x 1100 and y 240.
        for (int i = 0; i < 30; ++i) {
            const SDL_FRect rect{20.0f + static_cast<float>(i % 10) * 120,
                                 20.0f + static_cast<float>(i / 10) * 110, 96, 96};
            renderer.DrawSprite(*icon_, rect);
        }
    }

  private:
    platform::SpriteHandle icon_;
};

// Milliseconds per sample, kept outside the benchmarks because main reads them after their engines
// are gone.
std::vector<double> frameMs, rasterMs, cachedMs;

void RenderFrame(benchmark::State& state) {
    scratch().Write("Car", CarSvg(257, 154));
    scratch().Write("Icon", CarSvg(200, 200));
    scratch().Write("Fill", FillSvg());
    scratch().Write("Edge", CarSvg(200, 60));
    platform::Engine engine(platform::EngineConfig{scratch().root / "data", scratch().root / "assets", 1});
    platform::DisplayOptions options;
    options.headless = true;
    engine.AddSystem<platform::Display>(engine, options);

    auto& cameraObject = engine.CreateObject("Camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<platform::Camera>();
    // 200 sprites of 160 × 96 px spread over the view, 10 of them turned.
    for (int i = 0; i < 200; ++i) {
        auto& object = engine.CreateObject("Sprite");
        // Twenty columns by ten rows, 0.95 apart: sprite 0 sits at (-9, -4.5) and sprite 199 at
        // about (9.05, 4.05).
        object.transform().SetLocalPosition(
            {-9.0f + static_cast<float>(i % 20) * 0.95f, -4.5f + static_cast<float>(i / 20) * 0.95f, 0});
        // Picks one sprite in each row (7, 27 and so on up to 187), each with a different angle.
        if (i % 20 == 7) object.transform().SetLocalRotation(static_cast<float>(i) * 3);
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        renderer.SetSprite("Bench/Car");
        // Twenty is a multiple of five, so a whole column shares one order while neighbours in a
        // row differ.
        renderer.sortingOrder = i % 5;
    }
    auto& ground = engine.CreateObject("Ground").AddComponent<platform::GroundMesh>();
    std::vector<Vector2> surface;
    for (int i = 0; i < 500; ++i) {
        // Dividing by 499, the number of gaps between 500 points, puts the last point exactly at
        // the right end, x = 11.
        const float x = -11.0f + static_cast<float>(i) * 22.0f / 499;
        surface.push_back({x, -3.5f + 0.6f * std::sin(x * 1.3f)});
    }
    auto& sprites = platform::SpriteCache::Of(engine);
    ground.SetFill(sprites.Load("Bench/Fill"), {2, 2});
    ground.SetEdge(sprites.Load("Bench/Edge"), 0.5f, 0.15f);
    ground.SetSurface(std::move(surface), -8);
    UiImages ui(sprites.Load("Bench/Icon"));
    platform::RenderWorld::Of(engine).AddOverlay(ui, 100);

    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60);  // rasterises everything once
    for (auto _ : state) frameMs.push_back(bench_support::TimeFrame(engine));
    // ui is declared after engine and so is destroyed before it; taking it out here keeps the
    // render world from holding an overlay that no longer exists.
    platform::RenderWorld::Of(engine).RemoveOverlay(ui);
}
BENCHMARK(RenderFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

void FirstRasterOfABusySvg(benchmark::State& state) {
    scratch().Write("Busy", BusySvg());
    platform::Engine engine(platform::EngineConfig{scratch().root / "data", scratch().root / "assets", 1});
    platform::DisplayOptions options;
    options.headless = true;
    auto& display = engine.AddSystem<platform::Display>(engine, options);
    for (auto _ : state) {
        // A new cache for each iteration makes every sample rasterise again instead of finding the
        // last texture in memory. It is built before the clock starts, so only the load and the
        // raster are counted.
        platform::SpriteCache cache(engine.resources());
        const auto start = bench_support::Clock::now();
        auto sprite = cache.Load("Bench/Busy");
        benchmark::DoNotOptimize(sprite->TextureFor(display.renderer().sdl(), 512, 512));
        rasterMs.push_back(bench_support::MsSince(start));
    }
}
BENCHMARK(FirstRasterOfABusySvg)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same picture on a later start, read back from the disk cache of rasterised sprites.
void CachedRasterOfABusySvg(benchmark::State& state) {
    scratch().Write("Busy", BusySvg());
    platform::Engine engine(platform::EngineConfig{scratch().root / "data", scratch().root / "assets", 1});
    platform::DisplayOptions options;
    options.headless = true;
    auto& display = engine.AddSystem<platform::Display>(engine, options);
    {
        platform::SpriteCache first(engine.resources());
        first.SetDiskCacheFolder(scratch().root / "cache");
        // Fills the disk folder outside the timed loop, at the same 512 × 512 size the loop asks
        // for. The inner scope then drops this cache, so its in-memory textures cannot serve the
        // samples.
        first.Load("Bench/Busy")->TextureFor(display.renderer().sdl(), 512, 512);
    }
    for (auto _ : state) {
        platform::SpriteCache cache(engine.resources());
        // The folder is all that this cache shares with the one that filled it, and it must be set
        // before the picture is loaded.
        cache.SetDiskCacheFolder(scratch().root / "cache");
        const auto start = bench_support::Clock::now();
        auto sprite = cache.Load("Bench/Busy");
        benchmark::DoNotOptimize(sprite->TextureFor(display.renderer().sdl(), 512, 512));
        cachedMs.push_back(bench_support::MsSince(start));
    }
}
BENCHMARK(CachedRasterOfABusySvg)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::RunBenchmarks(argc, argv);
    // The median keeps one slow sample from moving a figure: of five raster times it is the third
    // smallest.
    bench_support::PrintFigure("render_frame_ms", bench_support::Median(frameMs), 3);
    bench_support::PrintFigure("svg_1mb_raster_512_ms", bench_support::Median(rasterMs), 3);
    bench_support::PrintFigure("svg_1mb_raster_512_cached_ms", bench_support::Median(cachedMs), 3);
    return 0;
}

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "log_recorder.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"

namespace render_test {

// A headless engine drawing into an off-screen surface, with the solid test sprites of fixtures/
// ("Test/Red", "Test/Green", "Test/Blue", 1 × 1 unit; "Test/Wide", 2 × 0.5 units).
class RenderTest : public ::testing::Test {
  protected:
    void Start(int width = 320, int height = 240) {
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{data.path(), RENDER_FIXTURES, 1});
        platform::DisplayOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        display = &engine->AddSystem<platform::Display>(*engine, options);
    }
    void TearDown() override { engine.reset(); }

    platform::Camera& AddCamera(platform::Vector3 position, bool orthographic = false) {
        auto& object = engine->CreateObject("Camera");
        object.SetTag("MainCamera");
        object.transform().SetLocalPosition(position);
        auto& camera = object.AddComponent<platform::Camera>();
        camera.orthographic = orthographic;
        camera.backgroundColor = platform::Color{0, 0, 0, 1};
        return camera;
    }
    platform::SpriteRenderer& AddSprite(std::string_view sprite, platform::Vector3 position) {
        auto& object = engine->CreateObject(std::string(sprite));
        object.transform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        renderer.SetSprite(sprite);
        return renderer;
    }
    void Frame() { engine->RunFrame(1.0f / 60); }

    // The drawn colour at output pixel (x, y), top-left origin.
    SDL_Color PixelAt(int x, int y) {
        Uint8 rgba[4];
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(display->renderer().sdl(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    // The number of pixels along row y whose red, green or blue matches `channel` above half.
    int CountAlongRow(int y, int channel) {
        int count = 0;
        for (int x = 0; x < display->width(); ++x) {
            const SDL_Color c = PixelAt(x, y);
            const Uint8 values[3] = {c.r, c.g, c.b};
            if (values[channel] > 128) ++count;
        }
        return count;
    }

    testing_support::TempDir data;
    testing_support::LogRecorder log;
    std::unique_ptr<platform::Engine> engine;
    platform::Display* display = nullptr;
};

}  // namespace render_test

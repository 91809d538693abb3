/*
 * Draws a particle effect through the whole render path into a memory surface and reads pixels
 * back, to check in which units and in what order it is drawn. The fixture sets up a camera for
 * the world and a canvas for the interface, then Box and Spark place coloured shapes under that
 * canvas. Draw steps the engine once and renders, after which ExpectPixels compares chosen points.
 * The parent decides the outcome: below the canvas the effect is small and sorted among its
 * siblings, and without it the same effect fills the screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/input.h"
#include "platform/motion/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace {

using platform::Color;
using platform::Vector2;

// A whole frame, world and canvas, drawn into a 480 × 270 software surface: a quarter of the
// reference size, so a canvas unit is a quarter pixel. The camera looks at the world point (960, 540)
// with 27 pixels per world unit, so the same effect drawn in the world would fill the screen.
class CanvasParticlesTest : public ::testing::Test {
  protected:
    CanvasParticlesTest() {
        platform::Engine& e = engine.engine();
        platform::RenderWorld::Of(e).SetScreenSize(480, 270);
        e.AddSystem<platform::Input>();
        e.AddSystem<platform::UiSystem>(e);
        platform::Particles::Install(e);
        auto& cameraObject = e.CreateObject("Camera");
        cameraObject.transform().SetLocalPosition({960, 540, -10});
        auto& camera = cameraObject.AddComponent<platform::Camera>();
        camera.orthographic = true;
        camera.backgroundColor = {0, 0, 0, 1};
        canvas = &e.CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<platform::Renderer>(sdl);
    }
    // The order is fixed: the wrapper goes before the SDL renderer it was given, and that renderer
    // before the surface it draws on. The engine is the first member declared, so it is destroyed
    // last.
    ~CanvasParticlesTest() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    // Centre and size are in canvas units; a centre x of 900 with a width of 200 covers 800 to
    // 1000, which is pixels 200 to 250.
    void Box(const char* name, Vector2 centre, Vector2 size, Color color) {
        auto& object = engine->CreateObject(name, &canvas->transform());
        platform::RectTransform::Of(object).Place({0, 0}, {0, 0}, centre, size);
        object.AddComponent<platform::Image>().color = color;
    }
    // One still red particle, 100 units across, at the world point (960, 540).
    platform::ParticleSystem& Spark() {
        engine->BeginBuild();
        auto& object = engine->CreateObject("Spark", &canvas->transform());
        auto& spark = object.AddComponent<platform::ParticleSystem>();
        // Without playing on awake, the Emit call below is what makes the one particle. Zero speed
        // and a life of 10 s keep it in place for the few frames a test draws.
        spark.playOnAwake = false;
        spark.minSpeed = spark.maxSpeed = 0;
        spark.minSize = spark.maxSize = 100;
        spark.minLifetime = spark.maxLifetime = 10;
        spark.startColor = spark.endColor = {1, 0, 0, 1};
        engine->EndBuild();
        object.transform().SetPosition({960, 540, 0});
        // Emitted after the object has been placed, so that the particle is born at the final
        // position.
        spark.Emit(1);
        return spark;
    }
    void Draw() {
        // One frame is stepped before drawing, so that the systems have taken in objects and
        // parents changed since the last draw.
        engine.StepFrames(1);
        platform::RenderWorld::Of(engine.engine()).DrawFrame(*renderer);
    }
    SDL_Color Pixel(int x, int y) const {
        // The pitch is in bytes and a pixel takes four, so the division turns it into an index of
        // pixels. With a pitch of 1920, pixel (240, 135) is at 135 * 480 + 240 = 65040.
        const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    struct Probe {
        int x, y;
        Uint8 r, g, b;
    };
    // Colours must match exactly, alpha aside, so probes belong well inside a shape and not on a
    // blended edge.
    void ExpectPixels(std::initializer_list<Probe> probes, const char* when) const {
        for (const Probe& probe : probes) {
            const SDL_Color c = Pixel(probe.x, probe.y);
            EXPECT_TRUE(c.r == probe.r && c.g == probe.g && c.b == probe.b)
                << when << ": pixel (" << probe.x << ", " << probe.y << ") is " << int(c.r) << " " << int(c.g)
                << " " << int(c.b);
        }
    }

    testing_support::TestEngine engine;
    platform::SceneObject* canvas = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::Renderer> renderer;
};

// The spark covers pixels 227.5..252.5 square about (240, 135); the blue box before it 200..250
// and the green box after it 247.5..272.5 across.
TEST_F(CanvasParticlesTest, UnderACanvasItDrawsInCanvasUnitsBetweenItsSiblings) {
    Box("Before", {900, 540}, {200, 200}, {0, 0, 1, 1});
    Spark();
    Box("After", {1040, 540}, {100, 100}, {0, 1, 0, 1});
    Draw();
    // Pixel (230, 130) lies in both the blue box and the spark and must be red; (250, 135) lies in
    // both the spark and the green box and must be green. Pixel (240, 150) is below the spark,
    // which ends at 147.5, and shows the blue box, which reaches down to 160.
    ExpectPixels({{240, 135, 255, 0, 0},
                  {230, 130, 255, 0, 0},
                  {240, 125, 255, 0, 0},
                  {240, 150, 0, 0, 255},
                  {205, 135, 0, 0, 255},
                  {250, 135, 0, 255, 0},
                  {10, 10, 0, 0, 0}},
                 "on the canvas");
}

TEST_F(CanvasParticlesTest, MovedOffTheCanvasItDrawsInTheWorldAgain) {
    platform::ParticleSystem& spark = Spark();
    // The spark must stay at the world point (960, 540) through both changes of parent, since that
    // is where the camera looks. At 27 pixels a unit its 100 units span 2700 pixels, which covers
    // even the corners.
    spark.transform().SetParent(nullptr, true);
    Draw();
    ExpectPixels({{10, 10, 255, 0, 0}, {470, 260, 255, 0, 0}}, "in the world");

    // Going back shows that the way of drawing follows the current parent and is not fixed when
    // the effect is made.
    spark.transform().SetParent(&canvas->transform(), true);
    Draw();
    ExpectPixels({{240, 135, 255, 0, 0}, {10, 10, 0, 0, 0}}, "back on the canvas");
}

}  // namespace

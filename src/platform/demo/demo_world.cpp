/*
 * Builds a small demo landscape: a camera, three backdrop layers, a strip of rolling ground, and a
 * car, a ball and four bones placed along it. One height function shapes the ground and also sets
 * the height of the things on it, so changing the hills moves them together. A BuildScope spans
 * the whole build, and the wheels get a Spin component that turns them.
 */
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/demo/demo_scene.h"
#include "platform/demo/spin.h"
#include "platform/render/camera.h"
#include "platform/render/ground_mesh.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"

namespace platform::demo {
namespace {

// Two sine waves around -2.5, so the height stays between -3.7 and -1.3; at x = 0 it is 0.4 *
// sin(1) - 2.5, about -2.16.
float HillHeight(float x) {
    return 0.8f * std::sin(x * 0.35f) + 0.4f * std::sin(x * 0.9f + 1) - 2.5f;
}

SpriteRenderer& AddSprite(Engine& engine, std::string_view name, std::string_view sprite, Vector3 position,
                          float scale, std::string_view layer, int order = 0) {
    SceneObject& object = engine.CreateObject(std::string(name));
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale({scale, scale, 1});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayerName(layer);
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

void BuildDemoWorld(Engine& engine) {
    const BuildScope scope(engine);
    SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition({0, 1, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(0xbfe6ff);

    // Far layers stand deeper, so the perspective camera shows them smaller and moving slower.
    AddSprite(engine, "Background", "Themes/KidsRoom/Background", {0, 2, 15}, 2.5f, "Background");
    AddSprite(engine, "ParallaxFar", "Themes/KidsRoom/ParallaxFar", {0, -0.5f, 8}, 1.6f, "Parallax", 0);
    AddSprite(engine, "ParallaxNear", "Themes/KidsRoom/ParallaxNear", {0, -1.5f, 4}, 1.3f, "Parallax", 1);

    SceneObject& groundObject = engine.CreateObject("Ground");
    auto& ground = groundObject.AddComponent<GroundMesh>();
    std::vector<Vector2> surface;
    // 0.5 is exact in binary floating point, so the steps do not drift and both ends are included:
    // 121 points in rising x.
    for (float x = -30; x <= 30; x += 0.5f) surface.push_back({x, HillHeight(x)});
    auto& sprites = SpriteCache::Of(engine);
    ground.SetFill(sprites.Load("Themes/KidsRoom/GroundFill"), {2, 2});
    ground.SetEdge(sprites.Load("Themes/KidsRoom/GroundEdge"), 0.6f, 0.2f);
    ground.SetSurface(std::move(surface), -12);

    const float carX = -3;
    AddSprite(engine, "Car", "Cars/DogCar1/Calm", {carX, HillHeight(carX) + 1.4f, 0}, 1, "Player");
    for (float offset : {-0.95f, 0.95f}) {
        // Each wheel takes the height under its own x, -3.95 and -2.05, so on a slope the two sit
        // at different heights.
        auto& wheel = AddSprite(engine, "Wheel", "Cars/DogCar1/Wheel",
                                {carX + offset, HillHeight(carX + offset) + 0.45f, 0}, 0.9f, "Player", 1);
        wheel.gameObject().AddComponent<Spin>();
    }
    AddSprite(engine, "Ball", "Themes/KidsRoom/Props/Ball", {3, HillHeight(3) + 0.5f, 0}, 1, "Props");
    for (int i = 0; i < 4; ++i) {
        const float x = 5.5f + 1.2f * static_cast<float>(i);
        AddSprite(engine, "Bone", "Bones/Coin1", {x, HillHeight(x) + 1.5f, 0}, 1, "Props", 1);
    }
}

}  // namespace platform::demo

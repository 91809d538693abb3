#include <string>
#include <string_view>

#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/camera/race_parallax_effect.h"
#include "minigames/race/camera/race_parallax_effect_trees.h"
#include "minigames/race/scenes/race_course.h"
#include "minigames/race/scenes/race_parts.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::race {

namespace {

using platform::Vector2;

constexpr platform::Color kSky = platform::Color::Hex(0x8fd3f4);

// A strip of three equal tiles, 24 units wide each. A 43:18 screen shows 17.9 units either side of
// the camera: recycling a tile once the camera comes within kStripViewZone of an outer tile's middle
// keeps the view covered on every screen up to 20 units either side. The strip follows
// `parallaxSpeed` of the camera's travel: the far hills nearly keep up with it, the grandstands half,
// the road not at all.
struct StripLook {
    const char* name;
    const char* sprite;
    const char* sortingLayer;
    float bottom;  // world y of the tiles' lower edge
    float parallaxSpeed;
};
constexpr StripLook kStrips[] = {
    {"Hills", "Race/Hills", "Background", course::kRoadTop - 0.5f, 0.85f},
    {"Stands", "Race/Stands", "Parallax", course::kRoadTop - 0.3f, 0.5f},
    {"Road", "Race/Road", "Ground", course::kRoadBottom, 0},
};
constexpr int kTilesPerStrip = 3;
constexpr float kStripViewZone = 8;

// Roadside decorations along the verge above the road, fixed in the world; each comes round again
// beyond the right edge once it has left the view on the left.
constexpr float kVergeY = course::kRoadTop - 0.15f;
constexpr float kFirstDecorationX = -12, kDecorationSpacing = 8;
constexpr int kDecorationCount = 6;
constexpr const char* kDecorations[] = {"Race/Tree", "Race/Bush"};
// Three quarters of their own size, so that a tree's crown stays within the strip of sky.
constexpr float kDecorationScale = 0.75f;

void BuildStrip(platform::Engine& engine, const StripLook& look) {
    platform::SceneObject& strip = engine.CreateObject(look.name);
    strip.transform().SetLocalPosition({0, look.bottom, 0});
    const platform::SpriteHandle sprite = platform::SpriteCache::Of(engine).Load(look.sprite);
    const float width = sprite ? sprite->worldSize().x : 0;
    for (int i = 0; i < kTilesPerStrip; ++i) {
        platform::SceneObject& tile =
            engine.CreateObject(std::string(look.name) + "Tile", &strip.transform());
        tile.transform().SetLocalPosition({course::kCameraStartX + (i - 1) * width, 0, 0});
        auto& picture = tile.AddComponent<platform::SpriteRenderer>();
        picture.SetSprite(sprite);
        picture.SetSortingLayerName(look.sortingLayer);
        picture.pivot = {0.5f, 0};
    }
    auto& effect = strip.AddComponent<RaceParallaxEffect>();
    effect.parallaxSpeed = look.parallaxSpeed;
    effect.parallax = look.parallaxSpeed != 0;
    effect.viewZone = kStripViewZone;
}

void BuildDecorations(platform::Engine& engine) {
    auto& sprites = platform::SpriteCache::Of(engine);
    for (int i = 0; i < kDecorationCount; ++i) {
        platform::SceneObject& decoration = engine.CreateObject("Roadside");
        decoration.transform().SetLocalPosition({kFirstDecorationX + i * kDecorationSpacing, kVergeY, 0});
        auto& picture = decoration.AddComponent<platform::SpriteRenderer>();
        const platform::SpriteHandle sprite = sprites.Load(kDecorations[i % 2]);
        if (sprite) picture.size = sprite->worldSize() * kDecorationScale;
        picture.SetSprite(sprite);
        picture.SetSortingLayerName("Props");
        picture.pivot = {0.5f, 0};
        decoration.AddComponent<RaceParallaxEffectTrees>();
    }
}

}  // namespace

RaceCameraController& BuildRaceBackdrop(platform::Engine& engine) {
    platform::SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition({course::kCameraStartX, 0, -course::kCameraDistance});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = course::kCameraHalfHeight;
    camera.backgroundColor = kSky;
    auto& follow = cameraObject.AddComponent<RaceCameraController>();
    follow.moveAheadWidescreen = true;

    // After the camera, so that the strips follow its move of the same frame.
    for (const StripLook& look : kStrips) BuildStrip(engine, look);
    BuildDecorations(engine);
    return follow;
}

}  // namespace minigames::race

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "levels/collect/level_pieces.h"
#include "levels/follow/background_follow.h"
#include "levels/follow/camera_follow.h"
#include "levels/follow/parallax_layers.h"
#include "levels/frame/level_end.h"
#include "levels/scene/level_parts.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/render/camera.h"
#include "platform/render/ground_mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace levels {

namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float kGroundFriction = 0.9f;
constexpr float kGroundDepthBelowLowest = 20;
constexpr Vector2 kFillTile{2, 2};
constexpr float kEdgeThickness = 0.6f, kEdgeAbove = 0.25f, kEdgeTileLength = 2;
constexpr float kWallWidth = 1, kWallHeight = 60;
constexpr float kFinishTriggerWidth = 1, kFinishTriggerHeight = 60, kFinishBelowGround = 10;
constexpr Vector2 kFinishArchSize{6, 5};

// The camera: the follow camera stands 9.6 to 18 units in front of the level plane, its look-ahead
// keeps the car 6 units left of the view's centre.
constexpr float kFieldOfView = 60;
constexpr float kFarthestCamera = 18;
constexpr float kLookAhead = 6;
constexpr float kWidestAspect = 21.0f / 9.0f;
constexpr float kStartDistance = 9.6f;

// The background plane lies 30 units behind the level: from the farthest camera it is 48 units away,
// so the view there is 2·48·tan 30° ≈ 55.4 units high and 129 units wide on 21:9. With the car between
// the two tiles' reference points, the right edge of the view (car + 6 + 64.7) stays on the pair only
// when a tile is at least 2·(64.7 + 6) ≈ 141 units wide; the height gets 10 units either way for the
// pair's slow following of the car's height. For the 24 × 14 unit backgrounds that is a scale of 6.
constexpr float kBackgroundDepth = 30;
constexpr float kHalfView = (kFarthestCamera + kBackgroundDepth) * 0.57735f;  // tan 30°
constexpr float kTileCoverWidth = 2 * (kHalfView * kWidestAspect + kLookAhead);
constexpr float kTileCoverHeight = 2 * kHalfView + 20;
constexpr float kFallbackTileScale = 6;

// Parallax layers sit between the background and the ground, behind every hill, and are drawn as
// large as their distance shrinks them, so they read at about their natural size.
constexpr float kNearestParallax = 6, kFarthestParallax = kBackgroundDepth - 6;
constexpr float kTypicalCameraDistance = 14;
constexpr float kParallaxSkirtDepth = 40;

float HalfViewWidthAt(float depth) {
    const float halfHeight = (kFarthestCamera + depth) * std::tan(kFieldOfView / 2 * std::numbers::pi_v<float> / 180);
    return halfHeight * kWidestAspect + kLookAhead;
}

void AddSprite(platform::SceneObject& object, const platform::SpriteHandle& sprite, std::string_view layer, int order,
               Vector2 pivot = {0.5f, 0.5f}) {
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.SetSortingLayerName(layer);
    picture.sortingOrder = order;
    picture.pivot = pivot;
}

void BuildWall(platform::Engine& engine, platform::Transform& ground, float x, float bottom) {
    platform::SceneObject& wall = engine.CreateObject("Wall", &ground);
    wall.transform().SetLocalPosition({x, bottom + kWallHeight / 2, 0});
    auto& box = wall.AddComponent<platform::BoxCollider>();
    box.SetSize({kWallWidth, kWallHeight});
    box.SetFriction(kGroundFriction);
}

void BuildBackground(platform::Engine& engine, const LevelData& level, const ThemeData& theme) {
    platform::SceneObject& holder = engine.CreateObject("Background");
    holder.transform().SetLocalPosition({0, 0, kBackgroundDepth});
    platform::SceneObject& follower = engine.CreateObject("BackgroundFollow", &holder.transform());
    follower.transform().SetLocalPosition({0, level.start.y, 0});

    const platform::SpriteHandle sprite = platform::SpriteCache::Of(engine).Load(theme.background);
    float scale = kFallbackTileScale;
    if (sprite) {
        const Vector2 natural = sprite->worldSize();
        scale = std::max(kTileCoverWidth / natural.x, kTileCoverHeight / natural.y);
    }
    const float width = sprite ? sprite->worldSize().x * scale : 0;
    platform::SceneObject* tiles[2] = {};
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject& tile = engine.CreateObject("BackgroundTile" + std::to_string(i + 1), &follower.transform());
        tile.transform().SetLocalPosition({level.start.x + i * width, 0, 0});
        tile.transform().SetLocalScale({scale, scale, 1});
        AddSprite(tile, sprite, "Background", 0);
        tiles[i] = &tile;
    }
    auto& follow = follower.AddComponent<BackgroundFollow>();
    follow.backGround1 = tiles[0];
    follow.backGround2 = tiles[1];
}

// A flat band of the layer's lower colour hanging below its pictures, deep enough that from the
// farthest camera over the highest hill the view's bottom edge never reaches past it.
void BuildParallaxSkirt(platform::Engine& engine, platform::Transform& layer, platform::Color colour, float left,
                        float right, int order) {
    platform::SceneObject& skirt = engine.CreateObject("ParallaxSkirt", &layer);
    auto& band = skirt.AddComponent<platform::GroundMesh>();
    band.SetSurface({{left, 0}, {right, 0}}, -kParallaxSkirtDepth);
    band.fillColor = colour;
    band.SetSortingLayerName("Parallax");
    band.sortingOrder = order;
}

void BuildParallaxLayer(platform::Engine& engine, const LevelData& level, const ParallaxLayerData& data, int order) {
    const float depth = std::clamp(data.depth, kNearestParallax, kFarthestParallax);
    const float scale = (kTypicalCameraDistance + depth) / kTypicalCameraDistance;
    platform::SceneObject& layer = engine.CreateObject("Parallax" + std::to_string(order + 1));
    layer.transform().SetLocalPosition({0, data.y * scale, depth});
    layer.AddComponent<ScrollBackground>().speed = data.speed;

    const platform::SpriteHandle sprite = platform::SpriteCache::Of(engine).Load(data.sprite);
    if (!sprite) return;
    // The layer slides left by speed × the car's travel, so its tiles reach that much further right.
    const float tileWidth = sprite->worldSize().x * scale;
    const float travel = level.ground.back().x - level.start.x;
    const float halfView = HalfViewWidthAt(depth);
    const float left = level.ground.front().x - halfView;
    const float right = level.ground.back().x + std::max(0.0f, data.speed) * travel + halfView;
    const int count = static_cast<int>(std::ceil((right - left) / tileWidth));
    for (int i = 0; i < count; ++i) {
        platform::SceneObject& tile = engine.CreateObject("ParallaxTile", &layer.transform());
        tile.transform().SetLocalPosition({left + (i + 0.5f) * tileWidth, 0, 0});
        tile.transform().SetLocalScale({scale, scale, 1});
        AddSprite(tile, sprite, "Parallax", order, {0.5f, 0});
    }
    if (data.skirt) BuildParallaxSkirt(engine, layer.transform(), *data.skirt, left, right, order);
}

}  // namespace

void BuildGround(platform::Engine& engine, const LevelData& level, const ThemeData& theme) {
    platform::SceneObject& ground = engine.CreateObject("Ground");
    ground.SetTag("Ground");
    auto& chain = ground.AddComponent<platform::EdgeCollider>();
    chain.SetPoints(level.ground);
    chain.SetFriction(kGroundFriction);

    float lowest = level.ground.front().y;
    for (const Vector2& point : level.ground) lowest = std::min(lowest, point.y);
    const float bottom = lowest - kGroundDepthBelowLowest;
    auto& mesh = ground.AddComponent<platform::GroundMesh>();
    mesh.SetSurface(level.ground, bottom);
    auto& sprites = platform::SpriteCache::Of(engine);
    mesh.SetFill(sprites.Load(theme.groundFill), kFillTile);
    mesh.SetEdge(sprites.Load(theme.groundEdge), kEdgeThickness, kEdgeAbove, kEdgeTileLength);

    BuildWall(engine, ground.transform(), level.ground.front().x - kWallWidth / 2, bottom);
    BuildWall(engine, ground.transform(), level.ground.back().x + kWallWidth / 2, bottom);
}

void BuildProps(platform::Engine& engine, const LevelData& level, const ThemeData& theme) {
    for (const LevelPropData& prop : level.props) {
        const PropShapeData& shape = theme.props.find(prop.sprite)->second;
        BuildProp(engine, prop.kind, "Themes/" + theme.name + "/Props/" + prop.sprite, prop.x,
                  GroundHeightAt(level.ground, prop.x), shape.width, shape.height, shape.shape);
    }
}

platform::SceneObject& BuildFinish(platform::Engine& engine, const LevelData& level) {
    const float groundY = GroundHeightAt(level.ground, level.finish);
    platform::SceneObject& finish = engine.CreateObject("Finish");
    finish.transform().SetLocalPosition({level.finish, groundY, 0});
    auto& trigger = finish.AddComponent<platform::BoxCollider>();
    trigger.SetSize({kFinishTriggerWidth, kFinishTriggerHeight});
    trigger.SetOffset({0, kFinishTriggerHeight / 2 - kFinishBelowGround});
    trigger.SetTrigger(true);
    finish.AddComponent<LevelEnd>();

    platform::SceneObject& arch = engine.CreateObject("FinishArch", &finish.transform());
    auto& picture = arch.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite("Level/FinishArch");
    picture.SetSortingLayerName("Props");
    picture.pivot = {0.5f, 0};
    picture.size = kFinishArchSize;
    return finish;
}

void BuildCameraAndBackdrop(platform::Engine& engine, const LevelData& level, const ThemeData& theme) {
    platform::SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition({level.start.x, level.start.y - 4, -kStartDistance});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = theme.sky;
    cameraObject.AddComponent<CameraFollow>();

    BuildBackground(engine, level, theme);
    for (std::size_t i = 0; i < theme.parallax.size(); ++i) {
        BuildParallaxLayer(engine, level, theme.parallax[i], static_cast<int>(i));
    }
}

}  // namespace levels

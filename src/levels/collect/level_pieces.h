#pragma once

#include <string_view>

namespace platform {
class Engine;
class SceneObject;
class Transform;
}  // namespace platform

namespace levels {

// A bone worth coins by `tag` ("Coin1", "Coin2", "Coin10"), centred at the world point (x, y), under
// `parent` (the level's BoneManager object, which the bone reports to).
platform::SceneObject& BuildBone(platform::Engine& engine, platform::Transform* parent, float x, float y,
                                 std::string_view tag);

// A prop of a level file standing on the ground at x, its bottom at groundY (world units): `kind` is
// "Obstacle", "BeachBall" or "BeachUmbrella", `sprite` a resource path ("Themes/Beach/Props/BeachBall"),
// width and height its drawn size in units and `shape` "box" or "circle". An unknown kind or shape
// logs one line and builds nothing (null).
platform::SceneObject* BuildProp(platform::Engine& engine, std::string_view kind, std::string_view sprite,
                                 float x, float groundY, float width, float height, std::string_view shape);

}  // namespace levels

/*
 * Assembles a level's bones and props in code, giving each a picture, a collider and one behaviour
 * component. Bones get a trigger box, the beach ball a rigid body and a circle, and the other two
 * kinds a static solid at ground level. Both builders open a BuildScope before they create the
 * object and hold it until they return, so tag, position and sizes are set inside it. BuildProp
 * checks shape and kind before it creates anything, so a rejected prop leaves no half-built object
 * in the scene.
 */
#include "levels/collect/level_pieces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/build_scope.h"
#include "levels/collect/beach_ball.h"
#include "levels/collect/beach_umbrella.h"
#include "levels/collect/bone.h"
#include "levels/collect/obstacle.h"
#include "platform/base/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace levels {

namespace {

constexpr std::string_view kPropsLayer = "Props";
constexpr float kBallMass = 0.3f;
// Solid props are low humps under their pictures, no taller than this (units): a wheel of about
// half a unit rolls over them, and a jump clears them easily.
constexpr float kHumpHeight = 0.3f;

// The sprite is a view, not a copy, so it must name text that outlives the look, as the literals
// in BoneLookOf do.
struct BoneLook {
    std::string_view sprite;
    float width, height;  // units
};

// Any tag other than Coin2 and Coin10 falls through to the one-coin look, so an unexpected tag
// still gives a visible bone.
BoneLook BoneLookOf(std::string_view tag) {
    if (tag == "Coin2") return {"Bones/Coin2", 1.2f, 0.7f};
    if (tag == "Coin10") return {"Bones/Coin10", 1.6f, 1.0f};
    return {"Bones/Coin1", 1.0f, 0.6f};
}

// The pivot is a fraction of the size: {0.5, 0.5} centres the picture on the object's origin,
// {0.5, 0} stands it on the origin.
void AddPicture(platform::SceneObject& object, std::string_view sprite, float width, float height,
                platform::Vector2 pivot) {
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.SetSortingLayerName(kPropsLayer);
    picture.size = platform::Vector2{width, height};
    picture.pivot = pivot;
}

// A static solid under a prop whose origin is its bottom centre.
void AddHump(platform::SceneObject& object, float width, float height, bool circle) {
    // A prop lower than the limit keeps its own height: 0.2 stays 0.2, while 2.0 is cut to 0.3.
    const float hump = std::min(height, kHumpHeight);
    if (circle) {
        auto& disc = object.AddComponent<platform::CircleCollider>();
        disc.SetRadius(hump);
        // Lifted by its own radius, the disc rests on the prop's origin; the width plays no part
        // in this branch.
        disc.SetOffset({0, hump});
        return;
    }
    // The box shape is a trapezoid with a top half as wide as its base, so wheels meet a slope and
    // not a wall. Width 2 and hump 0.3 give (-1, 0), (1, 0), (0.5, 0.3), (-0.5, 0.3).
    const float half = width / 2;
    object.AddComponent<platform::PolygonCollider>().SetPoints(
        {{-half, 0}, {half, 0}, {half / 2, hump}, {-half / 2, hump}});
}

}  // namespace

platform::SceneObject& BuildBone(platform::Engine& engine, platform::Transform* parent, float x, float y,
                                 std::string_view tag) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& bone = engine.CreateObject("Bone", parent);
    bone.SetTag(std::string(tag));
    bone.transform().SetPosition({x, y, 0});
    const BoneLook look = BoneLookOf(tag);
    AddPicture(bone, look.sprite, look.width, look.height, {0.5f, 0.5f});
    auto& area = bone.AddComponent<platform::BoxCollider>();
    area.SetSize({look.width, look.height});
    // A trigger reports the overlap without pushing back, so the car is not slowed by the bones it
    // collects.
    area.SetTrigger(true);
    bone.AddComponent<Bone>();
    return bone;
}

platform::SceneObject* BuildProp(platform::Engine& engine, std::string_view kind, std::string_view sprite,
                                 float x, float groundY, float width, float height, std::string_view shape) {
    const platform::BuildScope scope(engine);
    const bool circle = shape == "circle";
    if (!circle && shape != "box") {
        platform::log::Writef("Prop \"{}\" has an unknown shape \"{}\"; left out", std::string(sprite),
                              std::string(shape));
        return nullptr;
    }
    if (kind == "BeachBall") {
        platform::SceneObject& ball = engine.CreateObject(std::string(kind));
        // The ball's origin is its centre, unlike the other props', so it is raised by half its
        // height: groundY 1 and height 2 put it at y 2.
        ball.transform().SetPosition({x, groundY + height / 2, 0});
        AddPicture(ball, sprite, width, height, {0.5f, 0.5f});
        ball.AddComponent<platform::RigidBody>().SetMass(kBallMass);
        // The shorter side sets the radius, which keeps the circle inside the picture when width
        // and height differ.
        ball.AddComponent<platform::CircleCollider>().SetRadius(std::min(width, height) / 2);
        ball.AddComponent<BeachBall>();
        return &ball;
    }
    if (kind != "Obstacle" && kind != "BeachUmbrella") {
        platform::log::Writef("Prop \"{}\" has an unknown kind \"{}\"; left out", std::string(sprite),
                              std::string(kind));
        return nullptr;
    }
    platform::SceneObject& prop = engine.CreateObject(std::string(kind));
    // The car may drive on props as on ground, so it can still jump off them.
    prop.SetTag("Ground");
    prop.transform().SetPosition({x, groundY, 0});
    AddPicture(prop, sprite, width, height, {0.5f, 0});
    AddHump(prop, width, height, circle);
    if (kind == "Obstacle") {
        prop.AddComponent<Obstacle>();
    } else {
        prop.AddComponent<BeachUmbrella>();
    }
    return &prop;
}

}  // namespace levels

#include "app/game/engine_setup.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/motion/tween.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/press_area.h"
#include "platform/ui/ui_system.h"

namespace app {
namespace {

// Where an object is drawn among the others: the higher, the nearer the viewer.
int DrawingRank(const platform::SceneObject& object) {
    const auto* sprite = object.GetComponent<platform::SpriteRenderer>();
    return sprite ? sprite->sortingLayerID() * 100000 + sprite->sortingOrder : 0;
}

// The object a press at a screen point (pixels, origin top-left) lands on, seen through the main
// camera: the topmost of the collider under it on the level plane and the press areas holding it,
// unless an element of the user interface lies over it.
platform::SceneObject* PickCollider(platform::Engine& engine, platform::Vector2 screenPoint) {
    // The user interface is drawn over the world: a tap on a button is the button's alone.
    auto& ui = engine.Get<platform::UiSystem>();
    if (ui.IsPointOverElement(screenPoint)) return nullptr;
    platform::Camera* camera = platform::Camera::main(engine);
    if (!camera) return nullptr;
    const int height = platform::RenderWorld::Of(engine).screenHeight();
    const float distance = -camera->transform().position().z;
    const platform::Vector3 world =
        camera->ScreenToWorldPoint({screenPoint.x, static_cast<float>(height) - screenPoint.y, distance});
    platform::Collider* hit = engine.Get<platform::PhysicsWorld>().TopmostAt(world.xy());
    platform::SceneObject* picked = hit ? &hit->gameObject() : nullptr;
    for (platform::PressArea* area : ui.pressAreas()) {
        platform::SceneObject& owner = area->gameObject();
        if (!area->Contains(screenPoint) || (picked && DrawingRank(owner) < DrawingRank(*picked))) continue;
        picked = &owner;
    }
    return picked;
}

}  // namespace

void AddEngineSystems(platform::Engine& engine, const EngineSetup& setup) {
    auto& input = engine.AddSystem<platform::Input>();
    engine.AddSystem<platform::UiSystem>(engine);
    auto& physics = engine.AddSystem<platform::PhysicsWorld>();
    // A pointer lands on the collider whose sprite is drawn on top.
    physics.SetRankFunction(
        [](const platform::Collider& collider) { return DrawingRank(collider.gameObject()); });
    input.SetColliderPicker([&engine](platform::Vector2 point) { return PickCollider(engine, point); });
    // A window's player may pick up a gamepad at any time; headless runs answer to scripts alone.
    if (!setup.headless) input.EnableGamepads();
    platform::Tweens::Install(engine);
    platform::Animators::Install(engine);
    platform::Particles::Install(engine);
    platform::Audio::Install(engine, setup.audio);
    if (setup.draw) {
        platform::DisplayOptions options;
        options.width = setup.width;
        options.height = setup.height;
        options.headless = setup.headless;
        options.fullscreen = setup.fullscreen;
        auto& display = engine.AddSystem<platform::Display>(engine, options);
        if (!setup.spriteCacheFolder.empty())
            platform::SpriteCache::Of(engine).SetDiskCacheFolder(setup.spriteCacheFolder);
        input.AddEventListener([&display](const SDL_Event& event) { display.HandleEvent(event); });
    }
}

}  // namespace app

#include "minigames/memory/scenes/memory_scene.h"

#include <array>
#include <string>

#include "core/backgrounds/theme_background.h"
#include "core/settings/keys.h"
#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "minigames/memory/scenes/memory_car_templates.h"
#include "minigames/memory/scenes/memory_effects.h"
#include "minigames/memory/scenes/memory_ui.h"
#include "platform/motion/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_table.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace minigames::memory {

namespace {

using platform::Vector2;

// Half the view's height: 10.8 units from top to bottom, so 1 world unit is 100 canvas units.
constexpr float kViewHalfHeight = 5.4f;
// The table's own picture is drawn at least at its natural 19.2 × 10.8 units.
constexpr Vector2 kBackgroundSize{19.2f, 10.8f};
constexpr std::array<const char*, 4> kCovers = {"Memory/Covers/Stars", "Memory/Covers/Paws",
                                                "Memory/Covers/Bones", "Memory/Covers/Hearts"};

platform::Camera& BuildCamera(platform::Engine& engine) {
    platform::SceneObject& object = engine.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    return camera;
}

platform::SpriteRenderer& BuildBackground(platform::Engine& engine, float viewHalfWidth) {
    platform::SceneObject& object = engine.CreateObject("Background");
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(core::ThemeBackgroundPath(core::defaults::RandomBgMemory));
    picture.SetSortingLayerName("Background");
    picture.size = core::CoveringSize(kBackgroundSize, {2 * viewHalfWidth, 2 * kViewHalfHeight});
    return picture;
}

}  // namespace

void BuildMemoryScene(platform::Engine& engine, const MemoryLayouts& layouts) {
    // A game started straight from the command line has no sound singleton or screenshot key from the
    // menus yet; a second copy removes itself and leaves the first in charge.
    core::AddSoundManager(engine);
    core::AddScreenshotUtility(engine);
    core::AddSoundManagerMemory(engine);

    const platform::Camera& camera = BuildCamera(engine);
    const float viewHalfWidth = kViewHalfHeight * camera.aspect();
    platform::SpriteRenderer& background = BuildBackground(engine, viewHalfWidth);
    // Both layouts before the manager, which picks one and deals onto its cards as it wakes.
    platform::SceneObject& fourByThree =
        BuildBoard(engine, "BlockHolder4by3", layouts.fourByThree, viewHalfWidth);
    platform::SceneObject& widescreen =
        BuildBoard(engine, "BlockHolderWidescreen", layouts.widescreen, viewHalfWidth);
    platform::ParticleSystem& fireworks = BuildFireworks(engine);
    const MemoryUi ui = BuildMemoryUi(engine);

    auto& manager = engine.CreateObject("MemoryGameplayManager").AddComponent<MemoryGameplayManager>();
    manager.blockHolder4by3 = fourByThree;
    manager.blockHolderWidescreen = widescreen;
    auto& sprites = platform::SpriteCache::Of(engine);
    for (const char* cover : kCovers) manager.blockSprites.push_back(sprites.Load(cover));
    manager.dogCars = DogCarTemplates();
    manager.catCars = CatCarTemplates();
    manager.finishParticles = fireworks;
    manager.backButton = ui.backButton;
    manager.progressImage = ui.progressImage;
    manager.coinCollector = ui.coinCollector;
    manager.backgroundImage = background;
}

void AddMemoryScenes(platform::SceneTable& table) {
    table.Add(kMemorySceneName, [](platform::Engine& engine) { BuildMemoryScene(engine); });
}

}  // namespace minigames::memory

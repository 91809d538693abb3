/*
 * Moves a decoration back to the right of the view each time it goes out of sight, keeping its
 * height and depth.
 */
#include "minigames/race/camera/race_parallax_effect_trees.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::race {

void RaceParallaxEffectTrees::Awake() {
    thisSpriteRenderer = GetComponent<platform::SpriteRenderer>();
    mainCamera = platform::Camera::main(engine());
    isRuntime = true;
}

void RaceParallaxEffectTrees::OnBecameInvisible() {
    platform::Camera* camera = mainCamera.get();
    if (!isRuntime || !camera) return;
    edgePos = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane});
    // A full width past the edge: a centred picture 4 units wide starts 2 units outside the view.
    const float width = thisSpriteRenderer ? thisSpriteRenderer->bounds().size.x : 0;
    const platform::Vector3 own = transform().position();
    transform().SetPosition({edgePos.x + width, own.y, own.z});
}

}  // namespace minigames::race

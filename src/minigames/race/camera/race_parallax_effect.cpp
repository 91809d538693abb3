/*
 * Keeps a row of tiles under the camera by moving tiles from one end to the other instead of
 * creating new ones. Two indices mark the outermost tiles and run round the list as a ring, so the
 * list itself is never reordered.
 */
#include "minigames/race/camera/race_parallax_effect.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::race {

void RaceParallaxEffect::Start() {
    if (platform::Camera* camera = platform::Camera::main(engine())) {
        cameraTransform = camera->gameObject();
        lastCameraX = camera->transform().position().x;
    }
    layers.clear();
    for (platform::Transform* child : transform().children()) layers.emplace_back(child->gameObject());
    bgSize = 0;
    // The first tile's width stands for all of them, so tiles of other widths would leave gaps or
    // overlap.
    if (!layers.empty() && layers.front()) {
        if (const auto* sprite = layers.front()->GetComponent<platform::SpriteRenderer>())
            bgSize = sprite->bounds().size.x;
    }
    leftIndex = 0;
    rightIndex = static_cast<int>(layers.size()) - 1;
}

float RaceParallaxEffect::TileX(int index) const {
    const auto& tile = layers[static_cast<std::size_t>(index)];
    return tile ? tile->transform().position().x : 0;
}

void RaceParallaxEffect::PlaceTile(int index, float x) {
    const auto& tile = layers[static_cast<std::size_t>(index)];
    if (!tile) return;
    const platform::Vector3 strip = transform().position();
    tile->transform().SetPosition({x, strip.y, strip.z});
}

void RaceParallaxEffect::LateUpdate() {
    if (!cameraTransform || layers.empty()) return;
    const float cameraX = cameraTransform->transform().position().x;
    if (parallax) {
        const platform::Vector3 own = transform().position();
        transform().SetPosition({own.x + (cameraX - lastCameraX) * parallaxSpeed, own.y, own.z});
    }
    // Remembered even with parallax off, so switching it on later causes no jump.
    lastCameraX = cameraX;
    if (!scrolling) return;
    // The strip has already slid, so these tests see this frame's tile positions; each side moves
    // at most one tile a frame.
    if (cameraX < TileX(leftIndex) + viewZone) ScrollLeft();
    if (cameraX > TileX(rightIndex) - viewZone) ScrollRight();
}

// With three tiles and ends 0 and 2, tile 2 goes to the left of tile 0, and the ends become 2 and
// 1.
void RaceParallaxEffect::ScrollLeft() {
    PlaceTile(rightIndex, TileX(leftIndex) - bgSize);
    leftIndex = rightIndex;
    --rightIndex;
    if (rightIndex < 0) rightIndex = static_cast<int>(layers.size()) - 1;
}

void RaceParallaxEffect::ScrollRight() {
    PlaceTile(leftIndex, TileX(rightIndex) + bgSize);
    rightIndex = leftIndex;
    ++leftIndex;
    if (leftIndex == static_cast<int>(layers.size())) leftIndex = 0;
}

}  // namespace minigames::race

#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace levels {

// An endless background of two identical tiles side by side: the tile the car leaves behind moves
// to the other end. The pair follows the car's height smoothly.
class BackgroundFollow : public platform::Component {
public:
    platform::Handle<platform::SceneObject> playerTransform;
    platform::Handle<platform::SceneObject> backGround1;  // authored: the left tile
    platform::Handle<platform::SceneObject> backGround2;  // authored: the right tile
    platform::Handle<platform::SpriteRenderer> backGroundSprite;
    std::array<platform::Handle<platform::SceneObject>, 2> backgrounds;  // left to right

    void Start() override;
    void LateUpdate() override;
};

}  // namespace levels

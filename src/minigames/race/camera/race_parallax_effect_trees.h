#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace minigames::race {

// A roadside decoration that comes round again: when it has left every camera's view, it is put just
// beyond the view's right edge, so a camera moving right meets it once more.
class RaceParallaxEffectTrees : public platform::Component {
  public:
    platform::Handle<platform::SpriteRenderer> thisSpriteRenderer;
    platform::Handle<platform::Camera> mainCamera;
    platform::Vector3 edgePos;  // the view's top-right corner when the decoration last left it
    bool isRuntime = false;

    void Awake() override;
    void OnBecameInvisible() override;
};

}  // namespace minigames::race

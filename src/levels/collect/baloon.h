#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
}

namespace levels {

class BoneManager;

// The balloons rising over the completed level: each gets a random colour, lift, spin and push when
// the celebration appears, and pops when a touch lands on it (every balloon under the touch pops,
// down to the first thing that is not a balloon: what lies behind a panel is out of reach).
class Baloon : public platform::Component {
  public:
    static constexpr const char* kBalloonTag = "Baloon";

    platform::Handle<BoneManager> boneManager;
    std::vector<platform::Handle<platform::SceneObject>> baloons;
    std::vector<platform::SpriteHandle> baloonSprites;

    // The balloons' bodies exist only once every Awake of the celebration has run, so they are
    // launched on the first frame.
    void Start() override;
    void Update() override;

  private:
    void Launch(platform::SceneObject& balloon);
    std::vector<platform::SceneObject*> hits_;  // reused by every touch's hit test
};

}  // namespace levels

#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace minigames::race {

// Makes an endless strip of its children, equal tiles laid left to right: the strip slides by a share
// of the camera's travel, and whenever the camera comes within `viewZone` of the outermost tile, the
// tile at the far end moves over to that side. Tiles are placed by their positions and take the
// strip's own height and depth, so they are authored at local y and z 0. Build it after the camera:
// it follows the camera's move of the same frame.
class RaceParallaxEffect : public platform::Component {
  public:
    bool scrolling = true;
    bool parallax = true;
    // Share of the camera's x movement the strip follows: 0 stays in the world, 1 moves with the camera.
    float parallaxSpeed = 0;
    platform::Handle<platform::SceneObject> cameraTransform;
    std::vector<platform::Handle<platform::SceneObject>> layers;  // the tiles, left to right
    float bgSize = 0;                                             // one tile's width, world units
    float lastCameraX = 0;
    float viewZone = 5;  // world units
    int leftIndex = 0;
    int rightIndex = 0;

    void Start() override;
    void LateUpdate() override;

  private:
    void ScrollLeft();
    void ScrollRight();
    float TileX(int index) const;
    void PlaceTile(int index, float x);
};

}  // namespace minigames::race

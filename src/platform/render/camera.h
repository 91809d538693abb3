#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class Engine;

// A view of the world. It stands at its object's position (negative depth) looking towards positive
// depth; the camera's rotation is not used. Under perspective a plane at depth z is seen with a
// scale falling off with its distance from the camera, so far layers look smaller and move slower.
//
// Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right; screen points are
// pixels with the origin at the bottom-left (as touch positions); in both, z is the distance in
// front of the camera.
class Camera : public Component {
  public:
    bool orthographic = false;
    float fieldOfView = 60;      // degrees, vertical (perspective)
    float orthographicSize = 5;  // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;  // nothing nearer than this is drawn
    Color backgroundColor = Color::Hex(0x8fd3f4);
    int depth = 0;  // cameras draw in increasing depth; only the first clears

    // The main camera: the first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main(Engine& engine);

    // Output width / height, computed in single precision.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Half the view's height in world units on the plane `distance` in front of the camera.
    float HalfHeightAt(float distance) const;

    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform

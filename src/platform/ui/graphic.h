#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

struct UiPaint;

// Something the canvas draws in its object's RectTransform: images and texts. Graphics with
// raycastTarget are what the pointer hits (see UiSystem::RaycastAll).
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    virtual void Paint(const UiPaint& paint) = 0;
};

}  // namespace platform

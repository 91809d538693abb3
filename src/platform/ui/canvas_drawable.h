#pragma once

namespace platform {

struct UiPaint;

// A component that is not a widget but draws among the widgets when it sits under a canvas: in
// canvas units, at its place in the canvas's drawing order (after its parent, in sibling order).
class CanvasDrawable {
  public:
    virtual ~CanvasDrawable() = default;
    virtual void PaintOnCanvas(const UiPaint& paint) = 0;
};

}  // namespace platform

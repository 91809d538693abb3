#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class SceneObject;

// A rectangle in the user interface, placed like Unity's: anchors (0..1 of the parent's rectangle)
// give the reference point and how much of the parent's size the rectangle takes; the pivot (0..1
// of its own rectangle) is the point that sits at the transform's position.
//
// The object's Transform stays the source of truth for placement, so move and scale tweens work on UI
// objects as on any other: its localPosition is the pivot relative to the parent's pivot, in canvas
// reference units (x right, y up), and its world position is a point of the canvas (origin at the
// canvas's bottom-left corner, 1080 units high). anchoredPosition is derived from it, and when the
// parent's rectangle changes (a window of another shape) the local position moves with the anchor
// reference point so that the anchored position is kept.
class RectTransform : public Component {
  public:
    // The object's rectangle, adding one when it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // The size beyond what the anchors give: the whole size when both anchors are equal.
    Vector2 sizeDelta{100, 100};

    // Sets everything at once; the anchored position is taken against the parent as it is now.
    void Place(Vector2 anchorMinimum, Vector2 anchorMaximum, Vector2 anchoredPos, Vector2 size,
               Vector2 pivotPoint = {0.5f, 0.5f});

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Width and height in local units.
    Vector2 size() const;
    // Corners in local units, relative to the pivot.
    Vector2 localMin() const;
    Vector2 localMax() const;
    // Whether a canvas point lies inside (turned and scaled as the transform is).
    bool Contains(Vector2 canvasPoint) const;

    // Keeps the anchored position when the parent's rectangle has changed since the last call; the
    // UI system runs it, parents first, before input and before drawing.
    void UpdateLayout();

  private:
    Vector2 AnchorReference() const;  // in the parent's local units, relative to its pivot

    Vector2 lastReference_;
    bool laidOut_ = false;
};

}  // namespace platform

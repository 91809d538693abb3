/*
 * Works out a rectangle's size and anchor reference point from its anchors and its parent's
 * rectangle, and reads or writes the transform's local position relative to that point. Sizes are
 * not stored: each query walks up the parent rectangles again. Only the last reference point is
 * kept, for UpdateLayout to compare with.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/scene_object.h"

namespace platform {

namespace {

const RectTransform* ParentRect(const Transform& transform) {
    return transform.parent() ? transform.parent()->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

void RectTransform::Place(Vector2 anchorMinimum, Vector2 anchorMaximum, Vector2 anchoredPos, Vector2 size,
                          Vector2 pivotPoint) {
    anchorMin = anchorMinimum;
    anchorMax = anchorMaximum;
    pivot = pivotPoint;
    sizeDelta = size;
    // This comes last because the reference point depends on the anchors and pivot set above.
    SetAnchoredPosition(anchoredPos);
}

Vector2 RectTransform::size() const {
    const RectTransform* parent = ParentRect(transform());
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    // With anchors 0 to 1 in a parent 1000 wide, a sizeDelta of -40 gives 960. Without a parent
    // rectangle the size is sizeDelta alone.
    return sizeDelta + Scale(anchorMax - anchorMin, parentSize);
}

Vector2 RectTransform::localMin() const {
    return -Scale(pivot, size());
}

Vector2 RectTransform::localMax() const {
    return localMin() + size();
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(transform());
    if (!parent) return {};
    const Vector2 parentSize = parent->size();
    const Vector2 lo = parent->localMin() + Scale(anchorMin, parentSize);
    const Vector2 hi = parent->localMin() + Scale(anchorMax, parentSize);
    // The pivot picks the point between the two anchors: for anchors at -500 and 500, a pivot of
    // 0.25 gives -250.
    return {LerpUnclamped(lo.x, hi.x, pivot.x), LerpUnclamped(lo.y, hi.y, pivot.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 reference = AnchorReference();
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({reference.x + position.x, reference.y + position.y, local.z});
    lastReference_ = reference;
    laidOut_ = true;
}

bool RectTransform::Contains(Vector2 canvasPoint) const {
    const Vector2 local = transform().InverseTransformPoint(canvasPoint).xy();
    const Vector2 lo = localMin(), hi = localMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

void RectTransform::UpdateLayout() {
    const Vector2 reference = AnchorReference();
    // The first call only records the reference. Later the shift is added to the local position,
    // so movement made by others since then is kept: a reference going from 500 to 600 moves the
    // object by 100.
    if (laidOut_ && !(reference == lastReference_)) {
        const Vector3 local = transform().localPosition();
        const Vector2 shift = reference - lastReference_;
        transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    lastReference_ = reference;
    laidOut_ = true;
}

}  // namespace platform

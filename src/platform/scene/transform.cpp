/*
 * World placement is derived on each call by recursing up through the parents, with nothing
 * cached, and the world setters turn their argument back into local values through the current
 * parent. Re-parenting and reordering edit the ordered list that Siblings picks: the parent's
 * children, or the engine's root list when there is no parent.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// The offset is turned but not scaled, so a scaled object still moves the full distance in world
// units.
void Transform::Translate(Vector3 offset) {
    const Vector2 turned = offset.xy().Rotated(rotation());
    SetPosition(position() + Vector3(turned.x, turned.y, offset.z));
}

// Scales, then turns, then moves: with scale 2, rotation 90 and origin (5, 5), local (1, 0)
// becomes (2, 0), then (0, 2), then (5, 7).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scale = lossyScale();
    const Vector2 turned = Vector2(local.x * scale.x, local.y * scale.y).Rotated(rotation());
    const Vector3 origin = position();
    return {origin.x + turned.x, origin.y + turned.y, origin.z + local.z * scale.z};
}

// Undoes TransformPoint in reverse order; an axis of zero scale has no inverse and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 scale = lossyScale();
    const Vector3 origin = position();
    const Vector2 unturned = Vector2(world.x - origin.x, world.y - origin.y).Rotated(-rotation());
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(unturned.x, scale.x), divide(unturned.y, scale.y), divide(world.z - origin.z, scale.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent below this object would close a loop, and the walks up the parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before parent_ changes, since all three are derived from it.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Siblings() follows parent_, so the removal must come before the assignment and the push
    // after it.
    auto& oldSiblings = Siblings();
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
    parent_ = parent;
    Siblings().push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 p = parent_ ? parent_->lossyScale() : Vector3::One();
        auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
        localScale_ = {divide(worldScale.x, p.x), divide(worldScale.y, p.y), divide(worldScale.z, p.z)};
    }
    owner_.engine().OnParentChanged(owner_);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : owner_.engine().rootTransforms_;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after this object is taken out: in A, B, C, moving A to 2 gives B, C, A.
// Values out of range are clamped.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, const_cast<Transform*>(this));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace platform

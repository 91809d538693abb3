#pragma once

#include <vector>

#include "platform/base/math.h"

namespace platform {

class SceneObject;

// Placement of a scene object: local position (x, y, depth z), rotation in degrees counter-clockwise
// about the screen axis, and scale, relative to the parent; ordered children. World values are
// derived by walking up the parents: world = parent position + parent rotation applied to
// (parent scale * local position).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float localRotation() const { return localRotation_; }  // degrees
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // degrees, world
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    // Moves by the offset turned by this object's world rotation ("along its own axes").
    void Translate(Vector3 offset);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    // A null parent makes this a root object.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Engine;
    std::vector<Transform*>& Siblings() const;

    SceneObject& owner_;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform

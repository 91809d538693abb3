/*
 * Passes activation changes and new components on to the engine, and searches the object's subtree
 * by name.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/engine.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_.RefreshActivity(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Linked before registering, which can run Awake at once and so needs the owner.
    added.owner_ = this;
    components_.push_back(std::move(component));
    engine_.RegisterComponent(added);
}

SceneObject* SceneObject::FindChild(std::string_view name) {
    for (Transform* child : transform_.children()) {
        SceneObject& object = child->gameObject();
        if (object.name() == name) return &object;
        // Searches below this child before its next sibling, so a deeper match can win over a
        // later direct child.
        if (SceneObject* found = object.FindChild(name)) return found;
    }
    return nullptr;
}

}  // namespace platform

// How the frame's touches reach widgets: presses, clicks and the paged views' drags.
#include "platform/scene/engine.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

// The first enabled T on the object or its ancestors: the widget an element under the pointer
// belongs to (a button's label belongs to the button).
template <typename T>
T* FindUp(SceneObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* found = dynamic_cast<T*>(component.get());
            if (found && found->isActiveAndEnabled()) return found;
        }
    }
    return nullptr;
}

}  // namespace

void UiSystem::BeginFrame(Engine&) {
    LayOutAll();
    for (const Touch& touch : input_.touches()) HandleTouch(touch);
    NavigateFocus();
}

Selectable* UiSystem::SelectableUnder(Vector2 screenPoint) const {
    RaycastAll(screenPoint, hits_);
    return hits_.empty() ? nullptr : FindUp<Selectable>(hits_.front());
}

void UiSystem::HandleTouch(const Touch& touch) {
    Pointer& pointer = pointers_[touch.fingerId];
    const Vector2 canvasPoint = ScreenToCanvas(touch.position);
    if (touch.phase == TouchPhase::Began) {
        pointer = Pointer{};
        pointer.pressPosition = touch.position;
        RaycastAll(touch.position, hits_);
        if (hits_.empty()) return;
        SceneObject* top = hits_.front();
        pointer.press = FindUp<Selectable>(top);
        pointer.drag = FindUp<PagedScrollView>(top);
        if (Selectable* press = pointer.press.get()) press->PointerDown();
        return;
    }

    PagedScrollView* drag = pointer.drag.get();
    if (drag && !pointer.dragging &&
        (touch.position - pointer.pressPosition).Length() > kDragThreshold * scale()) {
        // Scrolling takes the press over: the widget under the finger is let go without a click.
        pointer.dragging = true;
        if (Selectable* press = pointer.press.get()) press->PointerUp(false);
        pointer.press.Reset();
        drag->BeginDrag(canvasPoint);
    }
    Selectable* press = pointer.press.get();
    const bool over = press && SelectableUnder(touch.position) == press;

    if (touch.phase == TouchPhase::Ended) {
        if (drag && pointer.dragging) drag->EndDrag(canvasPoint);
        pointer = Pointer{};
        if (press) press->PointerUp(over);
        return;
    }
    if (drag && pointer.dragging) drag->Drag(canvasPoint);
    if (press) press->PointerInside(over);
}

}  // namespace platform

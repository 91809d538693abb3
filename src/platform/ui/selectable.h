#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/ui/listeners.h"

namespace platform {

class ToggleGroup;

// A widget the pointer presses: buttons and toggles. The UI system finds it by walking up from the
// element under the pointer. A click is a press and a release over the same widget; dragging off it
// and letting go, or starting to scroll a paged view, does not click. While it is not interactable
// it still catches the pointer (nothing behind it reacts) but raises nothing.
class Selectable : public Component {
  public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};

    bool interactable = true;
    // A gamepad's focus may rest here. Off for on-screen controls a gamepad replaces with its own
    // buttons (driving pedals, a pause button).
    bool navigable = true;
    // Where the focus starts on a screen, before the player has moved it.
    bool preferredFocus = false;
    // Fired when the pointer goes down on the widget and when that press ends (released anywhere, or
    // taken over by a scroll view).
    Listeners<> onPress;
    Listeners<> onRelease;

    // Held down with the pointer over it: drawn darker and 5 % smaller.
    bool showsPressed() const { return interactable && held_ && inside_; }

    // --- from the UI system
    void PointerDown();
    void PointerInside(bool inside) { inside_ = inside; }
    // `over`: the release happened over this widget, which makes it a click.
    void PointerUp(bool over);

  protected:
    virtual void Click() = 0;
    void OnDisable() override { held_ = inside_ = false; }

  private:
    bool held_ = false;
    bool inside_ = false;
};

class Button : public Selectable {
  public:
    Listeners<> onClick;

  protected:
    void Click() override { onClick.Invoke(); }
};

// A switch that flips on each click. `graphic` (optional) is shown only while it is on. In a group
// (ToggleGroup::Add) a click only turns it on.
class Toggle : public Selectable {
  public:
    Handle<Component> graphic;
    Handle<ToggleGroup> group;
    Listeners<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

  protected:
    void Click() override;

  private:
    bool isOn_ = false;
};

// Toggles that work like radio buttons (tabs, a choice of one): turning one on turns the others off,
// each raising its own value change, and a click on the one that is on leaves it on.
class ToggleGroup : public Component {
  public:
    void Add(Toggle& toggle);
    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

  private:
    friend class Toggle;
    void TurnOffAllBut(const Toggle& kept);

    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace platform

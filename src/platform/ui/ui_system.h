#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace platform {

class Canvas;
class FontLibrary;
class PagedScrollView;
class PressArea;
class SceneObject;
class Selectable;
class WorldButton;
struct UiPaint;

// The user interface: lays out the canvases, turns the frame's touches into presses, clicks and
// drags of widgets, and draws the canvases as an overlay after the world. Add it right after Input
// (it reads the touches Input gathered in the same BeginFrame):
//   engine.AddSystem<Input>(); engine.AddSystem<UiSystem>(engine);
//
// Screen points are pixels, origin top-left, y down (as Input gives them); canvas points are reference
// units, origin bottom-left, y up (see Canvas). Only active objects and enabled widgets draw and take
// the pointer; within a canvas children draw after their parent, siblings in sibling order, and the
// pointer reaches the last drawn first. A paged scroll view cuts what it holds to its own rectangle,
// for the eye and for the pointer alike. Besides widgets, any CanvasDrawable under a canvas draws in
// that order too.
class UiSystem final : public System, public OverlayPass {
  public:
    static constexpr int kOverlayOrder = 100;
    // How far a press must move before a paged view under it starts to scroll (reference units).
    static constexpr float kDragThreshold = 20;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void BeginFrame(Engine& engine) override;
    void EndFrame(Engine& engine) override;
    void DrawOverlay(Renderer& renderer) override;

    // The output size, as the drawing keeps it.
    int screenWidth() const { return world_.screenWidth(); }
    int screenHeight() const { return world_.screenHeight(); }
    // Output pixels per reference unit.
    float scale() const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // The objects whose raycast-target graphics contain the point, topmost first.
    std::vector<SceneObject*> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(Vector2 screenPoint, std::vector<SceneObject*>& out) const;
    bool IsPointOverElement(Vector2 screenPoint) const;
    // Whether that finger (or, for 0 with nothing pressed, the mouse) is over any element.
    bool IsPointerOverElement(int fingerId = 0) const;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(WorldButton& button);
    void Unregister(WorldButton& button);
    void Register(PressArea& area);
    void Unregister(PressArea& area);
    // The press areas of the active objects, for the collider picker.
    const std::vector<PressArea*>& pressAreas() const { return pressAreas_; }
    FontLibrary& fonts();

    // --- the focus of a gamepad (or the arrow keys). The directions move it between the widgets a
    // child could tap (navigable, interactable, and on top where they are drawn); Press presses the
    // focused one as a finger would, click on release. Left and right inside a paged view turn its
    // pages. It shows as a ring from the first move or press until the next touch. World buttons
    // (things in the world a finger taps on) take the focus too, before the canvases' widgets.
    Selectable* focused() const;
    bool focusShown() const { return focusShown_ && focused(); }
    // The widgets the focus may go to now, in drawing order.
    const std::vector<Selectable*>& FocusCandidates();
    // Sends the focus back to where the screen wants it first (its preferred widget), as if it had
    // just opened: for a screen whose answer must not stay under the player's thumb.
    void ResetFocus();
    // Puts the focus on this widget, as if the player had moved it there: the next press presses it.
    void FocusOn(Selectable& selectable);

  private:
    struct Pointer {
        Handle<Selectable> press;
        Handle<PagedScrollView> drag;
        Vector2 pressPosition;
        bool dragging = false;
    };
    void LayOutAll();
    void SortCanvases();
    void HandleTouch(const Touch& touch);
    Selectable* SelectableUnder(Vector2 screenPoint) const;
    void PaintTree(SceneObject& object, UiPaint paint);
    void NavigateFocus();
    void MoveFocus(InputAction direction);
    void ReleasePadPress(bool over);
    void CollectFocusable(SceneObject& object);
    bool Reachable(Selectable& selectable) const;
    bool Focusable(const Selectable& selectable) const;
    // The widget's rectangle in canvas units (lower-left and upper-right corners).
    bool CanvasBox(const Selectable& selectable, Vector2& low, Vector2& high) const;
    Vector2 CentreOf(const Selectable& selectable) const;
    void PaintFocusRing(UiPaint& paint);
    void PaintFocusFrame(Renderer& renderer, const SDL_FRect& box);

    Engine& engine_;
    Input& input_;
    RenderWorld& world_;
    std::vector<Canvas*> canvases_;
    std::vector<WorldButton*> worldButtons_;
    std::vector<PressArea*> pressAreas_;
    std::array<Pointer, Input::kMaxFingers> pointers_;
    mutable std::vector<SceneObject*> hits_;  // reused by every raycast of the pointer handling
    std::vector<Selectable*> focusable_;      // reused by every look for the focus's next place
    Handle<Selectable> focus_;
    Handle<Selectable> padPress_;  // pressed with the gamepad, clicked when the button comes up
    bool focusShown_ = false;
    SpriteHandle focusFrame_;
    std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace platform

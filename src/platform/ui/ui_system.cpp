/*
 * Keeps the lists of registered canvases, world buttons and press areas, and lays out, hit-tests
 * and paints the canvases. All three jobs walk the object tree depth first, parent before
 * children, so what is painted last is also what a raycast reports first. Canvases are sorted only
 * as part of LayOutAll; raycasts use the order and the rectangles the last layout left. While
 * painting, the UiPaint travels down by value, but the clip also lives in the renderer and has to
 * be put back by hand.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_drawable.h"
#include "platform/ui/font_library.h"
#include "platform/ui/graphic.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_paint.h"

namespace platform {

namespace {

// Hidden panels are left alone: each rectangle remembers where its anchors stood, so it catches up
// on the first layout after it shows again.
void LayOutTree(Transform& transform) {
    // Returning here skips the whole subtree, so checking the object's own flag is enough for
    // everything below the starting transform.
    if (!transform.gameObject().activeSelf()) return;
    // The parent's rectangle is brought up to date before the walk reaches its children.
    if (auto* rect = transform.gameObject().GetComponent<RectTransform>()) rect->UpdateLayout();
    for (Transform* child : transform.children()) LayOutTree(*child);
}

// A paged view shows its pages only inside its own rectangle.
const RectTransform* ClipRectOf(const SceneObject& object) {
    const auto* view = object.GetComponent<PagedScrollView>();
    return view && view->isActiveAndEnabled() ? object.GetComponent<RectTransform>() : nullptr;
}

// Objects hit at a canvas point, in drawing order (the topmost last). What a view cuts away is not
// there to be hit.
void CollectHits(SceneObject& object, Vector2 canvasPoint, std::vector<SceneObject*>& out) {
    if (!object.activeInHierarchy()) return;
    // Leaves out the view's own graphics as well as its children, matching PaintTree, which clips
    // before it paints either.
    if (const RectTransform* clip = ClipRectOf(object); clip && !clip->Contains(canvasPoint)) return;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect && rect->Contains(canvasPoint)) {
            out.push_back(&object);
            // One hit per object, however many of its graphics are raycast targets.
            break;
        }
    }
    for (Transform* child : object.transform().children()) CollectHits(child->gameObject(), canvasPoint, out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), input_(engine.Get<Input>()), world_(RenderWorld::Of(engine)) {
    canvases_.reserve(8);
    hits_.reserve(32);
    focusable_.reserve(32);
    // The world is given a reference to this object, so the destructor has to take it back, and
    // the world must still exist then.
    world_.AddOverlay(*this, kOverlayOrder);
    input_.SetScreenSize(world_.screenWidth(), world_.screenHeight());
}

UiSystem::~UiSystem() {
    world_.RemoveOverlay(*this);
}

FontLibrary& UiSystem::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
    return *fonts_;
}

// Only the height counts, so a wider screen shows more canvas units across, not larger widgets. At
// twice the reference height the scale is 2, and a point 100 pixels from the left and 100 above
// the bottom edge is canvas point (50, 50).
float UiSystem::scale() const {
    return static_cast<float>(screenHeight()) / Canvas::kReferenceHeight;
}

Vector2 UiSystem::ScreenToCanvas(Vector2 screenPoint) const {
    const float k = scale();
    return {screenPoint.x / k, (static_cast<float>(screenHeight()) - screenPoint.y) / k};
}

Vector2 UiSystem::CanvasToScreen(Vector2 canvasPoint) const {
    const float k = scale();
    return {canvasPoint.x * k, static_cast<float>(screenHeight()) - canvasPoint.y * k};
}

void UiSystem::Register(Canvas& canvas) {
    // Registering twice is harmless; a second entry would paint the canvas twice and report its
    // objects twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::Register(WorldButton& button) {
    if (std::find(worldButtons_.begin(), worldButtons_.end(), &button) == worldButtons_.end())
        worldButtons_.push_back(&button);
}

void UiSystem::Unregister(WorldButton& button) {
    std::erase(worldButtons_, &button);
}

void UiSystem::Register(PressArea& area) {
    if (std::find(pressAreas_.begin(), pressAreas_.end(), &area) == pressAreas_.end())
        pressAreas_.push_back(&area);
}

void UiSystem::Unregister(PressArea& area) {
    std::erase(pressAreas_, &area);
}

void UiSystem::SortCanvases() {
    // Insertion sort: stable, and allocates nothing for the handful of canvases a scene has.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        // The strict comparison is what keeps equals in order: sorting orders 2, 1a, 1b end as 1a,
        // 1b, 2. With >=, 1b would pass 1a.
        for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j) {
            std::swap(canvases_[j - 1], canvases_[j]);
        }
    }
}

void UiSystem::LayOutAll() {
    SortCanvases();
    for (Canvas* canvas : canvases_) {
        // The canvas takes the current output size first, so the tree under it is laid out against
        // that size.
        canvas->Fit(screenWidth(), screenHeight());
        LayOutTree(canvas->transform());
    }
}

void UiSystem::RaycastAll(Vector2 screenPoint, std::vector<SceneObject*>& out) const {
    out.clear();
    const Vector2 canvasPoint = ScreenToCanvas(screenPoint);
    for (Canvas* canvas : canvases_) CollectHits(canvas->gameObject(), canvasPoint, out);
    // The list is reversed as a whole, across canvases: hits A and B on a lower canvas and C on a
    // higher one become C, B, A.
    std::reverse(out.begin(), out.end());
}

std::vector<SceneObject*> UiSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<SceneObject*> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

bool UiSystem::IsPointOverElement(Vector2 screenPoint) const {
    // Overwrites the shared hit list, as SelectableUnder does, so a caller must take what it needs
    // from hits_ before asking again.
    RaycastAll(screenPoint, hits_);
    return !hits_.empty();
}

bool UiSystem::IsPointerOverElement(int fingerId) const {
    for (const Touch& touch : input_.touches()) {
        if (touch.fingerId == fingerId) return IsPointOverElement(touch.position);
    }
    // Reached when no current touch has this id. Finger 0 then stands for the mouse; another
    // finger that is not down is over nothing.
    return fingerId == 0 && IsPointOverElement(input_.pointerPosition());
}

void UiSystem::EndFrame(Engine&) {
    // Passes on the current output size each frame, so a resized window reaches the input too.
    input_.SetScreenSize(screenWidth(), screenHeight());
}

void UiSystem::DrawOverlay(Renderer& renderer) {
    // Lays out again although BeginFrame did, so that what changed during the frame is drawn in
    // its new place.
    LayOutAll();
    UiPaint paint(renderer, fonts(), scale(), static_cast<float>(screenHeight()));
    // Starts from a clip already set on the renderer: views can only narrow it, and restoring
    // after a view returns to it.
    paint.clipped = SDL_RenderIsClipEnabled(renderer.sdl());
    if (paint.clipped) SDL_RenderGetClipRect(renderer.sdl(), &paint.clip);
    for (Canvas* canvas : canvases_) PaintTree(canvas->gameObject(), paint);
    PaintFocusRing(paint);
}

void UiSystem::PaintTree(SceneObject& object, UiPaint paint) {
    if (!object.activeInHierarchy()) return;
    // Taken before the clip is narrowed, for the restore at the end.
    const UiPaint outside = paint;
    const auto& components = object.components();
    for (const auto& component : components) {
        auto* selectable = dynamic_cast<Selectable*>(component.get());
        const auto* rect = object.GetComponent<RectTransform>();
        if (selectable && rect && selectable->isActiveAndEnabled() && selectable->showsPressed()) {
            // The middle of the rectangle, not the object's origin, which may lie at a corner; the
            // shrink would otherwise drift to one side.
            const Vector2 centre =
                object.transform().TransformPoint((rect->localMin() + rect->localMax()) * 0.5f).xy();
            paint.ShrinkAbout(centre, Selectable::kPressedScale, Selectable::kPressedTint);
            // One shrink per object, even with several pressed widgets on it. It comes before
            // ClipTo so that a clip on the same object shrinks along with the drawing.
            break;
        }
    }
    const RectTransform* clip = ClipRectOf(object);
    if (clip) paint.ClipTo(*clip);
    for (const auto& component : components) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            graphic->Paint(paint);
        } else if (auto* drawable = dynamic_cast<CanvasDrawable*>(component.get())) {
            drawable->PaintOnCanvas(paint);
        }
    }
    for (Transform* child : object.transform().children()) PaintTree(child->gameObject(), paint);
    // The renderer keeps the narrowed clip after this call returns, and siblings painted next
    // would be cut by it.
    if (clip) outside.ApplyClip();
}

}  // namespace platform

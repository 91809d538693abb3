// The gamepad's focus: which widget it rests on, how the directions move it, how Press presses, and
// the ring that shows it.
#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_paint.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

constexpr const char* kFocusRingSprite = "UI/FocusRing";
// The ring stands this much wider than the widget and breathes a little, so a child's eye finds it.
constexpr float kRingGrowth = 1.18f;
constexpr float kRingPulse = 0.04f;
constexpr float kRingPulsesPerSecond = 1.5f;
// A widget straight ahead beats one nearer but off to the side: sideways distance weighs double.
constexpr float kSidewaysWeight = 2;

Vector2 CentreOf(const Selectable& selectable) {
    const auto* rect = selectable.GetComponent<RectTransform>();
    const Vector2 local = rect ? (rect->localMin() + rect->localMax()) * 0.5f : Vector2{};
    return selectable.transform().TransformPoint(local).xy();
}

Vector2 DirectionOf(InputAction action) {
    switch (action) {
        case InputAction::Up:
            return {0, 1};
        case InputAction::Down:
            return {0, -1};
        case InputAction::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

// How far a widget reaches across a direction of travel (canvas units).
struct Span {
    float low, high;
};

Span SpanAcross(const Selectable& selectable, Vector2 way) {
    const auto* rect = selectable.GetComponent<RectTransform>();
    if (!rect) return {0, 0};
    const Vector2 lo = selectable.transform().TransformPoint(rect->localMin()).xy();
    const Vector2 hi = selectable.transform().TransformPoint(rect->localMax()).xy();
    const bool horizontal = way.y == 0;
    const float a = horizontal ? lo.y : lo.x, b = horizontal ? hi.y : hi.x;
    return {std::min(a, b), std::max(a, b)};
}

PagedScrollView* PagedViewAbove(const SceneObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        auto* view = t->gameObject().GetComponent<PagedScrollView>();
        if (view && view->isActiveAndEnabled()) return view;
    }
    return nullptr;
}

}  // namespace

Selectable* UiSystem::focused() const {
    Selectable* focus = focus_.get();
    return focus && focus->isActiveAndEnabled() ? focus : nullptr;
}

bool UiSystem::Reachable(Selectable& selectable) const {
    return SelectableUnder(CanvasToScreen(CentreOf(selectable))) == &selectable;
}

void UiSystem::CollectFocusable(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        auto* selectable = dynamic_cast<Selectable*>(component.get());
        if (selectable && selectable->isActiveAndEnabled() && selectable->interactable &&
            selectable->navigable && object.GetComponent<RectTransform>() && Reachable(*selectable)) {
            focusable_.push_back(selectable);
            break;
        }
    }
    for (Transform* child : object.transform().children()) CollectFocusable(child->gameObject());
}

const std::vector<Selectable*>& UiSystem::FocusCandidates() {
    focusable_.clear();
    for (Canvas* canvas : canvases_) CollectFocusable(canvas->gameObject());
    return focusable_;
}

void UiSystem::ReleasePadPress(bool over) {
    if (Selectable* pressed = padPress_.get()) pressed->PointerUp(over);
    padPress_.Reset();
}

void UiSystem::NavigateFocus() {
    for (const Touch& touch : input_.touches()) {
        if (touch.phase == TouchPhase::Began && touch.fingerId != input_.stickPointerFinger()) {
            focusShown_ = false;
            ReleasePadPress(false);
        }
    }
    if (input_.ActionUp(InputAction::Press) && padPress_) {
        Selectable* pressed = padPress_.get();
        ReleasePadPress(pressed->isActiveAndEnabled() && Reachable(*pressed));
    }
    constexpr InputAction kDirections[] = {InputAction::Up, InputAction::Down, InputAction::Left,
                                           InputAction::Right};
    InputAction direction = InputAction::Press;
    for (InputAction d : kDirections) {
        if (input_.ActionDown(d)) direction = d;
    }
    const bool press = input_.ActionDown(InputAction::Press);
    // A focus that went away with its screen or page comes back at once on the next one.
    const bool lost = focusShown_ && !focused();
    if (direction == InputAction::Press && !press && !lost) return;

    const auto& candidates = FocusCandidates();
    Selectable* focus = focused();
    if (focus && std::find(candidates.begin(), candidates.end(), focus) == candidates.end()) focus = nullptr;
    if (!focus) {
        focus_.Reset();
        for (Selectable* candidate : candidates) {
            if (!focus || (candidate->preferredFocus && !focus->preferredFocus)) focus = candidate;
        }
        if (!focus) {
            focusShown_ = false;
            return;
        }
        focus_ = focus;
        // Where the focus first appears is shown before any move.
        direction = InputAction::Press;
    }
    // The first touch of the d-pad after a finger only shows where the focus is.
    if (direction != InputAction::Press && focusShown_) MoveFocus(direction);
    focusShown_ = true;
    if (press && focused()) {
        ReleasePadPress(false);
        padPress_ = focus_;
        focused()->PointerDown();
    }
}

void UiSystem::MoveFocus(InputAction direction) {
    Selectable* focus = focused();
    if (!focus) return;
    if (direction == InputAction::Left || direction == InputAction::Right) {
        if (PagedScrollView* view = PagedViewAbove(focus->gameObject())) {
            const int page = view->currentPage() + (direction == InputAction::Right ? 1 : -1);
            if (page >= 0 && page < view->pageCount()) {
                view->GoToPage(page);
                return;
            }
        }
    }
    const Vector2 from = CentreOf(*focus), way = DirectionOf(direction);
    const Span beam = SpanAcross(*focus, way);
    Selectable* best = nullptr;
    bool bestInBeam = false;
    float bestScore = 0;
    for (Selectable* candidate : focusable_) {
        const Vector2 offset = CentreOf(*candidate) - from;
        const float ahead = offset.x * way.x + offset.y * way.y;
        if (candidate == focus || ahead <= 1) continue;
        // What lies straight ahead, overlapping the focus across the way, goes before anything off
        // to the side, however near.
        const Span across = SpanAcross(*candidate, way);
        const bool inBeam = across.low < beam.high && across.high > beam.low;
        const float sideways = std::fabs(offset.x * way.y - offset.y * way.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (!best || (inBeam && !bestInBeam) || (inBeam == bestInBeam && score < bestScore)) {
            best = candidate;
            bestInBeam = inBeam;
            bestScore = score;
        }
    }
    if (!best) return;
    ReleasePadPress(false);
    focus_ = best;
}

void UiSystem::PaintFocusRing(UiPaint& paint) {
    Selectable* focus = focused();
    if (!focusShown_ || !focus) return;
    const auto* rect = focus->GetComponent<RectTransform>();
    if (!rect) return;
    if (!focusRing_) focusRing_ = SpriteCache::Of(engine_).Load(kFocusRingSprite);
    if (!focusRing_) return;
    SDL_FRect box;
    DrawOptions options;
    paint.Place(*rect, box, options);
    const float beat = static_cast<float>(engine_.time().unscaledTime()) * kRingPulsesPerSecond * 2 * kPi;
    const float grow = kRingGrowth + kRingPulse * std::sin(beat);
    const SDL_FRect ring{box.x + box.w * (1 - grow) / 2, box.y + box.h * (1 - grow) / 2, box.w * grow,
                         box.h * grow};
    paint.renderer.DrawSprite(*focusRing_, ring, {});
}

}  // namespace platform

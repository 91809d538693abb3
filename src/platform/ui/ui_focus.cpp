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
#include "platform/ui/world_button.h"

namespace platform {

namespace {

// A rounded frame, so that it goes round square buttons and round ones alike without covering
// either's edge. Its picture is 240 pixels square with 80-pixel corners that are drawn unstretched;
// the line, 32 pixels thick, runs along a rounded square 16 pixels in.
constexpr const char* kFocusFrameSprite = "UI/FocusFrame";
constexpr float kFramePicture = 240, kFrameCorner = 80, kFrameLineInset = 16;
constexpr float kFramePictureLine = 32;
// The frame stands off the widget by this share of its shorter side all round (the same on every
// side, so that a wide card's frame keeps clear of its neighbours) and breathes a little, so a child's
// eye finds it; its line is this share of the screen's height thick, whatever the widget's size.
constexpr float kRingMargin = 0.11f;
constexpr float kRingPulse = 0.04f;
constexpr float kRingPulsesPerSecond = 1.5f;
constexpr float kFrameLineShare = 0.03f;
// A widget straight ahead beats one nearer but off to the side: sideways distance weighs double.
constexpr float kSidewaysWeight = 2;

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

Span SpanAcross(Vector2 lo, Vector2 hi, Vector2 way) {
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

bool UiSystem::CanvasBox(const Selectable& selectable, Vector2& low, Vector2& high) const {
    if (const auto* rect = selectable.GetComponent<RectTransform>()) {
        low = selectable.transform().TransformPoint(rect->localMin()).xy();
        high = selectable.transform().TransformPoint(rect->localMax()).xy();
        return true;
    }
    const auto* world = dynamic_cast<const WorldButton*>(&selectable);
    Vector2 topLeft, bottomRight;
    if (!world || !world->ScreenBox(topLeft, bottomRight)) return false;
    low = ScreenToCanvas({topLeft.x, bottomRight.y});
    high = ScreenToCanvas({bottomRight.x, topLeft.y});
    return true;
}

Vector2 UiSystem::CentreOf(const Selectable& selectable) const {
    Vector2 low, high;
    return CanvasBox(selectable, low, high) ? (low + high) * 0.5f : Vector2{};
}

Selectable* UiSystem::focused() const {
    Selectable* focus = focus_.get();
    return focus && focus->isActiveAndEnabled() ? focus : nullptr;
}

bool UiSystem::Reachable(Selectable& selectable) const {
    const Vector2 centre = CanvasToScreen(CentreOf(selectable));
    if (!dynamic_cast<WorldButton*>(&selectable)) return SelectableUnder(centre) == &selectable;
    const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(screenWidth()) &&
                          centre.y <= static_cast<float>(screenHeight());
    return onScreen && !IsPointOverElement(centre);
}

bool UiSystem::Focusable(const Selectable& selectable) const {
    return selectable.isActiveAndEnabled() && selectable.interactable && selectable.navigable;
}

void UiSystem::CollectFocusable(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        auto* selectable = dynamic_cast<Selectable*>(component.get());
        if (selectable && Focusable(*selectable) && object.GetComponent<RectTransform>() &&
            Reachable(*selectable)) {
            focusable_.push_back(selectable);
            break;
        }
    }
    for (Transform* child : object.transform().children()) CollectFocusable(child->gameObject());
}

const std::vector<Selectable*>& UiSystem::FocusCandidates() {
    focusable_.clear();
    // The world is drawn first, under the canvases.
    for (WorldButton* button : worldButtons_) {
        if (Focusable(*button) && Reachable(*button)) focusable_.push_back(button);
    }
    for (Canvas* canvas : canvases_) CollectFocusable(canvas->gameObject());
    return focusable_;
}

void UiSystem::ResetFocus() {
    ReleasePadPress(false);
    focus_.Reset();
}

void UiSystem::FocusOn(Selectable& selectable) {
    if (focused() == &selectable) return;
    ReleasePadPress(false);
    focus_ = &selectable;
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
        input_.TakeFaceButtons();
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
    Vector2 low, high;
    CanvasBox(*focus, low, high);
    const Span beam = SpanAcross(low, high, way);
    Selectable* best = nullptr;
    bool bestInBeam = false;
    float bestScore = 0;
    for (Selectable* candidate : focusable_) {
        const Vector2 offset = CentreOf(*candidate) - from;
        const float ahead = offset.x * way.x + offset.y * way.y;
        if (candidate == focus || ahead <= 1) continue;
        // What lies straight ahead, overlapping the focus across the way, goes before anything off
        // to the side, however near.
        CanvasBox(*candidate, low, high);
        const Span across = SpanAcross(low, high, way);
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
    Vector2 low, high;
    if (!focusShown_ || !focus || !CanvasBox(*focus, low, high)) return;
    const Vector2 topLeft = CanvasToScreen({std::min(low.x, high.x), std::max(low.y, high.y)});
    const Vector2 bottomRight = CanvasToScreen({std::max(low.x, high.x), std::min(low.y, high.y)});
    const float beat = static_cast<float>(engine_.time().unscaledTime()) * kRingPulsesPerSecond * 2 * kPi;
    const float w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
    const float margin = (kRingMargin + kRingPulse * std::sin(beat) / 2) * std::min(w, h);
    PaintFocusFrame(paint.renderer, {topLeft.x - margin, topLeft.y - margin, w + 2 * margin, h + 2 * margin});
}

// The frame's line follows `box`; its corners keep their shape whatever the box's proportions, and
// only the straight pieces between them stretch.
void UiSystem::PaintFocusFrame(Renderer& renderer, const SDL_FRect& box) {
    if (!focusFrame_) focusFrame_ = SpriteCache::Of(engine_).Load(kFocusFrameSprite);
    if (!focusFrame_ || box.w <= 0 || box.h <= 0) return;
    // Picture pixels to screen pixels; a small widget gets a finer frame, so that its two corners
    // still fit along its shorter side.
    const float scale = std::min(kFrameLineShare * static_cast<float>(screenHeight()) / kFramePictureLine,
                                 std::min(box.w, box.h) / (2 * (kFrameCorner - kFrameLineInset)));
    const float inset = kFrameLineInset * scale;
    // On whole pixels, so that neighbouring pieces neither overlap nor leave a seam.
    const float corner = std::round(kFrameCorner * scale);
    const float left = std::round(box.x - inset), top = std::round(box.y - inset);
    const float right = std::round(box.x + box.w + inset), bottom = std::round(box.y + box.h + inset);
    SDL_Texture* texture = renderer.SpriteTexture(*focusFrame_, kFramePicture * scale, kFramePicture * scale);
    int textureWidth = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, nullptr) != 0) return;
    const int cut =
        static_cast<int>(std::lround(kFrameCorner * static_cast<float>(textureWidth) / kFramePicture));
    const int middle = textureWidth - 2 * cut;
    // Three columns and three rows of the picture, and where each lands on the screen.
    const int sourceAt[3] = {0, cut, cut + middle}, sourceSize[3] = {cut, middle, cut};
    const float xAt[3] = {left, left + corner, right - corner};
    const float yAt[3] = {top, top + corner, bottom - corner};
    const float wOf[3] = {corner, right - left - 2 * corner, corner};
    const float hOf[3] = {corner, bottom - top - 2 * corner, corner};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if ((row == 1 && column == 1) || wOf[column] <= 0 || hOf[row] <= 0) continue;
            const SDL_Rect source{sourceAt[column], sourceAt[row], sourceSize[column], sourceSize[row]};
            renderer.DrawTexture(texture, &source, {xAt[column], yAt[row], wOf[column], hOf[row]});
        }
    }
}

}  // namespace platform

/*
 * Shows a row of pages by moving the content's anchored x, which is -i times the page width when
 * page i is in view. LayOut sizes and places the pages, the drag methods follow the pointer, and
 * SnapTo starts a slide that Update advances until Settle makes the target page current and tells
 * the listeners.
 */
#include "platform/ui/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform {

int PagedScrollView::pageCount() const {
    return content ? content->transform().childCount() : 0;
}

float PagedScrollView::PageWidth() const {
    const auto* viewport = GetComponent<RectTransform>();
    return viewport ? viewport->size().x : 0;
}

float PagedScrollView::ContentX() const {
    return content ? content->anchoredPosition().x : 0;
}

void PagedScrollView::PlaceContent(float x) {
    if (content) content->SetAnchoredPosition({x, 0});
}

void PagedScrollView::SetStartingPage(int page) {
    if (!laidOut_) currentPage_ = targetPage_ = page;
}

void PagedScrollView::SetIndicators(std::vector<Handle<Toggle>> indicators) {
    indicators_ = std::move(indicators);
    if (laidOut_) ShowIndicators();
}

void PagedScrollView::LayOut() {
    const auto* viewport = GetComponent<RectTransform>();
    const Vector2 page = viewport ? viewport->size() : Vector2{};
    const int count = pageCount();
    // With no pages the upper bound is held at 0, since std::clamp needs its low bound not to
    // exceed its high one.
    currentPage_ = targetPage_ = std::clamp(currentPage_, 0, std::max(count - 1, 0));
    laidOut_ = true;
    laidOutWidth_ = page.x;
    if (!content) return;
    const Vector2 left{0, 0.5f};
    const auto& pages = content->transform().children();
    for (int i = 0; i < count; ++i) {
        // Each page is placed by its centre, measured from the content's left edge: pages 800 wide
        // sit at 400, 1200 and so on.
        RectTransform::Of(pages[i]->gameObject()).Place(left, left, {(i + 0.5f) * page.x, 0}, page);
    }
    content->Place(left, left, {-currentPage_ * page.x, 0}, {page.x * static_cast<float>(count), page.y},
                   left);
    if (snapping_) PlaceContent(-targetPage_ * page.x);
    ShowIndicators();
}

void PagedScrollView::Update() {
    // A new width waits until the drag ends, because the drag's start position was taken with the
    // old one.
    if (!laidOut_ || (!dragging_ && std::abs(PageWidth() - laidOutWidth_) > 0.01f)) LayOut();
    if (!snapping_) return;
    snapElapsed_ += engine().time().unscaledDeltaTime();
    // A snapSeconds of zero finishes in this frame instead of dividing by zero.
    const float t = snapSeconds > 0 ? Clamp01(snapElapsed_ / snapSeconds) : 1;
    PlaceContent(LerpUnclamped(snapFrom_, -targetPage_ * PageWidth(), Smoothstep(t)));
    if (t >= 1) Settle();
}

void PagedScrollView::GoToPage(int page, bool animated) {
    page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    // Before the first layout there is no position to slide from, so the view is laid out on the
    // requested page and settles at once.
    if (!laidOut_) {
        currentPage_ = page;
        LayOut();
        animated = false;
    }
    dragging_ = false;
    if (animated) {
        SnapTo(page);
    } else {
        targetPage_ = page;
        Settle();
    }
}

void PagedScrollView::BeginDrag(Vector2 canvasPoint) {
    if (!laidOut_) LayOut();
    const float width = PageWidth();
    snapping_ = false;
    dragging_ = true;
    dragStartPointer_ = lastPointer_ = canvasPoint.x;
    dragStartContent_ = ContentX();
    velocity_ = 0;
    // A drag that catches a sliding view decides from the page nearest to where it caught it.
    if (width > 0) {
        // Content caught at -1300 with pages 800 wide gives 1.625, so page 2 becomes the base that
        // EndDrag measures from.
        targetPage_ = std::clamp(static_cast<int>(std::lround(-dragStartContent_ / width)), 0,
                                 std::max(pageCount() - 1, 0));
    }
}

void PagedScrollView::Drag(Vector2 canvasPoint) {
    if (!dragging_) return;
    const float dt = engine().time().unscaledDeltaTime();
    // Averaging with the previous speed evens out jumps between frames; a frame with no elapsed
    // time leaves the speed as it was.
    if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * (canvasPoint.x - lastPointer_) / dt;
    lastPointer_ = canvasPoint.x;
    PlaceContent(DraggedX(canvasPoint.x));
}

float PagedScrollView::DraggedX(float pointerX) const {
    const float lowest = -std::max(pageCount() - 1, 0) * PageWidth();
    return std::clamp(dragStartContent_ + pointerX - dragStartPointer_, lowest, 0.0f);
}

void PagedScrollView::EndDrag(Vector2 canvasPoint) {
    if (!dragging_) return;
    // The release repeats the last point; the flick speed is the one the finger had before it.
    PlaceContent(DraggedX(canvasPoint.x));
    dragging_ = false;
    const float width = PageWidth();
    const int base = targetPage_;
    const float towardsNext = -ContentX() - base * width;
    int target = base;
    // The content moves left towards the next page, hence the negative speed. From page 1 with
    // pages 800 wide and a threshold of 0.15, content at -930 is 130 past the page, more than 120,
    // so page 2 is chosen.
    if (towardsNext > swipeThreshold * width || velocity_ < -flickSpeed) {
        target = base + 1;
    } else if (towardsNext < -swipeThreshold * width || velocity_ > flickSpeed) {
        target = base - 1;
    }
    SnapTo(std::clamp(target, 0, std::max(pageCount() - 1, 0)));
}

void PagedScrollView::SnapTo(int page) {
    targetPage_ = page;
    snapping_ = true;
    snapFrom_ = ContentX();
    snapElapsed_ = 0;
}

void PagedScrollView::Settle() {
    snapping_ = false;
    PlaceContent(-targetPage_ * PageWidth());
    // The state is complete before the listeners run, so one that calls GoToPage starts from a
    // settled view.
    currentPage_ = targetPage_;
    ShowIndicators();
    onPageChanged.Invoke(currentPage_);
}

void PagedScrollView::ShowIndicators() {
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        if (Toggle* dot = indicators_[i].get()) dot->SetIsOn(static_cast<int>(i) == currentPage_);
    }
}

}  // namespace platform

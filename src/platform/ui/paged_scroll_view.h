#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/listeners.h"

namespace platform {

class RectTransform;
class Toggle;

// Horizontal pages that snap, one viewport wide each. The viewport is this object's rectangle; the
// pages are the children of `content`, in page order, laid out side by side at the first frame (or at
// the first call that needs them) and again when the viewport's width changes.
//
// A drag moves the pages with the pointer; letting go past `swipeThreshold` of the page width, or with
// a flick faster than `flickSpeed`, snaps to the neighbouring page in that direction, otherwise back to
// the same page. onPageChanged is raised with the current page once a snap has settled (also when it
// settled on the same page) and after every GoToPage. Timing uses unscaled time, so the view still
// works while the game is paused.
class PagedScrollView : public Component {
  public:
    Handle<RectTransform> content;
    float swipeThreshold = 0.15f;  // of the page width
    float flickSpeed = 1500;       // reference units per second
    float snapSeconds = 0.25f;
    Listeners<int> onPageChanged;

    // The page shown at the first layout; ignored once laid out.
    void SetStartingPage(int page);
    int currentPage() const { return currentPage_; }
    int pageCount() const;
    // Animated: slides there and raises onPageChanged when it arrives; otherwise jumps and raises it at
    // once. Out-of-range pages are clamped.
    void GoToPage(int page, bool animated = true);
    bool isSnapping() const { return snapping_; }
    // Dots switched on for the current page and off for the others.
    void SetIndicators(std::vector<Handle<Toggle>> indicators);

    // --- from the UI system, in canvas units
    void BeginDrag(Vector2 canvasPoint);
    void Drag(Vector2 canvasPoint);
    void EndDrag(Vector2 canvasPoint);

    void Start() override { LayOut(); }
    void Update() override;

  private:
    float PageWidth() const;
    void LayOut();
    void PlaceContent(float x);
    float ContentX() const;
    // Where the pages sit with the pointer at pointerX, held within the first and last page.
    float DraggedX(float pointerX) const;
    void SnapTo(int page);
    void Settle();
    void ShowIndicators();

    int currentPage_ = 0;
    int targetPage_ = 0;
    bool laidOut_ = false;
    float laidOutWidth_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0, snapElapsed_ = 0;
    bool dragging_ = false;
    float dragStartPointer_ = 0, dragStartContent_ = 0, lastPointer_ = 0, velocity_ = 0;
    std::vector<Handle<Toggle>> indicators_;
};

}  // namespace platform

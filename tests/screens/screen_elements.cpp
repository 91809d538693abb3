/*
 * Inspects the user interface an engine is showing and lists what is wrong with it. DrawnElements
 * flattens the canvases into one list in paint order, and ScreenFaults works from that list: it
 * first compares the boxes with the screen's edges, then probes each usable control on a grid of
 * points. At each point the topmost drawn element is compared with what the UI system's raycast
 * hits. The list's order carries meaning, since SeenOnTop searches it from the back and takes a
 * later entry as lying above an earlier one.
 */
#include "screen_elements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "menus/selection/pagination_toggle.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace screens_testing {

namespace {

using platform::Vector2;

// Controls a child must use: at least this many reference units on their short side.
constexpr float kSmallestControl = 160;
// Rounding of layouts that meet an edge exactly.
constexpr float kSlack = 1;
// Where a control is probed for taps: a grid over it, a little inside its edges.
constexpr int kProbes = 5;
// A share of the box's size, which puts the five probes of an axis at 0.08, 0.29, 0.5, 0.71 and
// 0.92 of it.
constexpr float kProbeInset = 0.08f;

// Upright bounds of the rectangle on the canvas. All four corners are transformed, because under a
// rotation or a negative scale the local minimum and maximum need not stay the extremes. The box
// starts inside out, so the first corner sets both ends.
Box BoxOf(const platform::RectTransform& rect) {
    const Vector2 lo = rect.localMin(), hi = rect.localMax();
    const Vector2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Vector2& corner : corners) {
        const Vector2 p = rect.transform().TransformPoint(corner).xy();
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

// A graphic that fails this never enters the drawn list, so it cannot count as a cover. If it
// still takes taps, the raycast reveals it as places that miss.
bool ShowsSomething(const platform::Graphic& graphic) {
    if (graphic.color.a <= 0) return false;
    if (const auto* text = dynamic_cast<const platform::Text*>(&graphic)) return !text->text.empty();
    return true;
}

bool Flies(const platform::SceneObject& object) {
    return object.GetComponentInParent<platform::RigidBody>() != nullptr;
}

// Walks depth first, the object before its children and the children in sibling order, so that
// later entries are painted above earlier ones. An object adds at most one entry, for its first
// graphic that shows. The clip is passed down by value, so a paged view limits its own descendants
// and not its siblings.
void Collect(platform::SceneObject& object, const platform::RectTransform* clip, std::vector<Drawn>& out) {
    if (!object.activeInHierarchy()) return;
    const auto* rect = object.GetComponent<platform::RectTransform>();
    if (rect) {
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const platform::Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled() || !ShowsSomething(*graphic)) continue;
            const Box box = BoxOf(*rect);
            const Vector2 centre = (box.min + box.max) * 0.5f;
            // Decided by the centre alone: an element half outside the view keeps its full box
            // while its centre is inside. The break ends only the search through this object's
            // components; its children are still visited.
            if (clip && !clip->Contains(centre)) break;  // cut away by its view
            out.push_back({&object, box, rect->anchorMin == Vector2{0, 0} && rect->anchorMax == Vector2{1, 1},
                           Flies(object)});
            break;
        }
        const auto* view = object.GetComponent<platform::PagedScrollView>();
        // Set after the object's own graphic was handled, so the view is not clipped by itself. An
        // inner view replaces the outer one for everything below it.
        if (view && view->isActiveAndEnabled()) clip = rect;
    }
    for (platform::Transform* child : object.transform().children()) Collect(child->gameObject(), clip, out);
}

// The nearest enabled control at or above the object, so a label or icon inside a button counts as
// the button. Disabled controls are passed over, and a null object gives null.
platform::Selectable* OwnerOf(platform::SceneObject* object) {
    for (platform::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (auto* selectable = t->gameObject().GetComponent<platform::Selectable>();
            selectable && selectable->isActiveAndEnabled()) {
            return selectable;
        }
    }
    return nullptr;
}

// The picture seen on top at a canvas point.
platform::SceneObject* SeenOnTop(const std::vector<Drawn>& drawn, Vector2 point) {
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const auto* rect = it->object->GetComponent<platform::RectTransform>();
        if (rect && rect->Contains(point)) return it->object;
    }
    return nullptr;
}

// Path from the root down, such as Canvas/Panel/Play, to tell apart objects that share a name.
std::string NameOf(const platform::SceneObject& object) {
    std::string name = object.name();
    for (const platform::Transform* t = object.transform().parent(); t; t = t->parent())
        name = t->gameObject().name() + "/" + name;
    return name;
}

}  // namespace

std::vector<Drawn> DrawnElements(platform::Engine& engine) {
    std::vector<platform::Canvas*> canvases = engine.FindObjectsOfType<platform::Canvas>();
    // Stable, so canvases with equal sorting order keep the order in which the engine listed them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Drawn> drawn;
    for (platform::Canvas* canvas : canvases) Collect(canvas->gameObject(), nullptr, drawn);
    return drawn;
}

std::vector<std::string> ScreenFaults(platform::Engine& engine) {
    auto& ui = engine.Get<platform::UiSystem>();
    // The reference height is fixed and the width follows the screen's shape, so the right edge
    // differs between a 4:3 and a wider screen.
    const float width = platform::Canvas::ReferenceWidth(ui.screenWidth(), ui.screenHeight());
    const Box screen{{0, 0}, {width, platform::Canvas::kReferenceHeight}};
    const std::vector<Drawn> drawn = DrawnElements(engine);
    std::vector<std::string> faults;
    const auto fault = [&faults](const platform::SceneObject& object, std::string what) {
        faults.push_back(NameOf(object) + ": " + what);
    };

    for (const Drawn& element : drawn) {
        // Excused from the edge check only: these elements stay in the list and can still cover a
        // control below.
        if (element.fillsItsParent || element.flies) continue;
        const Box& b = element.box;
        if (b.min.x < screen.min.x - kSlack || b.min.y < screen.min.y - kSlack ||
            b.max.x > screen.max.x + kSlack || b.max.y > screen.max.y + kSlack) {
            fault(*element.object, fmt::format("cut off by the screen's edge ({:.0f},{:.0f})-({:.0f},{:.0f})",
                                               b.min.x, b.min.y, b.max.x, b.max.y));
        }
    }

    std::vector<platform::SceneObject*> hits;
    for (const Drawn& element : drawn) {
        auto* control = element.object->GetComponent<platform::Selectable>();
        if (!control || !control->isActiveAndEnabled() || !control->interactable) continue;
        int seen = 0, hidden = 0, missed = 0;
        const platform::SceneObject* cover = nullptr;
        for (int i = 0; i < kProbes; ++i) {
            for (int j = 0; j < kProbes; ++j) {
                const float u = kProbeInset + (1 - 2 * kProbeInset) * i / (kProbes - 1);
                const float v = kProbeInset + (1 - 2 * kProbeInset) * j / (kProbes - 1);
                const Vector2 point =
                    element.box.min + Vector2{u * element.box.size().x, v * element.box.size().y};
                platform::SceneObject* top = SeenOnTop(drawn, point);
                // Also true where nothing at all is drawn; cover is then left as it was, and the
                // report says "nothing" if no probe found one.
                if (OwnerOf(top) != control) {
                    ++hidden;
                    if (top) cover = top;
                    continue;
                }
                ++seen;
                // Taps are tried only where the control is seen, so one place is never counted as
                // both hidden and missed. The raycast works in screen coordinates, hence the
                // conversion, and its first hit is taken as the receiver.
                ui.RaycastAll(ui.CanvasToScreen(point), hits);
                if (hits.empty() || OwnerOf(hits.front()) != control) ++missed;
            }
        }
        if (seen == 0) continue;  // under a panel's shade, out of reach on purpose
        // Some places show and others do not: with one column of the grid covered, the report says
        // 5 of 25. The name given is that of the last cover found.
        if (hidden > 0) {
            fault(*element.object,
                  fmt::format("partly covered by {} ({} of {} places)", cover ? NameOf(*cover) : "nothing",
                              hidden, kProbes * kProbes));
        }
        if (missed > 0)
            fault(*element.object,
                  fmt::format("{} of the places where it shows do not take its taps", missed));
        // Page dots are a finger's shortcut to a page that a swipe (or the d-pad) also reaches.
        const bool shortcut = element.object->GetComponent<menus::PaginationToggle>() != nullptr;
        // A control of 300 by 150 is reported with 150; with the slack, 159 still passes.
        const float shortSide = std::min(element.box.size().x, element.box.size().y);
        if (!shortcut && shortSide < kSmallestControl - kSlack) {
            fault(*element.object, fmt::format("only {:.0f} units on its short side", shortSide));
        }
    }
    return faults;
}

}  // namespace screens_testing

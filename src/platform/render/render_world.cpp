/*
 * Turns the registered cameras, drawables and overlays into one frame. DrawFrame orders the
 * cameras by depth, builds a WorldView for each, and has the drawables sorted and drawn through it
 * before the overlays go on top. While drawing, each drawable that reports being in view is
 * marked, and after the last overlay the marks are compared with the previous frame's to tell
 * objects that have left view. The lists hold plain pointers, so whatever is registered must be
 * removed before it is destroyed.
 */
#include "platform/render/render_world.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// A plain counter without a lock, so drawables are to be created on one thread.
std::uint64_t nextSerial = 0;

template <typename T>
void EraseValue(std::vector<T>& values, const T& value) {
    // The values left keep their order, which cameras of equal depth depend on. A value that is
    // not there changes nothing.
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

}  // namespace

// Copies the camera's position and lens settings, so one pass uses the same projection throughout
// even if the camera changes meanwhile.
WorldView::WorldView(Renderer& renderer, const Camera& camera)
    : renderer_(renderer),
      camera_(camera),
      eye_(camera.transform().position()),
      halfHeightPerDistance_(std::tan(camera.fieldOfView * 0.5f * kDegToRad)),
      orthographicHalfHeight_(camera.orthographicSize),
      orthographic_(camera.orthographic),
      nearClip_(camera.nearClipPlane),
      halfWidthPixels_(static_cast<float>(renderer.width()) * 0.5f),
      halfHeightPixels_(static_cast<float>(renderer.height()) * 0.5f) {}

float WorldView::PixelsPerUnit(float z) const {
    // Orthographic scale ignores depth and the near plane: 720 pixels of height and a half height
    // of 5 units give 360 / 5 = 72 pixels per unit.
    if (orthographic_) return orthographicHalfHeight_ > 0 ? halfHeightPixels_ / orthographicHalfHeight_ : 0;
    const float distance = z - eye_.z;
    if (distance < nearClip_ || halfHeightPerDistance_ <= 0) return 0;
    // The visible half height grows with distance. At 60 degrees and distance 10 it is about 5.77
    // units, so 360 pixels give about 62 pixels per unit.
    return halfHeightPixels_ / (distance * halfHeightPerDistance_);
}

SDL_FPoint WorldView::ToPixels(Vector3 world) const {
    // For a plane not in front the scale is 0 and every point lands on the centre of the output,
    // so check the scale or VisibleRect first.
    return ToPixels(world.xy(), PixelsPerUnit(world.z));
}

SDL_FPoint WorldView::ToPixels(Vector2 world, float pixelsPerUnit) const {
    // The eye maps to the centre, and y is subtracted because world y points up while pixel rows
    // count down. In 1280 by 720 at 72 pixels per unit, a point 1 right and 2 up of the eye lands
    // at (712, 216).
    return {halfWidthPixels_ + (world.x - eye_.x) * pixelsPerUnit,
            halfHeightPixels_ - (world.y - eye_.y) * pixelsPerUnit};
}

bool WorldView::VisibleRect(float z, Vector2& min, Vector2& max) const {
    const float ppu = PixelsPerUnit(z);
    // On false, `min` and `max` are left as they were.
    if (ppu <= 0) return false;
    const Vector2 half{halfWidthPixels_ / ppu, halfHeightPixels_ / ppu};
    min = eye_.xy() - half;
    max = eye_.xy() + half;
    return true;
}

bool WorldView::InView(const Bounds& bounds) const {
    Vector2 min, max;
    // The whole box is judged at the depth of its centre, and touching an edge of the view counts
    // as inside.
    if (!VisibleRect(bounds.center.z, min, max)) return false;
    const Vector3 lo = bounds.min(), hi = bounds.max();
    return lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y;
}

WorldDrawable::WorldDrawable() : serial_(nextSerial++) {}

RenderWorld& RenderWorld::Of(Engine& engine) {
    if (auto* world = engine.TryGet<RenderWorld>()) return *world;
    return engine.Provide(std::make_unique<RenderWorld>());
}

void RenderWorld::SetScreenSize(int width, int height) {
    // At least one pixel each way, so that code dividing by the size never meets zero.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void RenderWorld::Add(WorldDrawable& drawable) {
    if (std::find(drawables_.begin(), drawables_.end(), &drawable) == drawables_.end()) {
        drawables_.push_back(&drawable);
    }
}

void RenderWorld::Remove(WorldDrawable& drawable) {
    EraseValue(drawables_, &drawable);
    // Forgets visibility too: a removed drawable causes no report, and one added again starts as
    // unseen.
    drawable.seen_ = drawable.seenThisFrame_ = false;
}

void RenderWorld::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderWorld::RemoveCamera(Camera& camera) {
    EraseValue(cameras_, &camera);
}

void RenderWorld::AddOverlay(OverlayPass& pass, int order) {
    // Adding a pass again moves it to its new order instead of drawing it twice.
    RemoveOverlay(pass);
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& overlay) { return o < overlay.order; });
    // The place found is after all passes of the same order: a new 5 among 0, 5, 5, 9 goes just
    // before the 9.
    overlays_.insert(at, Overlay{order, &pass});
}

void RenderWorld::RemoveOverlay(OverlayPass& pass) {
    std::erase_if(overlays_, [&](const Overlay& overlay) { return overlay.pass == &pass; });
}

void RenderWorld::DrawFrame(Renderer& renderer) {
    if (!renderer.preparing()) renderer.BeginFrame();
    drawOrder_.assign(cameras_.begin(), cameras_.end());
    // Insertion sort keeps cameras of equal depth in the order they were enabled.
    for (std::size_t i = 1; i < drawOrder_.size(); ++i) {
        for (std::size_t j = i; j > 0 && drawOrder_[j - 1]->depth > drawOrder_[j]->depth; --j) {
            std::swap(drawOrder_[j - 1], drawOrder_[j]);
        }
    }
    // With no camera to clear the output, this keeps an earlier picture from showing under the
    // overlays.
    if (drawOrder_.empty()) renderer.Clear(Color{0, 0, 0, 1});
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) {
        // Later cameras draw over what the first one left, so only the first clears.
        if (i == 0) renderer.Clear(drawOrder_[i]->backgroundColor);
        DrawWorldPass(WorldView(renderer, *drawOrder_[i]));
    }
    for (std::size_t i = 0; i < overlays_.size(); ++i) overlays_[i].pass->DrawOverlay(renderer);
    if (renderer.preparing()) {
        // Nothing was shown, so nothing came into view or left it.
        for (WorldDrawable* drawable : drawables_) drawable->seenThisFrame_ = false;
        return;
    }
    ReportInvisible();
}

void RenderWorld::DrawWorldPass(const WorldView& view) {
    sorted_.clear();
    for (WorldDrawable* drawable : drawables_) {
        // Each key is read once per pass, so the sort compares fixed values. Serials are unique,
        // which settles every tie and keeps the order steady from frame to frame.
        sorted_.push_back({drawable->drawKey(), drawable->creationSerial(), drawable});
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;  // far first
        return a.serial < b.serial;
    });
    for (const Entry& entry : sorted_) {
        // Only ever set here, so being seen by one camera is enough whatever the others report.
        if (entry.drawable->DrawWorld(view)) entry.drawable->seenThisFrame_ = true;
    }
}

void RenderWorld::ReportInvisible() {
    // Objects are gathered first and told afterwards, because a report may add or remove drawables
    // and so change the list being walked.
    invisible_.clear();
    for (WorldDrawable* drawable : drawables_) {
        if (drawable->seen_ && !drawable->seenThisFrame_) {
            if (SceneObject* object = drawable->visibilityObject()) invisible_.push_back(object);
        }
        // Updated before any report goes out, so isVisible already gives the new answer inside
        // OnBecameInvisible.
        drawable->seen_ = drawable->seenThisFrame_;
        drawable->seenThisFrame_ = false;
    }
    // Reports may add components; walk by index.
    for (SceneObject* object : invisible_) {
        const auto& components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i]->enabled()) components[i]->OnBecameInvisible();
        }
    }
}

}  // namespace platform

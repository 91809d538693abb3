#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/bounds.h"

namespace platform {

class Camera;
class Engine;
class Renderer;
class SceneObject;

// What the world pass sorts by: sorting layer, order in layer, then depth far to near, then
// creation order.
struct DrawKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
};

// One camera's view of the world for the duration of a world pass: projection from world points to
// output pixels (top-left origin) with perspective by depth.
class WorldView {
  public:
    WorldView(Renderer& renderer, const Camera& camera);

    Renderer& renderer() const { return renderer_; }
    const Camera& camera() const { return camera_; }
    // Output pixels per world unit on the plane at depth z; 0 when that plane is not in front.
    float PixelsPerUnit(float z) const;
    // The output pixel of a world point (its depth decides the perspective scale).
    SDL_FPoint ToPixels(Vector3 world) const;
    SDL_FPoint ToPixels(Vector2 world, float pixelsPerUnit) const;
    // The world rectangle seen on the plane at depth z (false when that plane is not in front).
    bool VisibleRect(float z, Vector2& min, Vector2& max) const;
    bool InView(const Bounds& bounds) const;

  private:
    Renderer& renderer_;
    const Camera& camera_;
    Vector3 eye_;
    float halfHeightPerDistance_ = 0;  // perspective
    float orthographicHalfHeight_ = 0;
    bool orthographic_ = false;
    float nearClip_ = 0;
    float halfWidthPixels_ = 0, halfHeightPixels_ = 0;
};

// Something drawn in the world pass, sorted among the sprites: sprite renderers, ground meshes,
// particle systems. It registers itself while enabled (RenderWorld::Add / Remove).
class WorldDrawable {
  public:
    WorldDrawable();
    virtual ~WorldDrawable() = default;

    virtual DrawKey drawKey() const = 0;
    // Draws what is in the view; returns whether any of it was in the view.
    virtual bool DrawWorld(const WorldView& view) = 0;
    // The object told OnBecameInvisible when this leaves every camera's view; null for no reports.
    virtual SceneObject* visibilityObject() { return nullptr; }

    std::uint64_t creationSerial() const { return serial_; }
    // Whether it was in some camera's view in the last drawn frame.
    bool isVisible() const { return seen_; }

  private:
    friend class RenderWorld;
    std::uint64_t serial_;
    bool seen_ = false;
    bool seenThisFrame_ = false;
};

// A full-screen pass drawn after the world, in increasing order (the UI canvas is one).
class OverlayPass {
  public:
    virtual ~OverlayPass() = default;
    virtual void DrawOverlay(Renderer& renderer) = 0;
};

// What the frame draws: the cameras, the world drawables and the overlay passes, and the output
// size in pixels. Components register here while enabled; Display draws it. It is an engine
// service made on first use, so scenes can be built and tested without a window.
class RenderWorld {
  public:
    static RenderWorld& Of(Engine& engine);

    // Output size in pixels; Display keeps it current. 1280 × 720 until a display says otherwise.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    void Add(WorldDrawable& drawable);
    void Remove(WorldDrawable& drawable);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Overlays with the same order draw in the order they were added.
    void AddOverlay(OverlayPass& pass, int order);
    void RemoveOverlay(OverlayPass& pass);

    // The whole frame into `renderer`: each enabled camera (by its depth) clears to its background
    // colour if it is the first and draws the sorted world, then the overlays; then
    // OnBecameInvisible goes to objects whose drawables left every view. A renderer that is preparing
    // (Renderer::SetPreparing) draws nothing, and nobody hears of visibility.
    void DrawFrame(Renderer& renderer);

  private:
    struct Entry {
        DrawKey key;
        std::uint64_t serial;
        WorldDrawable* drawable;
    };
    struct Overlay {
        int order;
        OverlayPass* pass;
    };
    void DrawWorldPass(const WorldView& view);
    void ReportInvisible();

    int screenWidth_ = 1280, screenHeight_ = 720;
    std::vector<WorldDrawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<Overlay> overlays_;
    std::vector<Entry> sorted_;            // reused each pass
    std::vector<Camera*> drawOrder_;       // reused each frame
    std::vector<SceneObject*> invisible_;  // reused each frame
};

}  // namespace platform

#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// How many drawn pixels the browser page gives each of its own (CSS) pixels, along each side: the
// screen's pixel ratio where frames have room for it, fewer where they run long (a slow tablet
// drawing in software). Changing it makes every picture rasterise again at its new size, as a scene
// load does anyway, so it changes only at scene loads, from the frames the last scene took.
class DrawingScale {
  public:
    // The game's own work in a frame that leaves the browser room to show it within a 50 Hz frame.
    static constexpr float kFrameBudgetMs = 11;
    // Frames of a scene that count: past its first ones (rasterising, settling), and enough of them.
    static constexpr std::size_t kSettlingFrames = 30;
    static constexpr std::size_t kFramesToJudge = 60;
    static constexpr float kLowest = 0.5f;

    // `highest` the most a screen is worth (its pixel ratio, capped); starts at `start`.
    DrawingScale(float highest, float start);

    float scale() const { return scale_; }
    // The game's work in one drawn frame, in milliseconds.
    void FrameWorked(float milliseconds);
    // A scene is about to load: the scale it draws at, judged from the last scene's frames: down as
    // far as its slow frames (the slowest quarter) need to fit the budget, up one step when even
    // those have more than enough room; as it was when too few frames were seen.
    float ForNextScene();

  private:
    float highest_;
    float scale_;
    std::size_t framesSeen_ = 0;
    std::vector<float> frames_;
};

}  // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// Notices when the drawn picture stops changing, so that a window rests on a still screen instead of
// redrawing the same pixels sixty times a second. A frame's picture is known by what it drew
// (Renderer::TakePictureHash), which costs nothing to compare and needs no pixels read back. Once
// frames have come out identical for a while, only every few frames is drawn (to see whether
// something started moving), and the frame loop may sleep until the next event or timed change; a
// changed picture or Wake (any input or window event) returns to drawing every frame at once.
class StillFrames {
  public:
    static constexpr int kStillFramesBeforeRest = 30;  // half a second at 60 frames per second
    static constexpr int kRestingDrawInterval = 6;     // ten drawn frames a second while resting

    // Whether the coming frame is to be drawn; a frame not drawn keeps the last picture on screen.
    bool ShouldDraw();
    // Reports what the frame just drawn showed.
    void Drawn(std::uint64_t picture);
    void Wake();
    bool resting() const { return stillFrames_ >= kStillFramesBeforeRest; }

  private:
    std::uint64_t last_ = 0;
    bool drawnBefore_ = false;
    int stillFrames_ = 0;
    int framesSinceDrawn_ = 0;
};

}  // namespace platform

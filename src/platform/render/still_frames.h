#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Notices when the drawn picture stops changing, so that a window drawn in software rests on a still
// screen instead of redrawing the same pixels sixty times a second. Once frames have come out
// identical for a while, only every few frames is drawn (to see whether something started moving);
// a changed picture or Wake (any input or window event) returns to drawing every frame at once.
class StillFrames {
  public:
    static constexpr int kStillFramesBeforeRest = 30;  // half a second at 60 frames per second
    static constexpr int kRestingDrawInterval = 6;     // ten drawn frames a second while resting

    // Whether the coming frame is to be drawn; a frame not drawn keeps the last picture on screen.
    bool ShouldDraw();
    // Reports the pixels of a frame just drawn: `height` rows of `rowBytes` bytes, `pitch` apart.
    void Drawn(const void* pixels, int rowBytes, int height, int pitch);
    void Wake();
    bool resting() const { return stillFrames_ >= kStillFramesBeforeRest; }

  private:
    std::vector<std::uint8_t> last_;  // sized once per picture size, not per frame
    int lastRowBytes_ = 0, lastHeight_ = 0;
    int stillFrames_ = 0;
    int framesSinceDrawn_ = 0;
};

}  // namespace platform

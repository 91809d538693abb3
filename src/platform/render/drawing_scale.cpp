#include "platform/render/drawing_scale.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A raise is one step of this along each side; it is taken only when the frames, grown by the
// pixels it adds, would still leave a sixth of the budget.
constexpr float kStepUp = 1.25f;
constexpr float kRoomAfterRaise = 5.0f / 6.0f;
// Scales are kept to these steps, so that a scene's small ups and downs change nothing.
constexpr float kStep = 0.05f;

float Quantised(float scale) {
    return std::floor(scale / kStep + 1e-3f) * kStep;
}

}  // namespace

DrawingScale::DrawingScale(float highest, float start)
    : highest_(std::max(highest, kLowest)), scale_(std::clamp(Quantised(start), kLowest, highest_)) {
    frames_.reserve(kFramesToJudge * 4);
}

void DrawingScale::FrameWorked(float milliseconds) {
    if (++framesSeen_ <= kSettlingFrames) return;
    // The latest frames are what the next scene is judged by; the oldest half goes when full.
    if (frames_.size() == frames_.capacity()) frames_.erase(frames_.begin(), frames_.begin() + frames_.size() / 2);
    frames_.push_back(milliseconds);
}

float DrawingScale::ForNextScene() {
    if (frames_.size() >= kFramesToJudge) {
        const auto slowQuarter = frames_.begin() + static_cast<long>(frames_.size() * 3 / 4);
        std::nth_element(frames_.begin(), slowQuarter, frames_.end());
        const float slow = *slowQuarter;
        if (slow > kFrameBudgetMs) {
            // Drawing is most of a frame's work, and it grows with the pixels: the side's square.
            scale_ = Quantised(scale_ * std::sqrt(kFrameBudgetMs / slow));
        } else if (slow * kStepUp * kStepUp < kFrameBudgetMs * kRoomAfterRaise) {
            scale_ = Quantised(scale_ * kStepUp);
        }
        scale_ = std::clamp(scale_, kLowest, highest_);
    }
    framesSeen_ = 0;
    frames_.clear();
    return scale_;
}

}  // namespace platform

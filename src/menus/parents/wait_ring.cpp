/*
 * Greys a picture and lights part of a ring of dots, then hides the ring and turns the picture
 * white again.
 */
#include "menus/parents/wait_ring.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace menus {

void WaitRing::Show(float elapsed) {
    gameObject().SetActive(true);
    if (auto* image = picture.get()) image->color = kRestingTint;
    // Rounds down, so 0.5 of 12 dots lights 6; the small addition saves a dot when float error
    // leaves the product just under a whole number.
    const auto lit = static_cast<std::size_t>(std::floor(elapsed * static_cast<float>(dots.size()) + 1e-4f));
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (auto* dot = dots[i].get()) dot->color = i < lit ? kDotLit : kDotUnlit;
    }
}

void WaitRing::Hide() {
    gameObject().SetActive(false);
    if (auto* image = picture.get()) image->color = platform::Color::White();
}

}  // namespace menus

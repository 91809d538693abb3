#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Image;
}

namespace menus {

// The calm picture of the gate's wait on a button that opens it: the button's picture greyed, and a
// ring of dots over it that light one by one, clockwise from the top, like a clock's minutes. No
// sound and no motion a child would follow; a grown-up reads at a glance how long is left.
class WaitRing : public platform::Component {
  public:
    static constexpr platform::Color kRestingTint{0.55f, 0.58f, 0.64f, 1};
    static constexpr platform::Color kDotLit = platform::Color::White();
    static constexpr platform::Color kDotUnlit{1, 1, 1, 0.3f};

    // Authored: the dots in clockwise order from the top, and the picture that greys.
    std::vector<platform::Handle<platform::Image>> dots;
    platform::Handle<platform::Image> picture;

    // `elapsed`: the share of the wait gone by, 0 to 1.
    void Show(float elapsed);
    void Hide();
};

}  // namespace menus

/*
 * Runs an endless chain of scale tweens: Start swings outwards, and the end of each tween starts
 * the next one the opposite way.
 */
#include "menus/scenes/icon_bounce.h"

#include "platform/motion/tween.h"
#include "platform/scene/engine.h"

namespace menus {

void IconBounce::Start() {
    Swing(true);
}

void IconBounce::Swing(bool outwards) {
    // With the default amount the target is 1.05 outwards and 1 on the way back.
    const float scale = outwards ? 1 + amount : 1;
    platform::Handle<IconBounce> self(this);
    platform::Tween::Scale(gameObject(), {scale, scale, 1}, halfPeriod)
        .SetEase(platform::Ease::InOutQuart)
        .OnComplete([self, outwards] {
            // If the component is gone when the tween ends, the chain stops here.
            if (auto* bounce = self.get()) bounce->Swing(!outwards);
        });
}

}  // namespace menus

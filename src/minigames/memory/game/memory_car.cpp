/*
 * Finds the car's picture renderer on creation, then on PlayAnimation speaks and runs two chained
 * routines: one shows a random action picture, the other puts the normal one back a second later.
 */
#include "minigames/memory/game/memory_car.h"

#include "core/sound/driver_voice.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::memory {

namespace {

constexpr float kActionSeconds = 1;

}  // namespace

void MemoryCar::Awake() {
    if (transform().childCount() > 0) {
        carBody = transform().GetChild(0)->gameObject().GetComponent<platform::SpriteRenderer>();
    }
}

void MemoryCar::PlayAnimation() {
    core::PlayDriverVoice(core::DriverVoiceOf(*this));
    StartRoutine(ChangeSpriteAccSpd());
}

platform::Routine MemoryCar::ChangeSpriteAccSpd() {
    Show(engine().random().Range(0, kActionPictures));
    co_await platform::NextFrame();
    StartRoutine(ChangeSpriteNormal());
}

platform::Routine MemoryCar::ChangeSpriteNormal() {
    co_await platform::Seconds(kActionSeconds);
    Show(kNormalPicture);
}

void MemoryCar::Show(int picture) {
    auto* body = carBody.get();
    // A car with fewer pictures than expected keeps the one it has: with three entries, a request
    // for entry 3 is ignored.
    if (!body || picture >= static_cast<int>(animationSprites.size())) return;
    body->SetSprite(animationSprites[picture]);
}

}  // namespace minigames::memory

/*
 * Swaps the car's picture and plays its sounds in short timed routines. The public calls start a
 * routine and return at once; the reaction and the single jump show a picture, then hand over to
 * ChangeSpriteNormal, which restores the normal one after a second. Without the renderer that
 * Awake takes from the second child, the sounds still play but the picture stays.
 */
#include "minigames/wash/car/car_holder_washing.h"

#include "core/sound/driver_voice.h"
#include "core/sound/sound_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::wash {

namespace {

void PlayJumpSound() {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayJumpSound();
}

}  // namespace

void CarHolderWashing::Awake() {
    if (transform().childCount() > 1)
        thisSpriteRenderer = transform().GetChild(1)->gameObject().GetComponent<platform::SpriteRenderer>();
}

void CarHolderWashing::CarAnimate() {
    StartRoutine(ChangeSpriteAccSpd());
}

void CarHolderWashing::Jump3() {
    StartRoutine(Jump3Routine());
}

void CarHolderWashing::CarJump() {
    StartRoutine(ChangeSpriteJump());
}

// An index at or past the end of carSprites keeps the current picture, so the list needs all four
// entries for the normal one to return.
void CarHolderWashing::Show(int sprite) {
    auto* renderer = thisSpriteRenderer.get();
    if (!renderer || sprite >= static_cast<int>(carSprites.size())) return;
    renderer->SetSprite(carSprites[sprite]);
}

platform::Routine CarHolderWashing::ChangeSpriteAccSpd() {
    Show(engine().random().Range(0, kActionSpriteCount));
    core::PlayDriverVoice(core::DriverVoiceOf(*this));
    co_await platform::NextFrame();
    StartRoutine(ChangeSpriteNormal());
}

platform::Routine CarHolderWashing::ChangeSpriteJump() {
    Show(kJumpSprite);
    co_await platform::NextFrame();
    StartRoutine(ChangeSpriteNormal());
}

platform::Routine CarHolderWashing::ChangeSpriteNormal() {
    co_await platform::Seconds(kPictureSeconds);
    Show(kNormalSprite);
}

// Three hops of 0.6 s hold the jump picture for 1.8 s, within the 2 s the finale waits before its
// fireworks.
platform::Routine CarHolderWashing::Jump3Routine() {
    co_await platform::NextFrame();
    Show(kJumpSprite);
    for (int hop = 0; hop < kHops; ++hop) {
        PlayJumpSound();
        co_await platform::Seconds(kHopSeconds);
    }
    Show(kNormalSprite);
}

}  // namespace minigames::wash

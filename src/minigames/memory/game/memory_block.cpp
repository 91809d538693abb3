#include "minigames/memory/game/memory_block.h"

#include "core/sound/sound_manager_memory.h"
#include "minigames/memory/game/memory_car.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"

namespace minigames::memory {

void MemoryBlock::Awake() {
    // The shared reference outlives its scene; after a reload it reads empty and the new scene's
    // manager takes its place.
    if (!manager) manager = engine().FindObjectOfType<MemoryGameplayManager>();
}

void MemoryBlock::Start() {
    // The manager has put the car under the slot by now: it deals during its own set-up.
    if (transform().childCount() > kCarSlotChild) {
        carParticles = transform()
                           .GetChild(kCarSlotChild)
                           ->gameObject()
                           .GetComponentInChildren<platform::ParticleSystem>();
    }
}

void MemoryBlock::OnPointerDown() {
    if (!inputEnabled || clicked) return;
    clicked = true;
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("FlipCard");
    if (auto* game = manager.get()) game->BlockFlipped(*this);
}

void MemoryBlock::FlipBlockBack() {
    clicked = false;
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("FlipCardBack");
}

platform::Routine MemoryBlock::DestroyBlock() {
    if (auto* car = gameObject().GetComponentInChildren<MemoryCar>()) car->PlayAnimation();
    co_await platform::Seconds(kGreetingSeconds);
}

platform::Routine MemoryBlock::StarBurstThenDeactivate() {
    if (auto* stars = carParticles.get()) {
        stars->Stop();
        stars->Play();
    }
    co_await platform::Seconds(kStarBurstSeconds);
    gameObject().SetActive(false);
}

void MemoryBlock::DestroyBlock1() {
    StartRoutine(StarBurstThenDeactivate());
}

platform::Routine MemoryBlock::MoveRoutine(platform::Vector3 destination, float timeToMove) {
    const platform::Vector3 start = transform().position();
    float elapsed = 0;
    bool arrived = false;
    while (true) {
        if (platform::Distance(transform().position(), destination) < kArrivalDistance) arrived = true;
        elapsed += engine().time().deltaTime();
        const float share = timeToMove > 0 ? elapsed / timeToMove : 1.0f;
        transform().SetPosition(platform::Lerp(start, destination, platform::Smoothstep(share)));
        co_await platform::NextFrame();
        if (arrived) {
            // The last step may have begun a hair short of the place; the card ends exactly on it.
            transform().SetPosition(destination);
            if (auto* sounds = core::SoundManagerMemory::instance.get()) sounds->PlayComingSound();
            co_return;
        }
    }
}

void MemoryBlock::MoveAtStart(platform::Vector3 destination) {
    StartRoutine(MoveRoutine(destination, 1));
}

}  // namespace minigames::memory

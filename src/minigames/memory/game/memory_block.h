#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class ParticleSystem;
}  // namespace platform

namespace minigames::memory {

class MemoryGameplayManager;

// One card of the memory game. It turns face up when tapped, face down when told, slides to its place
// on the table, and once its pair is found lets its car greet the child before it bursts into stars
// and disappears. Its object carries an animator ("FlipCard", "FlipCardBack"), a collider for taps
// and a particle effect of its own; its children are, in order, the cover, the part hidden when the
// pair is found, and the car slot.
class MemoryBlock : public platform::Component {
  public:
    static constexpr int kCoverChild = 0;
    static constexpr int kHiddenWhenMatchedChild = 1;
    static constexpr int kCarSlotChild = 2;
    // A slide has arrived once a frame begins this close to its destination (world units).
    static constexpr float kArrivalDistance = 0.01f;
    // How long the car greets, and how long the stars burst before the card is hidden.
    static constexpr float kGreetingSeconds = 1;
    static constexpr float kStarBurstSeconds = 0.5f;

    // Shared by every card and kept across scene loads: taps count only while it is on (the manager
    // turns it off while it deals and while it judges a pair), and the current scene's manager.
    static inline bool inputEnabled = true;
    static inline platform::Handle<MemoryGameplayManager> manager;

    // The pair number of the car on this card; set by the dealer.
    int matchValue = -1;
    // Face up: tapped and not flipped back yet.
    bool clicked = false;
    // The star burst: the first particle effect under the car slot, car included.
    platform::Handle<platform::ParticleSystem> carParticles;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;

    void FlipBlockBack();
    // The car greets the child; ends after 1 s.
    platform::Routine DestroyBlock();
    // The star burst; the card is hidden 0.5 s later.
    platform::Routine StarBurstThenDeactivate();
    void DestroyBlock1();
    // Slides to `destination` (world) in `timeToMove` seconds with a smooth start and stop, and plays
    // the arrival sound once, the frame after a frame that began at the destination.
    platform::Routine MoveRoutine(platform::Vector3 destination, float timeToMove);
    void MoveAtStart(platform::Vector3 destination);
};

}  // namespace minigames::memory

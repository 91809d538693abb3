#pragma once

#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Animator;
}  // namespace platform

namespace minigames::race {

// On the root of every car model of the race and the run: what the driving code takes from the model.
// A model is laid out as the cars expect: the root also carries the engine's looping audio source
// and the animator; child 0 shows the driver's face (the sprite the cars swap), children 1 and 2 are
// the wheels, child 3 is the start marker, shown only before a race starts.
class RaceCar : public platform::Component {
  public:
    // Faces by index in carSprites.
    static constexpr int kFaceBoost = 0;        // eager, the first second of a boost
    static constexpr int kFaceJump = 1;         // surprised, mouth open
    static constexpr int kFaceBoostSecond = 2;  // calm, the boost's second second
    static constexpr int kFaceNormal = 3;       // happy driving
    static constexpr int kFaceChild = 0;
    static constexpr int kStartMarkerChild = 3;

    std::array<platform::SpriteHandle, 4> carSprites;
    platform::Handle<platform::Animator> carAnimator;
    bool isBigDog = false;  // barks with the big dog's voice, else the puppy's

    void Awake() override;
};

}  // namespace minigames::race

#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class SpriteRenderer;
}  // namespace platform

namespace minigames::memory {

// The car on a card. When its pair is found it says hello in its driver's voice and shows an action
// picture for a second.
class MemoryCar : public platform::Component {
  public:
    static constexpr int kActionPictures = 3;
    static constexpr int kNormalPicture = 3;

    // The driver's voice; none set is a puppy, and with several the first in this order speaks.
    bool isBigDog = false;
    bool isScaryCat = false;
    bool isBabyCat = false;
    bool isLadyCat = false;
    // Entries 0 to 2: action pictures; entry 3: the normal picture.
    std::vector<platform::SpriteHandle> animationSprites;
    // The renderer of the car's child 0; found on creation.
    platform::Handle<platform::SpriteRenderer> carBody;

    void Awake() override;

    // The voice, then the picture sequence.
    void PlayAnimation();
    // A random action picture for a frame, then the normal picture a second later.
    platform::Routine ChangeSpriteAccSpd();
    platform::Routine ChangeSpriteNormal();

  private:
    void Show(int picture);
};

}  // namespace minigames::memory

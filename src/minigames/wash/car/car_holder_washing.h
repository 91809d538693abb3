#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SpriteRenderer;
}  // namespace platform

namespace minigames::wash {

// The washed car's reactions on the stand: an action picture and the driver's voice when a step has
// paid its coins, three hops with jump sounds in the finale. It only swaps the body's picture and plays
// sounds; the car's movements are the animator's ("Jump", "DriveAway").
class CarHolderWashing : public platform::Component {
  public:
    // carSprites: entries 0 to 2 are action pictures (1 is the jump picture), entry 3 the normal one.
    static constexpr int kActionSpriteCount = 3;
    static constexpr int kJumpSprite = 1;
    static constexpr int kNormalSprite = 3;
    // The picture holds for this long after a change (seconds), and the finale's hops are this far apart.
    static constexpr double kPictureSeconds = 1;
    static constexpr double kHopSeconds = 0.6;
    static constexpr int kHops = 3;

    std::vector<platform::SpriteHandle> carSprites;
    // The driver's voice, as the levels give it: the first flag set in the order big dog, scary cat,
    // baby cat, lady cat; none set is the puppy.
    bool isBigDog = false;
    bool isScaryCat = false;
    bool isBabyCat = false;
    bool isLadyCat = false;
    platform::Handle<platform::SpriteRenderer> thisSpriteRenderer;

    void Awake() override;

    // An action picture and the driver's voice.
    void CarAnimate();
    // Three hops, each with its jump sound.
    void Jump3();
    // One jump picture.
    void CarJump();

  private:
    platform::Routine ChangeSpriteAccSpd();
    platform::Routine ChangeSpriteJump();
    platform::Routine ChangeSpriteNormal();
    platform::Routine Jump3Routine();
    void Show(int sprite);
};

}  // namespace minigames::wash

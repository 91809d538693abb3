/*
 * Stores the animator found on its own object when waking.
 */
#include "minigames/race/cars/race_car.h"

#include "platform/motion/animator.h"

namespace minigames::race {

void RaceCar::Awake() {
    carAnimator = GetComponent<platform::Animator>();
}

}  // namespace minigames::race

#pragma once

#include "platform/physics/collision.h"
#include "platform/scene/scene_object.h"

namespace levels {

// Props react only to the car: its body ("Player") or one of its wheels ("Wheel").
inline bool IsCarContact(const platform::Collision& collision) {
    return collision.gameObject &&
           (collision.gameObject->CompareTag("Player") || collision.gameObject->CompareTag("Wheel"));
}

}  // namespace levels

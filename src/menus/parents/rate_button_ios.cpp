/*
 * Switches its own scene object off; nothing here switches it on again.
 */
#include "menus/parents/rate_button_ios.h"

#include "platform/scene/scene_object.h"

namespace menus {

void RateButtonIOS::HideButton() {
    gameObject().SetActive(false);
}

}  // namespace menus

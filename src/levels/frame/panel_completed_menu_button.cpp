/*
 * On the back key, sets the time scale to 1 and loads the scene to return to.
 */
#include "levels/frame/panel_completed_menu_button.h"

#include "core/sound/sound_manager.h"
#include "levels/frame/level_names.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace levels {

void PanelCompletedMenuButton::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (!input || !input->backKeyDown()) return;
    engine().time().SetTimeScale(1);
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayButtonSound();
    // The flag picks the scene, so it is read before EndSpinWheelRide clears it to 0.
    if (OnSpinWheelRide(engine())) {
        EndSpinWheelRide(engine());
        engine().LoadScene("CarSelect");
    } else {
        engine().LoadScene("LevelSelect");
    }
}

}  // namespace levels

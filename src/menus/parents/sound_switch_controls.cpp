#include "menus/parents/sound_switch_controls.h"

#include "core/sound/sound_manager.h"
#include "core/sound/sound_switches.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"

namespace menus {

void SoundSwitchControls::Awake() {
    // The button sound comes after the change, so that switching the effects off is silent and
    // switching them on is heard.
    platform::Engine& game = engine();
    if (platform::Toggle* music = musicToggle.get()) {
        music->SetIsOnWithoutNotify(core::IsMusicOn(game));
        music->onValueChanged.AddListener([&game](bool on) {
            core::SetMusicOn(game, on);
            core::PlayButtonSound();
        });
    }
    if (platform::Toggle* effects = effectsToggle.get()) {
        effects->SetIsOnWithoutNotify(core::AreSoundEffectsOn(game));
        effects->onValueChanged.AddListener([&game](bool on) {
            core::SetSoundEffectsOn(game, on);
            core::PlayButtonSound();
        });
    }
}

}  // namespace menus

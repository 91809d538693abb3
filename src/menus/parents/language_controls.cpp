/*
 * Turns a toggle being switched on into a stored language and a reload of the current scene, so
 * that Awake runs again and lights the new choice.
 */
#include "menus/parents/language_controls.h"

#include "core/language/languages.h"
#include "core/sound/sound_manager.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"

namespace menus {

void LanguageControls::Awake() {
    const std::string chosen = core::ChosenLanguage(engine());
    platform::Handle<LanguageControls> self(this);
    for (std::size_t i = 0; i < choices.size() && i < codes.size(); ++i) {
        platform::Toggle* toggle = choices[i].get();
        if (!toggle) continue;
        toggle->SetIsOnWithoutNotify(codes[i] == chosen);
        toggle->onValueChanged.AddListener([self, code = codes[i]](bool on) {
            // A toggle going off is ignored, or it would store the language just left.
            if (auto* controls = self.get(); controls && on) controls->Choose(code);
        });
    }
}

void LanguageControls::Choose(const std::string& code) {
    core::PlayButtonSound();
    if (code == core::ChosenLanguage(engine())) return;
    core::SetChosenLanguage(engine(), code);
    // Static, so it outlives this component when the scene is loaded again; set before the load so
    // that the rebuilt page can take it.
    reopened_ = true;
    engine().LoadScene(engine().sceneName());
}

bool LanguageControls::TakeReopenedAfterChoice() {
    const bool reopened = reopened_;
    reopened_ = false;
    return reopened;
}

}  // namespace menus

/*
 * Keeps the sections in step with the tabs by reading every toggle afresh, instead of remembering
 * which tab is current. Awake and each tab switched on end in ShowSections.
 */
#include "menus/parents/toggle_group_parents_page.h"

#include "core/sound/sound_manager.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"

namespace menus {

void ToggleGroupParentsPage::Awake() {
    platform::Handle<ToggleGroupParentsPage> self(this);
    for (const auto& tab : toggles) {
        platform::Toggle* toggle = tab.get();
        if (!toggle) continue;
        // A change of tab turns one tab off and another on; the one turned on speaks for both.
        toggle->onValueChanged.AddListener([self](bool on) {
            if (auto* group = self.get(); group && on) group->ShowCurrent();
        });
    }
    // Called directly, not through ShowCurrent, so the page opens without the slide sound.
    ShowSections();
}

void ToggleGroupParentsPage::ShowCurrent() {
    if (auto* sound = core::SoundManager::instance.get()) sound->PlaySlideSound();
    ShowSections();
}

void ToggleGroupParentsPage::ShowSections() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        platform::SceneObject* section = pages[i].get();
        if (!section) continue;
        const platform::Toggle* toggle = i < toggles.size() ? toggles[i].get() : nullptr;
        // A section with no toggle at its index, or an empty one, is hidden.
        section->SetActive(toggle && toggle->isOn());
    }
}

}  // namespace menus

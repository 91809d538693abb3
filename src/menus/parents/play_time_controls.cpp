/*
 * Shows the stored daily limit on a row of toggles, stores a newly chosen one, and keeps today's
 * played minutes current. Awake sets the toggles before it listens to them. OnEnable writes the
 * text at once and starts the routine that rewrites it.
 */
#include "menus/parents/play_time_controls.h"

#include "core/playtime/play_time.h"
#include "core/sound/sound_manager.h"
#include "platform/language/translation.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

std::string PlayedTodayText(int minutes) {
    // xgettext:python-brace-format
    return platform::TranslateCount("Played today: {} minute", "Played today: {} minutes", minutes);
}

void PlayTimeControls::Awake() {
    const int stored = core::PlayTimeLimitMinutes(engine());
    platform::Handle<PlayTimeControls> self(this);
    // Toggles and limits pair up by index; a surplus on either side is left alone.
    for (std::size_t i = 0; i < choices.size() && i < core::kPlayTimeLimitChoices.size(); ++i) {
        platform::Toggle* toggle = choices[i].get();
        if (!toggle) continue;
        const int minutes = core::kPlayTimeLimitChoices[i];
        // A stored limit that is none of the choices (set by hand) lights none of them; it still holds.
        toggle->SetIsOnWithoutNotify(minutes == stored);
        toggle->onValueChanged.AddListener([self, minutes](bool on) {
            if (auto* controls = self.get(); controls && on) controls->Choose(minutes);
        });
    }
}

void PlayTimeControls::OnEnable() {
    ShowPlayedToday();
    StartRoutine(KeepPlayedTodayShown());
}

void PlayTimeControls::Choose(int minutes) {
    core::SetPlayTimeLimitMinutes(engine(), minutes);
    core::PlayButtonSound();
}

void PlayTimeControls::ShowPlayedToday() {
    platform::Text* text = playedToday.get();
    if (!text) return;
    // Only full minutes count: 119 seconds show as 1 minute.
    text->text = PlayedTodayText(core::TodaysPlaySeconds(engine()) / 60);
}

platform::Routine PlayTimeControls::KeepPlayedTodayShown() {
    for (;;) {
        // The wait comes first because OnEnable has just written the text; the loop has no end of
        // its own.
        co_await platform::Seconds(kRefreshSeconds);
        ShowPlayedToday();
    }
}

}  // namespace menus

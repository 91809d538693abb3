#include <string>

#include "core/playtime/play_time.h"
#include "core/playtime/uncounted_time.h"
#include "menus/parents/idle_return.h"
#include "menus/parents/parental_gate.h"
#include "menus/rest/rest_screen_manager.h"
#include "menus/scenes/grown_ups_screen.h"
#include "menus/scenes/icon_bounce.h"
#include "menus/scenes/parental_gate_panel.h"
#include "menus/scenes/parents_area_scenes.h"
#include "menus/scenes/parents_page_sections.h"
#include "menus/scenes/widgets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/language/translation.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

constexpr const char* kChoicesTarget = "RestChoices";
constexpr platform::Vector2 kRestChoiceSize{600, 160};

// What a grown-up who answered the gate may do: more minutes from now, no limit for the rest of the
// day, or leave the child resting.
platform::SceneObject& AddChoices(platform::SceneObject& canvas, RestScreenManager& rest) {
    auto& panel = AddFill(canvas, "RestChoices");
    panel.AddComponent<platform::Image>().color = kGrownUpsShade;
    panel.AddComponent<IdleReturn>().onIdle = Calls(rest, &RestScreenManager::HideChoices);
    auto& card = AddImage(panel, "Card", "UI/Parents/SectionCard", {960, 540}, kSectionSize);
    // TRANSLATORS: the heading of what a grown-up may choose once the day's play time is used up.
    AddText(card, "Heading", {kSectionSize.x / 2, 610}, {1200, 90}, 60, kSectionSize).text =
        platform::Translate("Play a little longer?");
    rest.playedToday = AddText(card, "PlayedToday", {kSectionSize.x / 2, 490}, {1200, 80}, 40, kSectionSize);

    struct Choice {
        const char* name;
        std::string label;
        int minutes;
    };
    const auto moreMinutes = [](int minutes) {
        // TRANSLATORS: a button of the grown-ups' choice on the rest screen: this many minutes of play
        // from now on; it fits a wide button, about 24 letters a line.
        return platform::TranslateCount("{} more minute", "{} more minutes", minutes);
    };
    const Choice kChoices[] = {
        {"TenMoreMinutes", moreMinutes(core::kMoreMinutesChoices[0]), core::kMoreMinutesChoices[0]},
        {"ThirtyMoreMinutes", moreMinutes(core::kMoreMinutesChoices[1]), core::kMoreMinutesChoices[1]},
        // TRANSLATORS: a button on the rest screen: play as long as the child likes until tomorrow.
        {"NoLimitToday", platform::Translate("No limit today"), core::kNoLimitToday},
    };
    const platform::Vector2 kPlaces[] = {{380, 330}, {1020, 330}, {380, 140}, {1020, 140}};
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        AddLabelledButton(
            card, kChoices[i].name, "UI/Parents/WideLink", kPlaces[i], kRestChoiceSize, kChoices[i].label,
            [target = platform::Handle<RestScreenManager>(rest), minutes = kChoices[i].minutes] {
                if (auto* found = target.get()) found->PlayOn(minutes);
            },
            kSectionSize);
    }
    // A gamepad's focus starts on the choice that gives nothing away.
    // TRANSLATORS: a button on the rest screen: the child goes on resting, nothing changes.
    AddLabelledButton(card, "BackToRest", "UI/Parents/WideLink", kPlaces[3], kRestChoiceSize,
                      platform::Translate("Back to rest"), Calls(rest, &RestScreenManager::HideChoices),
                      kSectionSize)
        .preferredFocus = true;
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildRestScreen(platform::Engine& engine) {
    auto& canvas = BeginMenuScene(engine, "UI/Rest/Night");
    auto& restObject = engine.CreateObject("RestScreen");
    auto& rest = restObject.AddComponent<RestScreenManager>();
    // Resting is no play; nor is a grown-up's time here.
    restObject.AddComponent<core::UncountedTime>();

    auto& lullaby = engine.CreateObject("Lullaby").AddComponent<platform::AudioSource>();
    lullaby.clip = platform::Audio::Of(engine).LoadClip("lullaby");
    lullaby.group = platform::AudioGroup::Music;
    lullaby.loop = true;
    lullaby.playOnAwake = true;

    auto& sleeper = AddImage(canvas, "SleepingPuppy", "UI/Rest/SleepingPuppy", {960, 430}, {960, 600});
    sleeper.GetComponent<platform::Image>()->raycastTarget = false;
    // Slow, even breathing.
    auto& breathing = sleeper.AddComponent<IconBounce>();
    breathing.amount = 0.025f;
    breathing.halfPeriod = 1.8f;

    // Only the grown-ups' lock leads on, and only through the gate.
    ParentalGate& gate = AddParentalGatePanel(canvas);
    gate.targets[kChoicesTarget] = Calls(rest, &RestScreenManager::ShowChoices);
    AddGatedButton(canvas, "Parents", "UI/Buttons/Parents", {130, 110}, 180, gate, kChoicesTarget);
    rest.choices = AddChoices(canvas, rest);
    gate.transform().SetAsLastSibling();
    rest.parentalGate = gate;
}

}  // namespace menus

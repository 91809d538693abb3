/*
 * Builds the rest screen: a night picture, a looping lullaby, a sleeping puppy that breathes, and
 * one button that leads away. That button opens the parental gate for the "MainMenu" target, which
 * is bound to RestScreenManager::PlayOn. The manager is also given the gate itself through
 * parentalGate.
 */
#include "menus/parents/parental_gate.h"
#include "menus/rest/rest_screen_manager.h"
#include "menus/scenes/icon_bounce.h"
#include "menus/scenes/parental_gate_panel.h"
#include "menus/scenes/parents_area_scenes.h"
#include "menus/scenes/widgets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"

namespace menus {

void BuildRestScreen(platform::Engine& engine) {
    auto& canvas = BeginMenuScene(engine, "UI/Rest/Night");
    auto& rest = engine.CreateObject("RestScreen").AddComponent<RestScreenManager>();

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
    gate.targets["MainMenu"] = Calls(rest, &RestScreenManager::PlayOn);
    AddButton(canvas, "Parents", "UI/Buttons/Parents", {130, 110}, 180, OpensGate(gate, "MainMenu"));
    // The panel was added before the button, so it is moved to the end of the canvas's children to
    // lie over the button when shown.
    gate.transform().SetAsLastSibling();
    rest.parentalGate = gate;
}

}  // namespace menus

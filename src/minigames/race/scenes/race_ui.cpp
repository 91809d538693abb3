#include <string>

#include "core/coins/coin_badge.h"
#include "core/effects/fireworks.h"
#include "menus/scenes/widgets.h"
#include "minigames/pause/minigame_pause.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/scenes/race_parts.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::race {

namespace {

using platform::Vector2;

// Canvas reference units of the 1920 × 1080 layout, origin bottom-left (menus/scenes/widgets.h).
constexpr Vector2 kCountdownCentre{960, 600};
constexpr float kCountdownSize = 340;
constexpr const char* kCountdownSteps[] = {"Three", "Two", "One", "Go"};
constexpr const char* kCountdownSprites[] = {"Race/Count3", "Race/Count2", "Race/Count1", "Race/CountGo"};

// The coin counter is the hub's coin badge, as far from the top-right corner as the back button is
// from the top-left one (40).
constexpr Vector2 kCoinCounterCentre = core::CoinBadgeCentreInTheCorner(40);

// The podium panel and what it holds, in the panel's own 1100 × 820 layout: the place's cup on its top
// edge, the car and its reward on the left, the podium with the place's medal on the right, the two
// buttons along the bottom edge.
constexpr Vector2 kPanelCentre{960, 520};
constexpr Vector2 kPanelSize{1100, 820};
constexpr Vector2 kCarCentre{320, 480}, kCarSize{400, 300};
constexpr Vector2 kPodiumCentre{790, 340}, kPodiumSize{380, 248};
// Each place has its own cup, standing on the panel's top edge.
constexpr Vector2 kTrophyCentre{550, 784}, kTrophySize{400, 260};
// The medal stands on the lit step of its place, in the podium's own layout.
constexpr Vector2 kMedalOverStep[3] = {{190, 284}, {74, 227}, {306, 194}};
constexpr Vector2 kPanelMedalSize{130, 163};
constexpr Vector2 kCoinCentre{250, 255}, kCoinSize{110, 110};
constexpr Vector2 kRewardCentre{440, 255}, kRewardSize{260, 120};
constexpr float kRewardFontSize = 96;
constexpr float kPanelButtonSize = 190;
constexpr Vector2 kMenuCentre{420, 90}, kReplayCentre{680, 90};

// Fireworks over the finish, in canvas units: a burst in the middle and one either side, from the
// middle one's place.
constexpr Vector2 kFireworksCentre{960, 820};
constexpr platform::ParticleSystem::Burst kFireworkTimes[] = {{0, 60}, {0.8f, 50}, {1.6f, 60}};
const core::FireworkBurst kFireworkBursts[] = {
    {{0, 0}, "Effects/Spark", platform::Color::Hex(0xffd23f), kFireworkTimes},
    {{-520, -120}, "Effects/Star", platform::Color::Hex(0xff8fb0), kFireworkTimes},
    {{520, -100}, "Effects/Spark", platform::Color::Hex(0x6fd6ff), kFireworkTimes},
};
constexpr core::BurstLook kFireworkLook{
    .duration = 2.4f,
    .lifetime = {0.8f, 1.3f},
    .speed = {300, 620},
    .size = {40, 72},
    .sizeAtEnd = 0.4f,
    .gravity = {0, -260},
    .palesAsItFades = true,
};

void BuildCountdown(platform::SceneObject& canvas, RaceGameplayController& race) {
    platform::SceneObject& countdown =
        menus::AddElement(canvas, "Countdown", kCountdownCentre, {kCountdownSize, kCountdownSize});
    for (int i = 0; i < 4; ++i) {
        menus::AddImage(countdown, kCountdownSteps[i], kCountdownSprites[i],
                        {kCountdownSize / 2, kCountdownSize / 2}, {kCountdownSize, kCountdownSize},
                        {kCountdownSize, kCountdownSize})
            .GetComponent<platform::Image>()
            ->raycastTarget = false;
    }
    countdown.AddComponent<platform::Animator>().controller = "RaceCountdown";
    countdown.SetActive(false);
    race.countdownText = countdown;
}

// The middle burst keeps its place on the canvas at any screen shape; the others ride along with it.
void BuildFireworks(platform::SceneObject& canvas, RaceGameplayController& race) {
    race.finishParticles = &core::AddFireworks(
        menus::AddElement(canvas, "Fireworks", kFireworksCentre, {10, 10}), kFireworkBursts, kFireworkLook);
}

// Buttons and pictures the race shows when it is time: every one starts hidden.
platform::SceneObject& Hidden(platform::SceneObject& object) {
    object.SetActive(false);
    return object;
}

void BuildPanel(platform::SceneObject& canvas, RaceGameplayController& race) {
    platform::SceneObject& panel =
        menus::AddImage(canvas, "PodiumPanel", "Race/Panel", kPanelCentre, kPanelSize);
    panel.AddComponent<platform::Animator>().controller = "PanelPop";
    for (int car = 1; car <= static_cast<int>(race.carTemplates.size()); ++car) {
        const std::string sprite = "Cars/DogCar" + std::to_string(car) + "/Icon";
        race.carsEndPanel.emplace_back(Hidden(
            menus::AddImage(panel, "Car" + std::to_string(car), sprite, kCarCentre, kCarSize, kPanelSize)));
    }
    for (int place = 1; place <= 3; ++place) {
        const std::string number = std::to_string(place);
        platform::SceneObject& shown =
            menus::AddElement(panel, "Place" + number, kPanelSize / 2, kPanelSize, kPanelSize);
        platform::SceneObject& podium =
            menus::AddImage(shown, "Podium", "Race/Podium" + number, kPodiumCentre, kPodiumSize, kPanelSize);
        menus::AddImage(podium, "Medal", "Race/Medal" + number, kMedalOverStep[place - 1], kPanelMedalSize,
                        kPodiumSize);
        platform::SceneObject& trophy =
            menus::AddImage(shown, "Trophy", "Race/Trophy" + number, kTrophyCentre, kTrophySize, kPanelSize);
        for (platform::SceneObject* popping : {&podium, &trophy})
            popping->AddComponent<platform::Animator>().controller = "PanelPop";
        race.placesEndPanel.emplace_back(Hidden(shown));
    }
    platform::SceneObject& coin =
        menus::AddImage(panel, "Coin", "UI/Coins/Coin1", kCoinCentre, kCoinSize, kPanelSize);
    race.coinStartPosition = coin;
    platform::Text& reward =
        menus::AddText(panel, "Reward", kRewardCentre, kRewardSize, kRewardFontSize, kPanelSize);
    reward.alignment = platform::TextAlignment::Left;
    reward.color = platform::Color::White();
    reward.outline = true;
    reward.outlineColor = menus::kInkColor;
    reward.outlineWidth = 6;
    race.coinsText = reward;
    race.menuButton = &menus::AddButton(panel, "Menu", "UI/Buttons/Menu", kMenuCentre, kPanelButtonSize,
                                        nullptr, kPanelSize);
    race.replayButton = &menus::AddButton(panel, "Replay", "UI/Buttons/Replay", kReplayCentre,
                                          kPanelButtonSize, nullptr, kPanelSize);
    // A gamepad's focus waits on another race.
    race.replayButton->preferredFocus = true;
    race.endPanel = Hidden(panel);
}

}  // namespace

void BuildRaceUi(platform::Engine& engine, RaceGameplayController& race) {
    platform::SceneObject& canvas = menus::AddCanvas(engine);
    race.mainCanvas = canvas.GetComponent<platform::Canvas>();
    race.backButton =
        &menus::AddButton(canvas, "Back", "UI/Buttons/Back", menus::kBackCentre, menus::kBackSize, nullptr);
    // Held to the screen's corner, so that it stays whole on a 4:3 screen too.
    menus::PinToCorner(race.backButton->gameObject(), {0, 1}, menus::kBackCentre,
                       {menus::kBackSize, menus::kBackSize});
    race.uiCoins = core::AddCoinBadge(canvas, kCoinCounterCentre);
    // A gamepad's face buttons jump and its start button pauses (the pause panel leads out).
    race.backButton->navigable = false;
    BuildCountdown(canvas, race);
    BuildFireworks(canvas, race);
    BuildPanel(canvas, race);
    AddMinigamePause(engine, canvas.transform());
}

}  // namespace minigames::race
